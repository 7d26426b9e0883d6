#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/prefs/prefs_file.h"
#include "engine/prefs/value_store.h"

namespace merivalo {

// The preferences of one folder. Reads and writes touch memory only; a thread of its own commits
// what Save hands it. Destruction saves and waits.
class PlainStore final : public ValueStore {
 public:
  // Without a folder the values last for this run only.
  explicit PlainStore(const std::string& folder);
  ~PlainStore() override;

  void Save() override;
  // Blocks until every earlier Save has been committed or has failed.
  void AwaitSaves();

 private:
  const PrefValue& Find(std::string_view key) const override;
  void Put(std::string_view key, PrefValue value) override;
  void CommitUntilClosed();

  PrefsFile file_;
  PrefValues values_;
  PrefValues unsaved_;

  std::mutex mutex_;
  std::condition_variable changed_;
  // Saves that the writer has not committed yet, folded into one.
  PrefValues queued_;
  long saves_asked_ = 0;
  long saves_done_ = 0;
  bool closing_ = false;

  std::thread writer_;
};

}  // namespace merivalo
