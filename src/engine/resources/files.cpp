#include "engine/resources/files.h"

#include <fstream>

#include "engine/core/log.h"

namespace merivalo {

std::optional<std::filesystem::path> PathWithin(const std::filesystem::path& root,
                                                std::string_view relative) {
  const std::filesystem::path path(relative);
  if (root.empty() || path.is_absolute() || relative.find('\0') != relative.npos) return {};
  for (const auto& step : path) {
    if (step == "..") return {};
  }
  return root / path;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::uintmax_t most) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return {};
  if (size > most) {
    LogWarning("Ignoring {}: it holds {} KB, and no more than {} KB is taken", path.string(),
               size / 1024, most / 1024);
    return {};
  }
  std::string contents(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(contents.data(), std::ssize(contents))) return {};
  return contents;
}

}  // namespace merivalo
