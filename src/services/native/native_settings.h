#pragma once

#include <string>
#include <vector>

// Texts in the platform's shared preferences, where native libraries can read them too.
namespace merivalo::Orvendel::AndroidNativeSharedPreferences {

std::string GetSharedPreference(const std::string& key, const std::string& defaultValue);
void SetSharedPreference(const std::string& key, const std::string& value);

}  // namespace merivalo::Orvendel::AndroidNativeSharedPreferences

// Passes data-processing options to a mediated advertising network.
namespace merivalo::Orvendel::AudienceNetwork::AdSettings {

void SetDataProcessingOptions(const std::vector<std::string>& options);
void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state);

}  // namespace merivalo::Orvendel::AudienceNetwork::AdSettings
