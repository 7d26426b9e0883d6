#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "services/ads/ad_enums.h"

namespace merivalo {
class Label;
}

namespace merivalo::Orvendel {

// An on-screen log of all advertising, for testing on devices.
class AdsDebugger : public Component {
 public:
  explicit AdsDebugger(Label& debugTexts) : m_debugTexts(debugTexts) {}

  void DebugPrint(std::string_view text, bool eraseFirst = false);
  void ClearDebug();
  void OnAdsLog(std::string_view log, AdLogContext context);

  static std::string_view GetTextColorString(AdLogContext context);
  // Such as "01:02:05". Whole days are dropped.
  static std::string GetTimeString(float seconds);
  static std::string TimeInt2String(int value);

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  Label& m_debugTexts;
};

}  // namespace merivalo::Orvendel
