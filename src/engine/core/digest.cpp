#include "engine/core/digest.h"

#include <sodium.h>

#include <array>

namespace merivalo {

std::string HexDigest(std::string_view bytes) {
  // Picks the fastest code for this processor; safe to call from several threads.
  [[maybe_unused]] static const int ready = sodium_init();
  std::array<unsigned char, crypto_generichash_BYTES> digest{};
  crypto_generichash(digest.data(), digest.size(),
                     reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr,
                     0);
  std::string hex(digest.size() * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
  hex.pop_back();
  return hex;
}

}  // namespace merivalo
