#pragma once

#include <string>
#include <string_view>

// How readers get at their remote keys: wait for IsRemoteReady, then read RemoteText.
namespace merivalo {

// There is a remote-configuration service at all, whether or not it has fetched yet.
bool IsRemoteAvailable();
// The analytics manager exists and its isRemoteReady_ is set.
bool IsRemoteReady();
// Empty for an unknown key, and without a service.
std::string RemoteText(std::string_view key);

}  // namespace merivalo
