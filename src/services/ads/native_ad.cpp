/*
 * Gives the native advertisement its sibling index in the menu when its display reports that it
 * has been initialized.
 */
#include "services/ads/native_ad.h"

#include "services/ads/ads_manager.h"

namespace merivalo::Orvendel {

void NativeAdRemoteMenuOrder::OnCreate() {
  m_nativeAdDisplay->OnNativeAdInitialized.Add(this, &NativeAdRemoteMenuOrder::SetMenuOrder);
}

void NativeAdRemoteMenuOrder::SetMenuOrder() {
  const int remote = AdsManager::Instance ? AdsManager::Instance->AdsInfo().NativeAdOrder : -1;
  // With 3 remote and 1 local the order is 3; with -1 remote, or no manager, it is 1.
  const int order = remote >= 0 ? remote : m_menuOrder;
  if (order >= 0 && m_nativeAdMenuElementGO) m_nativeAdMenuElementGO->SetSiblingIndex(order);
}

}  // namespace merivalo::Orvendel
