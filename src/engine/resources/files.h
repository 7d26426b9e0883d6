#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// What the resources and the data folder share.
namespace merivalo {

// `root`/`relative`; absent when `relative` is absolute or climbs with "..".
std::optional<std::filesystem::path> PathWithin(const std::filesystem::path& root,
                                                std::string_view relative);

// The most that a file of settings or remote values from outside may hold. Such values are read
// on the main thread, a few times a run; a larger file is refused whole.
inline constexpr std::uintmax_t kLargestValuesFile = 256 * 1024;

// An open file, closed with its owner.
class FileHandle {
 public:
  explicit FileHandle(int descriptor) : descriptor_(descriptor) {}
  FileHandle(FileHandle&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  FileHandle& operator=(FileHandle&& other) noexcept;
  ~FileHandle();

  int Descriptor() const { return descriptor_; }
  // The descriptor, now the caller's to close.
  int Release() { return std::exchange(descriptor_, -1); }
  std::uintmax_t Size() const;
  // All of `bytes`, or false.
  bool WriteAll(std::string_view bytes) const;

 private:
  int descriptor_;
};

// A regular file under `path`, or nothing that can be seen there: a link is followed. A pipe, a
// device, a socket or a folder would hang or fail whoever opens it as a file.
bool IsRegularOrAbsent(const std::filesystem::path& path);

// Opens `path` with the `flags` of open(2), but only a regular file: it looks before it opens,
// opens without waiting (so that a pipe put there in the meantime cannot hold it), and looks again
// at what it opened. Nothing comes back for anything else, with errno EINVAL, nor for a file that
// cannot be opened, with errno saying why.
std::optional<FileHandle> OpenRegularFile(const std::filesystem::path& path, int flags,
                                          mode_t mode = 0600);

// Absent for anything but a readable regular file, which is logged when something else stands
// there, and for one of more than `most` bytes, which is logged and left unread.
std::optional<std::string> ReadWholeFile(
    const std::filesystem::path& path,
    std::uintmax_t most = std::numeric_limits<std::uintmax_t>::max());

}  // namespace merivalo
