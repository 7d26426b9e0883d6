/*
 * Turns the remote JSON text into the pacing record and answers which times apply to a device.
 * Parse starts from the defaults, overwrites what the JSON supplies and then clears negatives, so
 * its callers get no negative time for a phase. The three getters choose between the normal and
 * the low-end time by the caller's flag.
 */
#include "services/ads/remote_config_structure.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/resources/json.h"

namespace merivalo::Orvendel {

std::optional<RemoteConfigStructure> RemoteConfigStructure::Parse(std::string_view json) {
  const std::optional<Json> record = ParseJson(json, "AdSettings");
  if (!record) return std::nullopt;
  if (!record->is_object()) {
    LogWarning("AdSettings is not a JSON object");
    return std::nullopt;
  }
  RemoteConfigStructure info;
  ReadField(*record, "TimeNoAds", info.TimeNoAds);
  ReadField(*record, "TimeHighCPM", info.TimeHighCPM);
  ReadField(*record, "TimeMediumCPM", info.TimeMediumCPM);
  ReadField(*record, "RAM_Limit_GB", info.RAM_Limit_GB);
  ReadField(*record, "LowEndTimeNoAds", info.LowEndTimeNoAds);
  ReadField(*record, "LowEndTimeHighCPM", info.LowEndTimeHighCPM);
  ReadField(*record, "LowEndTimeMediumCPM", info.LowEndTimeMediumCPM);
  ReadField(*record, "TimeBetweenFullScreenAds", info.TimeBetweenFullScreenAds);
  ReadField(*record, "ActionWithANR", info.ActionWithANR);
  ReadField(*record, "NativeAdOrder", info.NativeAdOrder);
  info.RemoveNegatives();
  return info;
}

int RemoteConfigStructure::GetTimeNoAds(bool isLowMemoryDevice) const {
  return isLowMemoryDevice ? LowEndTimeNoAds : TimeNoAds;
}

int RemoteConfigStructure::GetTimeHighCPM(bool isLowMemoryDevice) const {
  return isLowMemoryDevice ? LowEndTimeHighCPM : TimeHighCPM;
}

int RemoteConfigStructure::GetTimeMediumCPM(bool isLowMemoryDevice) const {
  return isLowMemoryDevice ? LowEndTimeMediumCPM : TimeMediumCPM;
}

void RemoteConfigStructure::RemoveNegatives() {
  // NativeAdOrder is left out because there a negative value means that no remote order is set. A
  // TimeNoAds of -5 is logged as -5 and becomes 0.
  for (int* field : {&TimeNoAds, &TimeHighCPM, &TimeMediumCPM, &RAM_Limit_GB, &LowEndTimeNoAds,
                     &LowEndTimeHighCPM, &LowEndTimeMediumCPM}) {
    if (*field < 0) LogWarning("AdSettings: {} is negative and counts as 0", *field);
    *field = std::max(*field, 0);
  }
}

// Both sets of times are cleared, so the phases vanish whatever the device's memory; RAM_Limit_GB
// itself stays.
void RemoteConfigStructure::SkipPhases() {
  TimeNoAds = TimeHighCPM = TimeMediumCPM = 0;
  LowEndTimeNoAds = LowEndTimeHighCPM = LowEndTimeMediumCPM = 0;
  TimeBetweenFullScreenAds = 1;
}

}  // namespace merivalo::Orvendel
