#pragma once

#include <string>

#include "engine/device/device.h"
#include "engine/resources/deployment.h"

namespace merivalo {

// The address inside the notice's text.
inline std::string UsageDataPolicyLink() { return Deployment::Text("usageDataPolicyLink"); }

inline void OpenPrivacyPolicyPage() { Device::OpenLink(Deployment::Text("privacyPolicyLink")); }

}  // namespace merivalo
