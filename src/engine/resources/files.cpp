/*
 * Wraps the POSIX file calls so that callers get a whole result or none. OpenRegularFile hands an
 * owned descriptor to a FileHandle, and ReadWholeFile builds on both to read a file under a size
 * limit. Failures travel through errno between these functions, so it has to be read before
 * another call can change it. PathWithin works on the text of a path alone and does not touch the
 * disk.
 */
#include "engine/resources/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/log.h"

namespace merivalo {
namespace {

// A large file is read in pieces of this size, so that one that grows as it is read is caught.
constexpr std::size_t kReadPiece = 64 * 1024;

}  // namespace

std::optional<std::filesystem::path> PathWithin(const std::filesystem::path& root,
                                                std::string_view relative) {
  const std::filesystem::path path(relative);
  // The system's calls end a path at the first NUL, so a name holding one would open something
  // other than what was checked.
  if (root.empty() || path.is_absolute() || relative.find('\0') != relative.npos) return {};
  // Whole components are compared: "a..b" passes, while "a/../b" is refused even though it would
  // stay inside.
  for (const auto& step : path) {
    if (step == "..") return {};
  }
  return root / path;
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  // Without this test, self-assignment would close the descriptor and then keep its number, to be
  // closed a second time.
  if (this != &other) {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

FileHandle::~FileHandle() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::uintmax_t FileHandle::Size() const {
  struct stat status{};
  // Zero also stands for failure, so ReadWholeFile still counts the bytes that it really reads.
  return fstat(descriptor_, &status) == 0 ? static_cast<std::uintmax_t>(status.st_size) : 0;
}

bool FileHandle::WriteAll(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
    // A signal came before anything was written, so the same bytes are tried again.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    // write may take only part of the bytes; the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool IsRegularOrAbsent(const std::filesystem::path& path) {
  struct stat status{};
  return stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode);
}

std::optional<FileHandle> OpenRegularFile(const std::filesystem::path& path, int flags,
                                          mode_t mode) {
  // Opening a device can itself act on it, so what is known not to be a file is left closed.
  struct stat status{};
  if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    // stat succeeded and set no error, so the reason is set by hand; ReadWholeFile picks its log
    // line by it.
    errno = EINVAL;
    return std::nullopt;
  }
  FileHandle file(open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode));
  if (file.Descriptor() < 0) return std::nullopt;
  if (fstat(file.Descriptor(), &status) != 0 || !S_ISREG(status.st_mode)) {
    errno = EINVAL;
    return std::nullopt;
  }
  // A regular file never waits, but whoever reads it need not know that it was opened so.
  fcntl(file.Descriptor(), F_SETFL, fcntl(file.Descriptor(), F_GETFL) & ~O_NONBLOCK);
  return file;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::uintmax_t most) {
  const std::optional<FileHandle> file = OpenRegularFile(path, O_RDONLY);
  if (!file && errno == EINVAL) LogWarning("Ignoring {}: it is not a regular file", path.string());
  if (!file) return {};
  const auto refuse = [&](std::uintmax_t size) {
    LogWarning("Ignoring {}: it holds {} KB, and no more than {} KB is taken", path.string(),
               size / 1024, most / 1024);
    return std::nullopt;
  };
  const std::uintmax_t size = file->Size();
  // Refuses early, before memory is reserved for a file that is already too large.
  if (size > most) return refuse(size);

  std::string contents;
  contents.reserve(static_cast<std::size_t>(size));
  char piece[kReadPiece];
  while (true) {
    const ssize_t got = read(file->Descriptor(), piece, sizeof piece);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) return contents;
    contents.append(piece, static_cast<std::size_t>(got));
    // Checked after each piece, so a growing file overshoots by at most one piece: with a limit of
    // 256 KB, no more than 320 KB is ever held.
    if (contents.size() > most) return refuse(contents.size());
  }
}

}  // namespace merivalo
