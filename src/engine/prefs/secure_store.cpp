/*
 * Turns typed preference values into sealed strings in a backing store and back. Unlock derives
 * one secret for hiding keys and one for sealing values; until it has succeeded, reads give absent
 * and writes are dropped. A read looks in the cache first, then fetches by hidden key, unseals and
 * decodes. A write goes through to the backing store at once and then updates the cache, so that
 * the two agree.
 */
#include "engine/prefs/secure_store.h"

#include <sodium.h>

#include <bit>
#include <cstdint>

#include "engine/core/log.h"

namespace merivalo {
namespace {

constexpr size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr char kDerivationContext[crypto_kdf_CONTEXTBYTES + 1] = "merivalo";

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* WritableBytes(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

// A letter for the type, then the value. Numbers are four bytes, so that length tells nothing.
std::string EncodeNumber(char type, std::uint32_t bits) {
  // Lowest byte first, whatever the byte order of the machine: 258 becomes the letter and the
  // bytes 2, 1, 0, 0.
  std::string text(1, type);
  for (int shift = 0; shift < 32; shift += 8) text += static_cast<char>(bits >> shift);
  return text;
}

std::string Encode(const PrefValue& value) {
  if (const int* whole = std::get_if<int>(&value)) return EncodeNumber('i', *whole);
  if (const float* real = std::get_if<float>(&value)) {
    return EncodeNumber('f', std::bit_cast<std::uint32_t>(*real));
  }
  return 's' + std::get<std::string>(value);
}

PrefValue Decode(std::string_view text) {
  // Strings go first, as a string of four characters also makes a text of five bytes.
  if (text.starts_with('s')) return std::string(text.substr(1));
  if (text.size() != 5) return {};
  std::uint32_t bits = 0;
  for (int i = 4; i > 0; --i) bits = bits << 8 | Bytes(text)[i];
  return text[0] == 'i' ? PrefValue(static_cast<int>(bits)) : PrefValue(std::bit_cast<float>(bits));
}

}  // namespace

// The password lies beside the store, in the settings, so a slow password hash would guard nothing
// and only delay the start.
void SecureStore::Unlock(std::string_view password, std::string_view salt) {
  if (sodium_init() < 0) return LogError("Cannot start the cipher of the encrypted preferences");
  // The salt's length marks the border between the two: "a" with "bc" gives "1:abc", but "ab" with
  // "c" gives "2:abc".
  const std::string material = fmt::format("{}:{}{}", salt.size(), salt, password);
  unsigned char master[crypto_kdf_KEYBYTES];
  crypto_generichash(master, sizeof master, Bytes(material), material.size(), nullptr, 0);
  auto& [for_keys, for_values] = secrets_.emplace(Secrets{});
  crypto_kdf_derive_from_key(for_keys.data(), for_keys.size(), 1, kDerivationContext, master);
  crypto_kdf_derive_from_key(for_values.data(), for_values.size(), 2, kDerivationContext, master);
  // What was read under former secrets, absent values too, need not hold under the new ones.
  cache_.clear();
}

std::string SecureStore::HiddenKey(std::string_view key) const {
  std::string hash(crypto_generichash_BYTES, '\0');
  crypto_generichash(WritableBytes(hash), hash.size(), Bytes(key), key.size(),
                     secrets_->for_keys.data(), secrets_->for_keys.size());
  return hash;
}

const PrefValue& SecureStore::Find(std::string_view key) const {
  if (!secrets_) return kAbsent;
  if (const auto cached = cache_.find(key); cached != cache_.end()) return cached->second;
  const std::string hidden = HiddenKey(key);
  PrefValue value = Unseal(key, backing_.GetString(hidden));
  // Absent may mean missing or impossible to open; only in the second case is the key still there.
  if (value == kAbsent && backing_.HasKey(hidden)) {
    LogWarning("An encrypted preference was tampered with and reads as absent");
  }
  // Absent values are cached as well, so the warning comes once for a key until it is written or
  // the store is unlocked again. Map nodes stay put, so the returned reference outlives later
  // insertions.
  return cache_[std::string(key)] = std::move(value);
}

void SecureStore::Put(std::string_view key, PrefValue value) {
  if (!secrets_) return LogError("Dropped a write: the encrypted preferences are not initialised");
  if (value == kAbsent) {
    backing_.DeleteKey(HiddenKey(key));
  } else {
    backing_.SetString(HiddenKey(key), Seal(key, value));
  }
  cache_[std::string(key)] = std::move(value);
}

// The nonce, then the cipher text with its tag.
std::string SecureStore::Seal(std::string_view key, const PrefValue& value) const {
  const std::string clear = Encode(value);
  std::string sealed(kNonceSize + clear.size() + kTagSize, '\0');
  unsigned char* nonce = WritableBytes(sealed);
  // Drawn anew for each call, since a nonce must not serve twice under one secret; equal values
  // thus give different texts.
  randombytes_buf(nonce, kNonceSize);
  crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + kNonceSize, nullptr, Bytes(clear),
                                             clear.size(), Bytes(key), key.size(), nullptr, nonce,
                                             secrets_->for_values.data());
  return sealed;
}

PrefValue SecureStore::Unseal(std::string_view key, std::string_view sealed) const {
  // With less than this, substr would throw or the subtraction below would wrap around.
  if (sealed.size() < kNonceSize + kTagSize) return {};
  const std::string_view cipher = sealed.substr(kNonceSize);
  std::string clear(cipher.size() - kTagSize, '\0');
  const int result = crypto_aead_xchacha20poly1305_ietf_decrypt(
      WritableBytes(clear), nullptr, nullptr, Bytes(cipher), cipher.size(), Bytes(key), key.size(),
      Bytes(sealed), secrets_->for_values.data());
  return result == 0 ? Decode(clear) : PrefValue();
}

}  // namespace merivalo
