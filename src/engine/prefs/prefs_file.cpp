#include "engine/prefs/prefs_file.h"

#include <sqlite3.h>

#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/resources/files.h"

namespace merivalo {
namespace {

namespace fs = std::filesystem;

// How long the start waits for another program that is in the middle of a save. Commits do not.
constexpr int kLockWaitMilliseconds = 2000;
// Every page size that SQLite knows is a multiple of this.
constexpr int kSmallestPage = 512;
constexpr int kMostDamagedCopies = 1000;
// A commit adds a few pages to the log; a checkpoint every this many keeps it short.
constexpr int kCommitsPerCheckpoint = 64;
// What the app stores is small, but a file from outside may hold values of any size: one larger
// than this, or under a longer key, stays in the file unread.
constexpr int kLargestStoredBytes = 256 * 1024;

// A prepared statement. One that could not be prepared answers every Step with the reason.
class Statement {
 public:
  Statement(sqlite3* database, const std::string& sql)
      : prepared_(sqlite3_prepare_v2(database, sql.c_str(), -1, &handle_, nullptr)) {}
  ~Statement() { sqlite3_finalize(handle_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  int Step() { return prepared_ == SQLITE_OK ? sqlite3_step(handle_) : prepared_; }

  void Bind(int, std::monostate) {}
  void Bind(int index, int value) { sqlite3_bind_int(handle_, index, value); }
  void Bind(int index, float value) { sqlite3_bind_double(handle_, index, value); }
  void Bind(int index, const std::string& bytes) {
    sqlite3_bind_blob64(handle_, index, bytes.data(), bytes.size(), SQLITE_STATIC);
  }

  std::string Bytes(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle_, column));
    return {bytes, bytes + sqlite3_column_bytes(handle_, column)};
  }

  // A number that its type cannot hold reads as absent.
  PrefValue Value(int column) const {
    switch (sqlite3_column_type(handle_, column)) {
      case SQLITE_INTEGER: {
        const auto number = sqlite3_column_int64(handle_, column);
        return std::in_range<int>(number) ? PrefValue(static_cast<int>(number)) : PrefValue();
      }
      case SQLITE_FLOAT: {
        const double number = sqlite3_column_double(handle_, column);
        const bool fits = std::abs(number) <= std::numeric_limits<float>::max();
        return fits ? PrefValue(static_cast<float>(number)) : PrefValue();
      }
      case SQLITE_NULL:
        return {};
      default:
        return Bytes(column);
    }
  }

 private:
  sqlite3_stmt* handle_ = nullptr;
  int prepared_;
};

// SQLITE_ERROR is what a table of another shape gives.
bool MeansDamage(int result) {
  return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

// SQLite pads a last page that was cut short with zeros, which would alter values unnoticed. With a
// log beside it, the page may only be waiting to be written again.
bool EndsInMidPage(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  return !error && size % kSmallestPage != 0 && !fs::exists(path + "-wal", error);
}

constexpr const char* kSideFiles[] = {"-wal", "-shm"};

// A pipe or a device would hang SQLite as it opens it, and a folder would fail it for ever.
bool IsSomethingElse(const std::string& path) { return !IsRegularOrAbsent(path); }

// Renames `path` to the first free name of its damaged copies, and returns that name, or nothing.
std::string MoveAside(const std::string& path) {
  std::error_code error;
  for (int copy = 1; copy <= kMostDamagedCopies; ++copy) {
    std::string aside = fmt::format("{}.damaged-{}", path, copy);
    if (fs::exists(aside, error)) continue;
    fs::rename(path, aside, error);
    return error ? std::string() : aside;
  }
  return {};
}

// The store with its side files, which belong to it.
std::string SetAside(const std::string& path) {
  std::string aside = MoveAside(path);
  if (aside.empty()) return aside;
  std::error_code error;
  for (const char* suffix : kSideFiles) fs::rename(path + suffix, aside + suffix, error);
  LogError("The preferences were damaged and have been set aside as {}", aside);
  return aside;
}

// A side file that is no file holds nothing of the store, which is sound without it.
bool ClearSideFiles(const std::string& path) {
  for (const char* suffix : kSideFiles) {
    const std::string side = path + suffix;
    if (!IsSomethingElse(side)) continue;
    const std::string aside = MoveAside(side);
    if (aside.empty()) return false;
    LogError("{} was not a file and has been set aside as {}", side, aside);
  }
  return true;
}

bool NonEmpty(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  return !error && size > 0;
}

// Reading a database in WAL mode makes files beside it, unless it is declared immutable.
std::string ImmutableUri(std::string_view path) {
  std::string uri = "file:";
  for (const unsigned char byte : path) uri += fmt::format("%{:02X}", byte);
  return uri + "?immutable=1";
}

}  // namespace

// A checkpoint syncs the disk, which may take many milliseconds, so the connection that commits
// leaves it to this one. It runs beside commits and never blocks them.
class PrefsFile::Checkpointer {
 public:
  explicit Checkpointer(std::string path) : path_(std::move(path)), thread_([this] { Run(); }) {}
  ~Checkpointer() {
    {
      const std::lock_guard lock(mutex_);
      closing_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

  void Ask() {
    {
      const std::lock_guard lock(mutex_);
      asked_ = true;
    }
    wake_.notify_all();
  }

 private:
  void Run() {
    sqlite3* database = nullptr;
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return closing_ || asked_; });
      if (closing_) break;
      asked_ = false;
      lock.unlock();
      if (!database) sqlite3_open_v2(path_.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
      sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      lock.lock();
    }
    // The last connection to close checkpoints; that is the one that commits.
    if (database) sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(database);
  }

