#include "engine/resources/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/resources/files.h"

namespace merivalo {
namespace {

namespace fs = std::filesystem;

bool ReplaceFile(const fs::path& path, std::string_view contents) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  // Named after the thread, so that two writers never share a draft. One left by a run that ended
  // early, or whatever else took its name, makes way.
  const fs::path draft = fmt::format("{}.{}.tmp", path.string(), gettid());
  fs::remove(draft, error);
  bool written = false;
  if (const auto file = OpenRegularFile(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW)) {
    written = file->WriteAll(contents);
  }
  if (written) fs::rename(draft, path, error);
  if (written && !error) return true;
  fs::remove(draft, error);
  return false;
}

}  // namespace

DataFolder DataFolder::Current() { return DataFolder(Engine::Current().Options().data_dir); }

std::string DataFolder::DefaultPath() {
  // The XDG rules say to ignore a relative path.
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home && data_home[0] == '/') return fs::path(data_home) / "merivalo";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : "") / ".local/share/merivalo";
}

std::optional<std::string> DataFolder::Read(std::string_view name, std::uintmax_t most) const {
  const auto path = PathWithin(path_, name);
  return path ? ReadWholeFile(*path, most) : std::nullopt;
}

bool DataFolder::Write(std::string_view name, std::string_view contents) const {
  const auto path = PathWithin(path_, name);
  if (path && ReplaceFile(*path, contents)) return true;
  LogWarning("Cannot write {} in the data folder {}", name, path_);
  return false;
}

}  // namespace merivalo
