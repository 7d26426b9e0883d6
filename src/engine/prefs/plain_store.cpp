/*
 * Holds preferences in memory and passes changes on in stages: Put records them in unsaved_, Save
 * moves them to saved_, and Commit writes those out.
 */
#include "engine/prefs/plain_store.h"

#include <utility>

namespace merivalo {

PlainStore::PlainStore(const std::string& folder)
    : kept_(!folder.empty()), values_(kept_ ? file_.Open(folder) : PrefValues()) {}

PlainStore::~PlainStore() {
  Save();
  Commit();
}

void PlainStore::Save() {
  // merge keeps the receiver's value of a key, which is the newer one.
  unsaved_.merge(saved_);
  // With a=1, b=2 waiting and a=3 newly set, a=3, b=2 now wait, so changes from a failed commit
  // are carried along.
  saved_ = std::exchange(unsaved_, {});
}

bool PlainStore::Commit() {
  if (saved_.empty()) return true;
  if (!kept_) {
    saved_.clear();
    return true;
  }
  if (!file_.Commit(saved_)) return false;
  saved_.clear();
  return true;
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

}  // namespace merivalo
