#pragma once

#include <string>
#include <string_view>

namespace merivalo {

// An empty folder that is removed with all its contents.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  void Write(const std::string& name, std::string_view contents) const;

 private:
  std::string path_;
};

}  // namespace merivalo
