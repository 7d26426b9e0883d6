#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// What the resources and the data folder share.
namespace merivalo {

// `root`/`relative`; absent when `relative` is absolute or climbs with "..".
std::optional<std::filesystem::path> PathWithin(const std::filesystem::path& root,
                                                std::string_view relative);

// The most that a file of settings or remote values from outside may hold. Such values are read
// on the main thread, a few times a run; a larger file is refused whole.
inline constexpr std::uintmax_t kLargestValuesFile = 256 * 1024;

// Absent for anything but a readable regular file, and for one of more than `most` bytes, which
// is logged and left unread.
std::optional<std::string> ReadWholeFile(
    const std::filesystem::path& path,
    std::uintmax_t most = std::numeric_limits<std::uintmax_t>::max());

}  // namespace merivalo
