#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace merivalo {

// An event that is raised on another thread than the one that subscribes. Remove waits for a
// running handler, so an owner that removes itself before it goes is never called afterwards.
// Handlers must not add or remove.
class LockedEvent {
 public:
  void Add(const void* owner, std::function<void()> handler) {
    const std::lock_guard lock(mutex_);
    handlers_.emplace_back(owner, std::move(handler));
  }

  void Remove(const void* owner) {
    const std::lock_guard lock(mutex_);
    std::erase_if(handlers_, [owner](const auto& entry) { return entry.first == owner; });
  }

  void operator()() {
    const std::lock_guard lock(mutex_);
    for (const auto& [owner, handler] : handlers_) handler();
  }

 private:
  std::mutex mutex_;
  std::vector<std::pair<const void*, std::function<void()>>> handlers_;
};

}  // namespace merivalo