  const std::string path_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool asked_ = false;
  bool closing_ = false;
  std::thread thread_;
};

PrefsFile::PrefsFile() = default;
PrefsFile::~PrefsFile() = default;

void PrefsFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

PrefValues PrefsFile::Open(const std::string& folder) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  path_ = fs::absolute(fs::path(folder) / "prefs.db", ignored);

  PrefValues values;
  if (!ClearSideFiles(path_) || (IsSomethingElse(path_) && !SetAsideStore())) {
    LogError("Progress will not be saved: {} or a file beside it is not a file and cannot be moved",
             path_);
    refusing_ = true;
    return values;
  }
  int result = OpenForWriting(values, kLockWaitMilliseconds);
  if (MeansDamage(result) && SetAsideStore())
    result = OpenForWriting(values, kLockWaitMilliseconds);
  if (result == SQLITE_OK) {
    known_ = true;
    return values;
  }

  refusing_ = true;
  LogError("Progress will not be saved in {} for now: {}", path_, sqlite3_errstr(result));
  if (!MeansDamage(result)) known_ = ReadOnly(values);
  Disconnect();
  return values;
}

bool PrefsFile::SetAsideStore() {
  set_aside_ = SetAside(path_);
  return !set_aside_.empty();
}

// Reading must change nothing on a disk that refuses writes. A log that holds commits is read
// through the locks, which a read-only folder may not allow; what is not read then is not known.
bool PrefsFile::ReadOnly(PrefValues& values) {
  std::error_code error;
  if (!fs::exists(path_, error)) return !error;
  if (!NonEmpty(path_)) return true;
  const bool logged = NonEmpty(path_ + "-wal");
  if (logged && Connect(path_, SQLITE_OPEN_READONLY, kLockWaitMilliseconds) == SQLITE_OK &&
      ReadAll(values) == SQLITE_OK) {
    return true;
  }
  return Connect(ImmutableUri(path_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                 kLockWaitMilliseconds) == SQLITE_OK &&
         ReadAll(values) == SQLITE_OK && !logged;
}

// Memory holds what the file held at the start and every change since, which commits carry; so
// what the file holds now is not read again.
bool PrefsFile::Reopen() {
  if (!known_) return false;
  PrefValues ignored;
  if (OpenForWriting(ignored, 0) != SQLITE_OK) return false;
  Log("Saving again in {}", path_);
  return true;
}

bool PrefsFile::Commit(const PrefValues& changes) {
  if (!database_ && !Reopen()) return false;
  int result = disk_full_ ? SQLITE_FULL : Execute("BEGIN IMMEDIATE");
  if (result == SQLITE_BUSY) return false;
  if (result == SQLITE_OK) result = WriteAll(changes);
  if (result == SQLITE_OK) result = Execute("COMMIT");
  if (result != SQLITE_OK) {
    Execute("ROLLBACK");
    if (!refusing_) LogError("Cannot save the preferences: {}", sqlite3_errstr(result));
    // The file's rights were taken away; a new connection sees when they come back.
    if ((result & 0xFF) == SQLITE_READONLY) Disconnect();
  }
  refusing_ = result != SQLITE_OK;
  if (!refusing_ && ++commits_ % kCommitsPerCheckpoint == 0) checkpointer_->Ask();
  return !refusing_;
}

int PrefsFile::Connect(const std::string& name, int flags, int lock_wait) {
  sqlite3* database = nullptr;
  const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
  database_.reset(database);
  return result == SQLITE_OK ? sqlite3_busy_timeout(database, lock_wait) : result;
}

// Closing must leave the files as they were found.
void PrefsFile::Disconnect() {
  if (!database_) return;
  sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  database_.reset();
}

int PrefsFile::OpenForWriting(PrefValues& values, int lock_wait) {
  if (EndsInMidPage(path_)) return SQLITE_CORRUPT;
  int result = Connect(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, lock_wait);
  // SQLite opens a file that it may not write for reading only, and says so only here.
  if (result == SQLITE_OK && sqlite3_db_readonly(database_.get(), "main") == 1) {
    result = SQLITE_READONLY;
  }
  if (result == SQLITE_OK) result = CheckIntegrity();
  if (result == SQLITE_OK) {
    result = Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs (key BLOB PRIMARY KEY, value) WITHOUT ROWID");
  }
  if (result == SQLITE_OK) result = ReadAll(values);
  if (result != SQLITE_OK) {
    Disconnect();
    return result;
  }
  sqlite3_busy_timeout(database_.get(), 0);
  Execute("PRAGMA wal_autocheckpoint = 0");
  if (!checkpointer_) checkpointer_ = std::make_unique<Checkpointer>(path_);
  return SQLITE_OK;
}

int PrefsFile::Execute(const char* sql) {
  return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
}

int PrefsFile::CheckIntegrity() {
  Statement check(database_.get(), "PRAGMA integrity_check(1)");
  const int result = check.Step();
  if (result != SQLITE_ROW) return result;
  return check.Bytes(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int PrefsFile::ReadAll(PrefValues& values) {
  // The length of a blob is known without reading it.
  constexpr const char* kFits = "length(key) <= ?1 AND ifnull(length(value), 0) <= ?1";
  Statement rows(database_.get(), fmt::format("SELECT key, value FROM prefs WHERE {}", kFits));
  rows.Bind(1, kLargestStoredBytes);
  PrefValues found;
  int result;
  while ((result = rows.Step()) == SQLITE_ROW) found[rows.Bytes(0)] = rows.Value(1);
  if (result != SQLITE_DONE) return result;
  Statement rest(database_.get(), fmt::format("SELECT count(*) FROM prefs WHERE NOT ({})", kFits));
  rest.Bind(1, kLargestStoredBytes);
  if (rest.Step() == SQLITE_ROW && std::get<int>(rest.Value(0)) > 0) {
    LogWarning("Left {} stored values unread: each holds more than {} KB",
               std::get<int>(rest.Value(0)), kLargestStoredBytes / 1024);
  }
  values = std::move(found);
  return SQLITE_OK;
}

int PrefsFile::WriteAll(const PrefValues& changes) {
  for (const auto& [key, value] : changes) {
    Statement write(database_.get(), std::holds_alternative<std::monostate>(value)
                                         ? "DELETE FROM prefs WHERE key = ?"
                                         : "REPLACE INTO prefs (key, value) VALUES (?, ?)");
    write.Bind(1, key);
    std::visit([&write](const auto& held) { write.Bind(2, held); }, value);
    if (const int result = write.Step(); result != SQLITE_DONE) return result;
  }
  return SQLITE_OK;
}

}  // namespace merivalo
