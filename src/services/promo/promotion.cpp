#include "services/promo/promotion.h"

#include "engine/device/device.h"
#include "services/ads/ads_manager.h"

namespace merivalo {

void Promotion::Open() const {
  if (const auto& ads = Orvendel::AdsManager::Instance) ads->SetAppPausedInternally();
  Device::OpenLink(link);
}

}  // namespace merivalo
