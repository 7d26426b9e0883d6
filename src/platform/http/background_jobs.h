#pragma once

#include <exception>
#include <functional>
#include <future>
#include <mutex>
#include <stop_token>
#include <system_error>
#include <vector>

#include "engine/core/log.h"

namespace merivalo {

// Runs each job on a thread of its own. Its destructor asks them to stop and waits for them, so as
// the last member of a class it lets jobs use the others.
class BackgroundJobs {
 public:
  ~BackgroundJobs() { stop_.request_stop(); }

  // From any thread. A job that throws, or for which no thread can be had, is logged and calls
  // `failed` in its place, on its own thread or the caller's: whoever waits for its answer gets
  // one.
  void Run(std::function<void(std::stop_token)> job, std::function<void()> failed) {
    const std::lock_guard lock(mutex_);
    std::erase_if(running_, [](const std::future<void>& done) {
      return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    const auto guarded = [job = std::move(job), failed](std::stop_token stop) {
      try {
        job(std::move(stop));
      } catch (const std::exception& error) {
        LogError("A background job failed: {}", error.what());
        failed();
      }
    };
    try {
      running_.push_back(std::async(std::launch::async, guarded, stop_.get_token()));
    } catch (const std::system_error& error) {
      LogError("A background job cannot start: {}", error.what());
      failed();
    }
  }

 private:
  std::mutex mutex_;
  std::stop_source stop_;
  std::vector<std::future<void>> running_;
};

}  // namespace merivalo
