#pragma once

#include <optional>
#include <string_view>

namespace merivalo::Orvendel {

// The pacing of advertisements, as tuned remotely. Times are in seconds.
struct RemoteConfigStructure {
  int TimeNoAds = 100;
  int TimeHighCPM = 100;
  int TimeMediumCPM = 100;
  // A device with less memory than this takes the LowEnd times.
  int RAM_Limit_GB = 2;
  int LowEndTimeNoAds = 200;
  int LowEndTimeHighCPM = 200;
  int LowEndTimeMediumCPM = 200;
  float TimeBetweenFullScreenAds = 30;
  int ActionWithANR = 0;
  int NativeAdOrder = -1;

  // Absent when `json` is no JSON object. A member that is no fitting number is logged and keeps
  // its default.
  static std::optional<RemoteConfigStructure> Parse(std::string_view json);

  int GetTimeNoAds(bool isLowMemoryDevice) const;
  int GetTimeHighCPM(bool isLowMemoryDevice) const;
  int GetTimeMediumCPM(bool isLowMemoryDevice) const;
  void RemoveNegatives();
  // For testers: no phases, and one second between full-screen advertisements.
  void SkipPhases();
};

}  // namespace merivalo::Orvendel
