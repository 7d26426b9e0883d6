#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/resources/json.h"
#include "services/remote/remote_values.h"
#include "shell/menu/menu_manager.h"
#include "support/app_test.h"
#include "support/loopback_server.h"

namespace merivalo {
namespace {

using OutsideValuesTest = AppTest;

// Each was read whole as the app started: 50 MB stalled it for seconds and took a gigabyte.
TEST_F(OutsideValuesTest, FilesFarTooLargeAreLeftUnreadAndTheAppStarts) {
  for (const char* name : {"remote.json", "settings.json"}) {
    const std::string path = data.Path() + "/" + name;
    std::ofstream(path) << "{";
    std::filesystem::resize_file(path, 50 << 20);
  }
  ASSERT_TRUE(Launch().ReachMenu());
  EXPECT_TRUE(IsRemoteReady());
  EXPECT_GE(log.Count("remote.json: it holds 51200 KB, and no more than 256 KB is taken"), 1);
  EXPECT_GE(log.Count("settings.json: it holds 51200 KB, and no more than 256 KB is taken"), 1);
  EXPECT_EQ(log.Count("is not valid JSON"), 0);
}

// A megabyte of order at a configured address that carries a user name, a password and a token.
TEST_F(OutsideValuesTest, ADownloadTooLargeIsRefusedAndItsAddressLoggedWithoutSecrets) {
  std::string order;
  while (order.size() < (1 << 20)) order += "Snake\n";
  const LoopbackServer remote(
      {{"/values?token=abc123&v=1", {ToText(Json{{MenuManager::kRemoteOrderKey, order}})}}});
  std::string address = remote.Url("/values?token=abc123&v=1");
  address.insert(address.find("://") + 3, "player:hunter2@");
  WriteSettings(ToText(Json{{"remoteValuesAddress", address}}));
  ASSERT_TRUE(Launch().ReachMenu());
  EXPECT_TRUE(StepUntil([&] { return log.Count("it is too large") > 0; }));
  EXPECT_GE(log.Count(remote.Url("/values?v=1") + ": it is too large"), 1);
  EXPECT_EQ(log.Count(remote.Url("/values?v=1") + ": it is too large"), remote.Requests());
  for (const char* secret : {"player", "hunter2", "abc123"}) EXPECT_EQ(log.Count(secret), 0);
}

// A pipe under the name of the analytics file held the app in its first tap for good, and even a
// request to end did not end it. The test runs in a process of its own that an alarm ends.
TEST_F(OutsideValuesTest, PipesUnderTheNamesOfItsFilesNeitherStopNorFoolTheApp) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::filesystem::create_directories(data.Path() + "/images");
  std::vector<std::string> names = {"analytics.jsonl", "analytics.old.jsonl", "remote.json",
                                    "settings.json"};
  for (int slot = 0; slot < 32; ++slot) names.push_back(fmt::format("images/{}.picture", slot));
  for (const std::string& name : names)
    ASSERT_EQ(mkfifo((data.Path() + "/" + name).c_str(), 0600), 0);

  EXPECT_EXIT(
      {
        alarm(60);
        const bool played = StartGame("TicTacToe") && IsRemoteReady();
        const bool told = played && log.Count("Analytics events cannot be written") == 1 &&
                          log.Count("remote.json: it is not a regular file") >= 1;
        // The app also quits past the pipes, and its threads end before the process does.
        session.reset();
        _exit(told ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace merivalo
