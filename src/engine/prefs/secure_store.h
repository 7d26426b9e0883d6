#pragma once

#include <array>
#include <optional>

#include "engine/prefs/value_store.h"

namespace merivalo {

// Keeps values in another store, each under a keyed hash of its key and sealed with an
// authenticated cipher. The seal covers the key, so a value moved to another key reads as absent.
class SecureStore final : public ValueStore {
 public:
  explicit SecureStore(PrefsStore& backing) : backing_(backing) {}

  void Unlock(std::string_view password, std::string_view salt);
  void Save() override { backing_.Save(); }

  // The key under which the backing store holds the value of `key`. Only after Unlock.
  std::string HiddenKey(std::string_view key) const;

 private:
  struct Secrets {
    std::array<unsigned char, 32> for_keys;
    std::array<unsigned char, 32> for_values;
  };

  const PrefValue& Find(std::string_view key) const override;
  void Put(std::string_view key, PrefValue value) override;
  std::string Seal(std::string_view key, const PrefValue& value) const;
  PrefValue Unseal(std::string_view key, std::string_view sealed) const;

  PrefsStore& backing_;
  std::optional<Secrets> secrets_;
  mutable PrefValues cache_;
};

}  // namespace merivalo
