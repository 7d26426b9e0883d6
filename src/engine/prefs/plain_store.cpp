#include "engine/prefs/plain_store.h"

#include <utility>

namespace merivalo {

PlainStore::PlainStore(const std::string& folder)
    : values_(folder.empty() ? PrefValues() : file_.Open(folder)),
      writer_(&PlainStore::CommitUntilClosed, this) {}

PlainStore::~PlainStore() {
  Save();
  AwaitSaves();
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  writer_.join();
}

void PlainStore::Save() {
  {
    const std::lock_guard lock(mutex_);
    // merge keeps the receiver's value of a key, which is the newer one.
    unsaved_.merge(queued_);
    queued_ = std::exchange(unsaved_, {});
    if (queued_.empty()) return;
    ++saves_asked_;
  }
  changed_.notify_all();
}

void PlainStore::AwaitSaves() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return saves_done_ == saves_asked_; });
}

const PrefValue& PlainStore::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? kAbsent : found->second;
}

void PlainStore::Put(std::string_view key, PrefValue value) {
  if (Find(key) == value) return;
  values_[std::string(key)] = value;
  unsaved_[std::string(key)] = std::move(value);
}

void PlainStore::CommitUntilClosed() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return closing_ || saves_done_ != saves_asked_; });
    if (closing_) return;
    const long covered = saves_asked_;
    PrefValues batch = std::exchange(queued_, {});
    lock.unlock();
    const bool committed = file_.Commit(batch);
    lock.lock();
    // What failed goes with the next save.
    if (!committed) queued_.merge(batch);
    saves_done_ = covered;
    changed_.notify_all();
  }
}

}  // namespace merivalo
