#pragma once

#include <string>
#include <string_view>

namespace merivalo {

// Small stored values. A key is any bytes. A value of another type than asked for reads as absent.
class PrefsStore {
 public:
  virtual ~PrefsStore() = default;

  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual bool HasKey(std::string_view key) const = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;

  // Commits all changes as one, at the end of the frame and so before it is drawn. The engine
  // commits what a frame set without a save too, and saves on pause and on exit.
  virtual void Save() = 0;

  void SaveInt(std::string_view key, int value) {
    SetInt(key, value);
    Save();
  }
  void SaveString(std::string_view key, std::string_view value) {
    SetString(key, value);
    Save();
  }
  // Adds to a counter, saves, and returns the new count. The count stays between 0 and a bound
  // far below overflow, whatever was stored.
  int AddAndSave(std::string_view key, int amount = 1);
  // A counter or a record, brought within those same bounds.
  int GetCount(std::string_view key, int fallback = 0) const;
};

// The plain store: prefs.db in the data folder.
PrefsStore& Prefs();
// What is saved cannot be kept (a full disk, a folder that refuses writes). It is kept in memory,
// and tried again every second until a commit succeeds.
bool SavesRefused();
// The store found at the start was damaged: it was set aside, kept, and play began afresh.
bool StoreWasSetAside();

// A wrapper over the plain store that hides keys and values. What was tampered with reads as
// absent. Before InitSecurePrefs everything reads as absent and writes are logged and dropped.
PrefsStore& SecurePrefs();
void InitSecurePrefs(std::string_view password, std::string_view salt);

}  // namespace merivalo
