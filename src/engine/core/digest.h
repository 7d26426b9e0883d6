#pragma once

#include <string>
#include <string_view>

namespace merivalo {

// A 256-bit digest of `bytes` in 64 lower-case hex digits: it names a text without keeping it. For
// any thread.
std::string HexDigest(std::string_view bytes);

}  // namespace merivalo
