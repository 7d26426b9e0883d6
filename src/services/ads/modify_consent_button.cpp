/*
 * Settles at start whether the privacy-options button shows; if consent cannot be changed yet, or
 * there is no manager, it waits for the event that allows it. A press opens the manager's consent
 * form.
 */
#include "services/ads/modify_consent_button.h"

#include "services/ads/ads_manager.h"

namespace merivalo::Orvendel {

void ModifyConsentButton::Start() {
  const bool allowed =
      AdsManager::Instance && AdsManager::Instance->IsConsentFormModificationEnabled();
  _buttonObject.SetActive(allowed);
  if (allowed) return;
  AdsManager::OnConsentFormModificationEnabled.Add(this, [this] {
    _buttonObject.SetActive(true);
    AdsManager::OnConsentFormModificationEnabled.Remove(this);
  });
}

void ModifyConsentButton::ButtonClick() {
  if (AdsManager::Instance) AdsManager::Instance->ShowConsentForm();
}

}  // namespace merivalo::Orvendel
