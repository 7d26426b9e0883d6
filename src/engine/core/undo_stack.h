#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace merivalo {

// The game's own snapshots, newest last. A game pushes one before each move that can be taken
// back, and pops it to take the move back. With a `limit`, the oldest ones go first.
template <class Snapshot>
class UndoStack {
 public:
  explicit UndoStack(std::size_t limit = 0) : limit_(limit) {}

  void Push(Snapshot snapshot) {
    snapshots_.push_back(std::move(snapshot));
    if (limit_ > 0 && snapshots_.size() > limit_) snapshots_.erase(snapshots_.begin());
  }

  // The newest snapshot, taken off; none when there is nothing to take back.
  std::optional<Snapshot> Pop() {
    if (snapshots_.empty()) return std::nullopt;
    Snapshot newest = std::move(snapshots_.back());
    snapshots_.pop_back();
    return newest;
  }

  const Snapshot* Peek() const { return snapshots_.empty() ? nullptr : &snapshots_.back(); }
  bool Empty() const { return snapshots_.empty(); }
  std::size_t Size() const { return snapshots_.size(); }
  void Clear() { snapshots_.clear(); }

 private:
  std::size_t limit_;
  std::vector<Snapshot> snapshots_;
};

}  // namespace merivalo
