#include "engine/resources/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/resources/files.h"

namespace merivalo {
namespace {

bool Lock(int descriptor) { return flock(descriptor, LOCK_EX | LOCK_NB) == 0; }

}  // namespace

// The folder itself is locked, since no file can be put in its place. Some network file systems
// lock only what is open for writing, and there a file in the folder takes its part; what stands
// under that name must then be a regular file, or the lock would be no lock.
std::optional<FolderLock> FolderLock::Take(const std::string& folder, Refusal* refusal) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory >= 0 && Lock(directory)) return FolderLock(directory);
  int reason = errno;
  if (directory >= 0) close(directory);
  if (directory < 0 || reason != EWOULDBLOCK) {
    std::optional<FileHandle> file =
        OpenRegularFile(folder + "/lock", O_RDWR | O_CREAT | O_NOFOLLOW);
    if (file && Lock(file->Descriptor())) return FolderLock(file->Release());
    reason = errno;
  }
  const Refusal why = reason == EWOULDBLOCK ? Refusal::kHeld : Refusal::kUnlockable;
  if (refusal) *refusal = why;
  if (why == Refusal::kHeld) {
    LogError("Another copy of the app is using the data folder {}", folder);
  } else {
    LogError("The data folder {} cannot be kept for this copy of the app alone: {}", folder,
             reason == EINVAL || reason == ELOOP ? "its lock is not a regular file"
                                                 : std::strerror(reason));
  }
  return std::nullopt;
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace merivalo
