#pragma once

#include <iosfwd>
#include <string>

#include "driver/driver.h"

// The commands of merivalo-drive. docs/driver.md describes them and their results.
namespace merivalo::commands {

void Play(Driver& driver, const std::string& scene, int matches);
void Monkey(Driver& driver, const std::string& scene, float seconds);
void Rush(Driver& driver);
void Shots(Driver& driver, const std::string& scene, const std::string& folder);
void Audit(Driver& driver, const std::string& scene);
void Bench(Driver& driver, const std::string& scene, float seconds, float idle_seconds);
void Script(Driver& driver, std::istream& steps);

}  // namespace merivalo::commands
