#pragma once

#include <memory>
#include <string>

#include "engine/prefs/value_store.h"

struct sqlite3;

namespace merivalo {

// prefs.db: one SQLite table of keys and values. For one thread at a time.
class PrefsFile {
 public:
  // Opens or makes the file in `folder` and returns what it holds. A damaged file is renamed and a
  // new one begun. Where nothing can be written it reads what it can, and Commit does nothing.
  PrefValues Open(const std::string& folder);

  // Stores all of `changes` or none. An absent value deletes its key.
  bool Commit(const PrefValues& changes);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  // These return SQLite's result codes.
  int Connect(const std::string& name, int flags);
  int OpenForWriting(const std::string& path, PrefValues& values);
  int Execute(const char* sql);
  int CheckIntegrity();
  int ReadAll(PrefValues& values);
  int WriteAll(const PrefValues& changes);

  std::unique_ptr<sqlite3, Closer> database_;
  bool failing_ = false;
};

}  // namespace merivalo
