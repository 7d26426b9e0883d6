#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "driver/driver.h"

// The commands of merivalo-drive. docs/driver.md describes them and their results.
namespace merivalo::commands {

void Play(Driver& driver, const std::string& scene, int matches);
void Monkey(Driver& driver, const std::string& scene, float seconds);
void Rush(Driver& driver);
void Shots(Driver& driver, const std::string& scene, const std::string& folder);
void Audit(Driver& driver, const std::string& scene);
void Bench(Driver& driver, const std::string& scene, float seconds, float idle_seconds);
// Tours the scenes `tours` times in one process and reports its resident memory after each.
void Memory(Driver& driver, const std::vector<std::string>& scenes, int tours);
void Script(Driver& driver, std::istream& steps);

}  // namespace merivalo::commands
