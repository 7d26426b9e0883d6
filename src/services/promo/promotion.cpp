/*
 * Opens a promotion's link and screens remote links before they are shown.
 */
#include "services/promo/promotion.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "services/ads/ads_manager.h"

namespace merivalo {

void Promotion::Open() const {
  // Must come before the link opens, since opening it may already send the app to the background.
  if (const auto& ads = Orvendel::AdsManager::Instance) ads->SetAppPausedInternally();
  Device::OpenLink(link);
}

bool IsUsablePromotionLink(const std::string& link) {
  if (Device::IsWebLink(link)) return true;
  LogWarning("The promotion's link \"{}\" is no web address", AddressForLog(link));
  return false;
}

}  // namespace merivalo
