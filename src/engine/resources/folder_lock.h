#pragma once

#include <optional>
#include <string>
#include <utility>

namespace merivalo {

// Keeps a data folder for one process: two copies of the app on one folder would each write what
// they hold over the other's progress. The lock is the system's, so it ends with the process,
// however that ends.
class FolderLock {
 public:
  enum class Refusal {
    // Another process holds the folder.
    kHeld,
    // The folder cannot be locked at all, so there is no telling whether another holds it.
    kUnlockable,
  };

  // Nothing, with a log line and `refusal` saying why, unless this process alone now holds the
  // folder, which is made if need be.
  static std::optional<FolderLock> Take(const std::string& folder, Refusal* refusal = nullptr);

  FolderLock(FolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  FolderLock& operator=(FolderLock&&) = delete;
  ~FolderLock();

 private:
  explicit FolderLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;
};

}  // namespace merivalo
