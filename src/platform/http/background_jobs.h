#pragma once

#include <functional>
#include <future>
#include <mutex>
#include <stop_token>
#include <vector>

namespace merivalo {

// Runs each job on a thread of its own. Its destructor asks them to stop and waits for them, so as
// the last member of a class it lets jobs use the others.
class BackgroundJobs {
 public:
  ~BackgroundJobs() { stop_.request_stop(); }

  // From any thread.
  void Run(std::function<void(std::stop_token)> job) {
    const std::lock_guard lock(mutex_);
    std::erase_if(running_, [](const std::future<void>& done) {
      return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    running_.push_back(std::async(std::launch::async, std::move(job), stop_.get_token()));
  }

 private:
  std::mutex mutex_;
  std::stop_source stop_;
  std::vector<std::future<void>> running_;
};

}  // namespace merivalo
