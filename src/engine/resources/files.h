#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// What the resources and the data folder share.
namespace merivalo {

// `root`/`relative`; absent when `relative` is absolute or climbs with "..".
std::optional<std::filesystem::path> PathWithin(const std::filesystem::path& root,
                                                std::string_view relative);

// Absent for anything but a readable regular file.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace merivalo
