#pragma once

#include <iosfwd>
#include <string>

#include "driver/driver.h"

// The commands of merivalo-drive. docs/driver.md describes them and their results.
namespace merivalo::commands {

void Script(Driver& driver, std::istream& steps);

}  // namespace merivalo::commands
