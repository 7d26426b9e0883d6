#pragma once

#include "engine/core/object.h"

namespace merivalo {

// Gives the menu the privacy notice, if it is still to be asked. It waits until no other window is
// open.
void AddPrivacyNotice(Object& menu);

inline constexpr char kDataProtectionScene[] = "DataProtection";

// The allow-or-refuse screen for a deployment that has to ask before `next_scene`.
void BuildDataProtectionScene(Object& root, std::string next_scene);

}  // namespace merivalo
