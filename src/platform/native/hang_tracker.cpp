#include "platform/native/hang_tracker.h"

#include <condition_variable>
#include <mutex>

namespace merivalo {
namespace {

// Counting looks instead of reading a clock, the watchdog does not take a process that was stopped
// as a whole for a stalled one.
constexpr int kLooksPerLimit = 10;

}  // namespace

void HangTracker::Start(std::chrono::milliseconds limit) {
  if (watchdog_.joinable()) return;
  watchdog_ = std::jthread([this, limit](std::stop_token stop) { Watch(stop, limit); });
}

void HangTracker::BeginFrame() {
  Beat(/*in_frame=*/true);
  for (int hangs = unreported_hangs_.exchange(0); hangs > 0; --hangs) OnHang();
}

void HangTracker::EndFrame() { Beat(/*in_frame=*/false); }

void HangTracker::OnAppPause(bool paused) {
  paused_ = paused;
  Beat(in_frame_);
}

void HangTracker::Beat(bool in_frame) {
  in_frame_ = in_frame;
  progress_expected_ = !paused_ && (in_frame || !Engine::Current().Options().headless);
  ++beats_;
}

void HangTracker::Watch(std::stop_token stop, std::chrono::milliseconds limit) {
  std::mutex mutex;
  std::condition_variable_any alarm;
  std::unique_lock lock(mutex);
  const auto stopping = [&stop] { return stop.stop_requested(); };

  unsigned last_beat = beats_;
  int silent_looks = 0;
  while (!alarm.wait_for(lock, stop, limit / kLooksPerLimit, stopping)) {
    const unsigned beat = beats_;
    silent_looks = beat == last_beat && progress_expected_ ? silent_looks + 1 : 0;
    last_beat = beat;
    if (silent_looks == kLooksPerLimit) ++unreported_hangs_;
  }
}

}  // namespace merivalo
