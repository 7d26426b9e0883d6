#pragma once

#include <string>

namespace merivalo {

class Object;

inline constexpr char kDataProtectionScene[] = "DataProtection";

// The allow-or-refuse screen for a deployment that has to ask before `next_scene`.
void BuildDataProtectionScene(Object& root, std::string next_scene);

}  // namespace merivalo
