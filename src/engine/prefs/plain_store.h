#pragma once

#include "engine/prefs/prefs_file.h"
#include "engine/prefs/value_store.h"

namespace merivalo {

// The preferences of one folder, for the main thread. Reads and writes touch memory only; what
// Save was handed is committed by Commit, which the engine calls at the end of every frame, before
// the frame is drawn. So a value on the screen is a value in the file. In WAL mode a commit takes a
// fraction of a millisecond. Destruction commits.
class PlainStore final : public ValueStore {
 public:
  // Without a folder the values last for this run only.
  explicit PlainStore(const std::string& folder);
  ~PlainStore() override;

  void Save() override;
  // Stores, as one, whatever Save was handed. What cannot be stored waits for the next commit.
  // Returns whether nothing is left waiting.
  bool Commit();
  // What is saved cannot be kept: see PrefsFile::Refusing.
  bool Failing() const { return kept_ && file_.Refusing(); }
  PrefsFile& File() { return file_; }

 private:
  const PrefValue& Find(std::string_view key) const override;
  void Put(std::string_view key, PrefValue value) override;

  const bool kept_;
  PrefsFile file_;
  PrefValues values_;
  // Set since the last Save.
  PrefValues unsaved_;
  // Saved, and not yet in the file.
  PrefValues saved_;
};

}  // namespace merivalo
