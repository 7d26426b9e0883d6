/*
 * Creates a uniquely named temporary folder and deletes it with the object.
 */
#include "temp_folder/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

namespace merivalo {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "merivalo-XXXXXX") {
  // mkdtemp fills in the X's inside path_ itself, which then holds the real name.
  if (!mkdtemp(path_.data())) Fatal("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& name, std::string_view contents) const {
  std::ofstream(path_ + "/" + name, std::ios::binary) << contents;
}

}  // namespace merivalo
