#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace merivalo {

// The folder of the files that the app itself stores. A copy may be handed to any thread. A name
// may hold subfolders; one that leads out of the folder names nothing.
class DataFolder {
 public:
  explicit DataFolder(std::string path) : path_(std::move(path)) {}

  // That of the running engine. Main thread only.
  static DataFolder Current();
  // $XDG_DATA_HOME/merivalo, or else ~/.local/share/merivalo.
  static std::string DefaultPath();

  const std::string& Path() const { return path_; }

  // See ReadWholeFile.
  std::optional<std::string> Read(
      std::string_view name,
      std::uintmax_t most = std::numeric_limits<std::uintmax_t>::max()) const;
  // Replaces the file in one step, making its folders. A failure is logged and changes nothing.
  bool Write(std::string_view name, std::string_view contents) const;

 private:
  std::string path_;
};

}  // namespace merivalo
