#pragma once

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/event.h"

namespace merivalo {

// A watchdog thread that notices when the main loop stalls. A paused app may stand still, and so
// may a headless engine between frames, which come only when its caller wants one.
class HangTracker : public Subsystem {
 public:
  // Raised once for each stall, when the main thread runs again.
  Event<> OnHang;

  // A tracker that is already running goes on as it is.
  void Start(std::chrono::milliseconds limit);

  void BeginFrame() override;
  void EndFrame() override;
  void OnAppPause(bool paused) override;

 private:
  void Beat(bool in_frame);
  void Watch(std::stop_token stop, std::chrono::milliseconds limit);

  bool paused_ = false;
  bool in_frame_ = false;
  std::atomic<bool> progress_expected_ = false;
  std::atomic<unsigned> beats_ = 0;
  std::atomic<int> unreported_hangs_ = 0;
  std::jthread watchdog_;
};

}  // namespace merivalo
