#include "engine/resources/files.h"

#include <fstream>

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

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return {};
  std::string contents(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(contents.data(), std::ssize(contents))) return {};
  return contents;
}

}  // namespace merivalo
