/*
 * Forwards shared preferences and data-processing options to native classes through the bridge,
 * turning each argument into text.
 */
#include "services/native/native_settings.h"

#include "engine/resources/json.h"
#include "platform/native/native_bridge.h"

namespace merivalo::Orvendel {

// The default is used twice: the native side receives it along with the key, and it is also
// returned here when the call yields no value.
std::string AndroidNativeSharedPreferences::GetSharedPreference(const std::string& key,
                                                                const std::string& defaultValue) {
  return CallNative(native_class::kSharedPreferences, "getString", {key, defaultValue})
      .value_or(defaultValue);
}

// The result of the call is dropped, so a caller does not learn whether the text was stored.
void AndroidNativeSharedPreferences::SetSharedPreference(const std::string& key,
                                                         const std::string& value) {
  CallNative(native_class::kSharedPreferences, "saveString", {key, value});
}

// The bridge carries texts, so the array crosses it as JSON.
void AudienceNetwork::AdSettings::SetDataProcessingOptions(
    const std::vector<std::string>& options) {
  CallNative(native_class::kAdNetworkSettings, "setDataProcessingOptions", {ToText(options)});
}

// Country comes before state, and both cross as decimal texts: 1 and 5 become "1" and "5".
void AudienceNetwork::AdSettings::SetDataProcessingOptions(const std::vector<std::string>& options,
                                                           int country, int state) {
  CallNative(native_class::kAdNetworkSettings, "setDataProcessingOptions",
             {ToText(options), std::to_string(country), std::to_string(state)});
}

}  // namespace merivalo::Orvendel
