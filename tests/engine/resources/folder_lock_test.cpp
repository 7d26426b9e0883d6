#include "engine/resources/folder_lock.h"

#include <unistd.h>

#include <filesystem>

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

// A link in place of the lock file left the app running without a lock, and so did a folder that
// cannot be locked at all.
TEST(FolderLock, NoFileInTheFolderCanLeaveTwoCopiesOnIt) {
  const TempFolder data;
  data.Write("file", "");
  for (const char* target : {"/nowhere", "file", "."}) {
    const std::string folder = data.Path() + "/" + target + "-linked";
    std::filesystem::create_directories(folder);
    std::filesystem::create_symlink(target[0] == '/' ? target : data.Path() + "/" + target,
                                    folder + "/lock");
    std::optional<FolderLock> first = FolderLock::Take(folder);
    ASSERT_TRUE(first) << target;
    EXPECT_EXIT(ExitWithWhetherTaken(folder), ::testing::ExitedWithCode(3), "") << target;
  }

  const LogCapture log;
  FolderLock::Refusal refusal = FolderLock::Refusal::kHeld;
  EXPECT_FALSE(FolderLock::Take(data.Path() + "/file", &refusal));
  EXPECT_EQ(refusal, FolderLock::Refusal::kUnlockable);
  EXPECT_EQ(log.Count("cannot be kept for this copy of the app alone"), 1);
}

}  // namespace
}  // namespace merivalo
