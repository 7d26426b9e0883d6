/*
 * Checks work that runs on another thread and hands over its result a single time. Take() gives
 * nothing while the work is still going, so the tests poll Done() first. Destroying or replacing a
 * task asks its work to stop through the stop token.
 */
#include "engine/core/background_task.h"

#include <gtest/gtest.h>

#include <chrono>

namespace merivalo {
namespace {

TEST(BackgroundTask, GivesItsResultOnceWhenDone) {
  BackgroundTask<int> task([](std::stop_token) { return 42; });
  EXPECT_TRUE(task.Pending());
  while (!task.Done()) std::this_thread::yield();
  EXPECT_EQ(task.Take(), 42);
  EXPECT_FALSE(task.Pending());
  EXPECT_EQ(task.Take(), std::nullopt);
}

TEST(BackgroundTask, DroppingItStopsTheWork) {
  std::atomic<bool> stopped = false;
  {
    BackgroundTask<int> task([&stopped](std::stop_token stop) {
      while (!stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      stopped = true;
      return 0;
    });
    EXPECT_FALSE(task.Done());
    EXPECT_EQ(task.Take(), std::nullopt);
  }
  // Reading the flag here needs a destructor that waits for the work to end, since the lambda
  // writes to a local of this test.
  EXPECT_TRUE(stopped);

  BackgroundTask<int> replaced([](std::stop_token stop) {
    while (!stop.stop_requested()) std::this_thread::yield();
    return 1;
  });
  replaced = BackgroundTask<int>([](std::stop_token) { return 2; });
  while (!replaced.Done()) std::this_thread::yield();
  EXPECT_EQ(replaced.Take(), 2);
}

// On a clock of its own a run asks once and has its answer, however long the work takes.
TEST(BackgroundTask, WhenAwaitedTheFirstLookFindsItDone) {
  AwaitBackgroundWork(true);
  BackgroundTask<int> task([](std::stop_token) {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    return 7;
  });
  EXPECT_TRUE(task.Done());
  // The switch outlives the task, so it is put back for later tests.
  AwaitBackgroundWork(false);
  EXPECT_EQ(task.Take(), 7);
}

}  // namespace
}  // namespace merivalo
