#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/core/event.h"
#include "engine/prefs/prefs.h"

namespace merivalo {

// The first alternative stands for "absent".
using PrefValue = std::variant<std::monostate, int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

// The typed calls of a PrefsStore, over one way to find a value and one to put it.
class ValueStore : public PrefsStore {
 public:
  // With each key that is asked for. It lets a test find out what the app reads.
  Event<std::string_view> OnRead;

  int GetInt(std::string_view key, int fallback = 0) const final { return Get<int>(key, fallback); }
  float GetFloat(std::string_view key, float fallback = 0) const final {
    return Get<float>(key, fallback);
  }
  std::string GetString(std::string_view key, std::string_view fallback = {}) const final {
    return Get<std::string>(key, fallback);
  }
  bool HasKey(std::string_view key) const final { return Find(key) != kAbsent; }

  void SetInt(std::string_view key, int value) final { Put(key, value); }
  void SetFloat(std::string_view key, float value) final { Put(key, value); }
  void SetString(std::string_view key, std::string_view value) final {
    Put(key, std::string(value));
  }
  void DeleteKey(std::string_view key) final { Put(key, kAbsent); }

 protected:
  static inline const PrefValue kAbsent;

  virtual const PrefValue& Find(std::string_view key) const = 0;
  virtual void Put(std::string_view key, PrefValue value) = 0;

 private:
  template <class T, class Fallback>
  T Get(std::string_view key, Fallback fallback) const {
    OnRead(key);
    const T* value = std::get_if<T>(&Find(key));
    return value ? *value : T(fallback);
  }
};

}  // namespace merivalo
