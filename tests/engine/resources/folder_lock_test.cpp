#include "engine/resources/folder_lock.h"

#include <unistd.h>

#include "support/engine_test.h"

namespace merivalo {
namespace {

// A second process is what a second copy of the app is.
void ExitWithWhetherTaken(const std::string& folder) {
  SetLogSink({});
  _exit(FolderLock::Take(folder) ? 0 : 3);
}

TEST(FolderLock, OneProcessAtATimeHoldsAFolderAndAnEndedOneLetsGo) {
  const TempFolder data;
  std::optional<FolderLock> first = FolderLock::Take(data.Path() + "/made");
  ASSERT_TRUE(first);
  EXPECT_EXIT(ExitWithWhetherTaken(data.Path() + "/made"), ::testing::ExitedWithCode(3), "");
  EXPECT_EXIT(ExitWithWhetherTaken(data.Path()), ::testing::ExitedWithCode(0), "");
  first.reset();
  EXPECT_EXIT(ExitWithWhetherTaken(data.Path() + "/made"), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace merivalo
