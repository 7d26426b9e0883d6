#pragma once

#include <atomic>

namespace merivalo {

// Lets another thread end the main loop's wait for events once it has left work for the next frame.
// The loop that waits sets how; without one, waking does nothing.
namespace main_loop_detail {
inline std::atomic<void (*)()> wake{nullptr};
}  // namespace main_loop_detail

inline void SetMainLoopWake(void (*wake)()) { main_loop_detail::wake.store(wake); }
inline void WakeMainLoop() {
  if (void (*wake)() = main_loop_detail::wake.load()) wake();
}

}  // namespace merivalo
