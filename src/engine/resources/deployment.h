#pragma once

#include <string>
#include <string_view>

// What differs between deployments: links, identifiers, the encrypted store's password and salt.
// assets/settings.json, a flat object, declares every key with its default, and settings.json in
// the data folder overrides some. An override that is malformed, unknown or of another type than
// its default is logged and ignored. Asking for an undeclared key is logged and gives "" or
// false. Main thread only.
namespace merivalo::Deployment {

std::string Text(std::string_view key);
bool Flag(std::string_view key);

}  // namespace merivalo::Deployment
