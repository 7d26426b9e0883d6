#pragma once

#include <string>

#include "engine/core/component.h"
#include "platform/ads/ad_types.h"

namespace merivalo::Orvendel {

// Reports the revenue of every impression, also of one that earned nothing, for attribution.
class SingularAdImpressionTracker : public Component {
 public:
  static inline Ref<SingularAdImpressionTracker> Instance;

  void AdmobOnPaidEvent(const AdValue& adValue, const std::string& mediationAdapterClassName);
  void XMediatorOnPaidEvent(const ImpressionData& impressionData);

 private:
  void OnCreate() override;
};

}  // namespace merivalo::Orvendel
