#include "platform/http/background_jobs.h"

#include <atomic>
#include <stdexcept>

#include "support/engine_test.h"

namespace merivalo {
namespace {

// A job that threw left whoever waited for its answer waiting for good.
TEST(BackgroundJobs, AJobThatThrowsEndsInItsFailureAndTheOthersDoNot) {
  const LogCapture log;
  std::atomic<int> done = 0, failed = 0;
  {
    BackgroundJobs jobs;
    jobs.Run([&](std::stop_token) { ++done; }, [&] { ++failed; });
    jobs.Run([](std::stop_token) -> void { throw std::runtime_error("out of luck"); },
             [&] { ++failed; });
  }
  EXPECT_EQ(done, 1);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(log.Count("A background job failed: out of luck"), 1);
}

}  // namespace
}  // namespace merivalo
