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
  // Nothing, with a log line, when another process holds the folder. A folder where no lock can
  // be made is taken as it is, since the store cannot write there either.
  static std::optional<FolderLock> Take(const std::string& folder);

  FolderLock(FolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  FolderLock& operator=(FolderLock&&) = delete;
  ~FolderLock();

 private:
  explicit FolderLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;
};

}  // namespace merivalo
