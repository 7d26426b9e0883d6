#pragma once

#include <memory>
#include <string>

#include "engine/prefs/value_store.h"

struct sqlite3;

namespace merivalo {

// prefs.db: one SQLite table of keys and values. For one thread at a time; a thread of its own
// moves committed pages from the log into the file, which takes a sync of the disk.
class PrefsFile {
 public:
  PrefsFile();
  ~PrefsFile();
  PrefsFile(const PrefsFile&) = delete;
  PrefsFile& operator=(const PrefsFile&) = delete;

  // Opens or makes the file in `folder` and returns what it holds. A damaged file, or something
  // else than a file under its name, is renamed and a new one begun; a side file that is no file
  // is renamed alone. Where nothing can be written it reads what it can, and Commit opens the file
  // again once it can be written, if what it held is known.
  PrefValues Open(const std::string& folder);

  // Stores all of `changes` or none, at once: it never waits for a lock that another process
  // holds. An absent value deletes its key.
  bool Commit(const PrefValues& changes);
  // The last commit failed for another reason than a lock, or there is no file to write to.
  bool Refusing() const { return refusing_; }
  // The name under which the store found at the start was set aside, as damaged; or empty.
  const std::string& SetAsideAs() const { return set_aside_; }

  // Makes every commit fail as on a full disk, until it is called with false. For tests.
  void SimulateFullDisk(bool full) { disk_full_ = full; }

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  bool SetAsideStore();
  bool ReadOnly(PrefValues& values);
  bool Reopen();
  void Disconnect();

  // These return SQLite's result codes.
  int Connect(const std::string& name, int flags, int lock_wait);
  int OpenForWriting(PrefValues& values, int lock_wait);
  int Execute(const char* sql);
  int CheckIntegrity();
  int ReadAll(PrefValues& values);
  int WriteAll(const PrefValues& changes);

  class Checkpointer;

  std::unique_ptr<sqlite3, Closer> database_;
  // Declared after the connection, so that it stops before that closes.
  std::unique_ptr<Checkpointer> checkpointer_;
  std::string path_;
  // What the file held when it was opened was read whole, or there was none.
  bool known_ = false;
  std::string set_aside_;
  bool refusing_ = false;
  bool disk_full_ = false;
  long commits_ = 0;
};

}  // namespace merivalo
