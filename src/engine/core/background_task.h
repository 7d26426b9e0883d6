#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>

#include "engine/core/main_loop_wake.h"

namespace merivalo {

// Work that would not fit a frame, such as a search, done on a thread of its own while the frames
// go on. The main thread looks whether it is done and takes its result in a later frame. Dropping
// the task asks the work to stop, through the stop token that it is given, and waits for it.
//
//   search_ = BackgroundTask<Move>([board](std::stop_token stop) { return Search(board, stop); });
//   co_await Until([this] { return search_.Done(); });
//   Play(*search_.Take());
namespace background_detail {
inline std::atomic<bool> awaited{false};
}  // namespace background_detail

// A player's frames go on while the work runs. A run on a clock of its own can have each frame wait
// for work that it looks at instead, so that a seed gives the same game however busy the machine.
inline void AwaitBackgroundWork(bool await) { background_detail::awaited.store(await); }
inline bool BackgroundWorkAwaited() { return background_detail::awaited.load(); }

template <class T>
class BackgroundTask {
 public:
  BackgroundTask() = default;

  // `work` gets a copy of whatever it captures: it must share nothing with the main thread.
  template <class Work>
  explicit BackgroundTask(Work work) : state_(std::make_shared<State>()) {
    thread_ = std::jthread([state = state_, work = std::move(work)](std::stop_token stop) mutable {
      state->result.emplace(work(stop));
      state->done.store(true, std::memory_order_release);
      state->done.notify_all();
      // The main thread may be waiting for events while it waits for this.
      WakeMainLoop();
    });
  }

  BackgroundTask(BackgroundTask&&) noexcept = default;
  BackgroundTask& operator=(BackgroundTask&& other) noexcept {
    Cancel();
    thread_ = std::move(other.thread_);
    state_ = std::move(other.state_);
    return *this;
  }
  ~BackgroundTask() { Cancel(); }

  // Begun and not yet taken.
  bool Pending() const { return state_ != nullptr; }
  bool Done() const {
    if (!state_) return false;
    if (BackgroundWorkAwaited()) state_->done.wait(false, std::memory_order_acquire);
    return state_->done.load(std::memory_order_acquire);
  }

  // The result once Done, taken only once; none before.
  std::optional<T> Take() {
    if (!Done()) return std::nullopt;
    thread_.join();
    std::optional<T> result = std::move(state_->result);
    state_.reset();
    return result;
  }

  // Asks the work to stop and waits for it; its result is dropped.
  void Cancel() {
    if (thread_.joinable()) {
      thread_.request_stop();
      thread_.join();
    }
    state_.reset();
  }

 private:
  struct State {
    std::atomic<bool> done = false;
    std::optional<T> result;
  };

  std::jthread thread_;
  std::shared_ptr<State> state_;
};

}  // namespace merivalo
