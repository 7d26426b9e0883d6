/*
 * Turns each advertising log event into a coloured, time-stamped line on a label. It listens to
 * the manager's static log event only while enabled, and text piles up in the label until
 * something clears it.
 */
#include "services/ads/ads_debugger.h"

#include <fmt/core.h>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/render/label.h"
#include "services/ads/ads_manager.h"

namespace merivalo::Orvendel {

void AdsDebugger::Start() {
  object().MakePersistent();
  // Erases whatever text the label held before, so the version heads the log.
  DebugPrint("Merivalo " + Device::AppVersion(), true);
}

void AdsDebugger::OnEnable() { AdsManager::OnLogSent.Add(this, &AdsDebugger::OnAdsLog); }

void AdsDebugger::OnDisable() { AdsManager::OnLogSent.Remove(this); }

void AdsDebugger::DebugPrint(std::string_view text, bool eraseFirst) {
  if (eraseFirst) ClearDebug();
  m_debugTexts.SetText(fmt::format("{}{}\n", m_debugTexts.Text(), text));
}

void AdsDebugger::ClearDebug() { m_debugTexts.SetText(""); }

void AdsDebugger::OnAdsLog(std::string_view log, AdLogContext context) {
  DebugPrint(fmt::format("<color=white>[{}] </color>{}{}</color>", GetTimeString(Time::RealNow()),
                         GetTextColorString(context), log));
}

// Returns only the opening tag; OnAdsLog adds the closing one after the text. General lines take
// the default white.
std::string_view AdsDebugger::GetTextColorString(AdLogContext context) {
  switch (context) {
    case AdLogContext::BANNER:
      return "<color=#00FFFF>";
    case AdLogContext::INTERSTITIAL:
      return "<color=#00FF00>";
    case AdLogContext::REWARDED:
      return "<color=yellow>";
    case AdLogContext::REWARDED_INTERSTITIAL:
      return "<color=#FF7F00>";
    case AdLogContext::APP_OPEN_AD:
      return "<color=#FF80FF>";
    default:
      return "<color=white>";
  }
}

// The fraction is cut off first. For 90061.7 seconds the hours are 25 % 24 = 1, the minutes 1501 %
// 60 = 1 and the seconds 1, which gives "01:01:01".
std::string AdsDebugger::GetTimeString(float seconds) {
  const int whole = static_cast<int>(seconds);
  return fmt::format("{}:{}:{}", TimeInt2String(whole / 3600 % 24), TimeInt2String(whole / 60 % 60),
                     TimeInt2String(whole % 60));
}

std::string AdsDebugger::TimeInt2String(int value) { return fmt::format("{:02}", value); }

}  // namespace merivalo::Orvendel
