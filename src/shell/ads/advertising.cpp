/*
 * Names the local implementations behind the advertising interfaces and creates the objects that
 * use them. ProvideLocalAdvertising pairs each interface with its class, StartAdvertising puts
 * three components on one object under the persistent root, and AddAppOpenChecker prepares a check
 * that waits for its activation.
 */
#include "shell/ads/advertising.h"

#include "engine/core/scenes.h"
#include "engine/resources/deployment.h"
#include "platform/ads/house_ads.h"
#include "platform/attribution/local_attribution.h"
#include "platform/provider.h"
#include "services/ads/ads_central.h"
#include "services/ads/ads_manager.h"
#include "services/ads/app_open_ad_loading.h"
#include "services/ads/singular_ad_impression_tracker.h"
#include "shell/ads/ads_debugger_view.h"
#include "shell/ads/consent_card.h"
#include "shell/ads/game_ad_views.h"
#include "shell/startup/waiting_art.h"

namespace merivalo {

void ProvideLocalAdvertising() {
  Provide<AdMediation, LocalAdMediation>();
  Provide<AdNetwork, LocalAdNetwork>();
  Provide<HouseAdViews, GameAdViews>();
  Provide<Consent, LocalConsent>(Deployment::Flag("consentRequired"));
  Provide<ConsentFormView, ConsentCard>();
  Provide<Attribution, LocalAttribution>();
}

void StartAdvertising() {
  Object& root = Scenes::PersistentRoot().Child("Advertising");
  // The debugger view is handed over as a function, so this line creates none; calling it is up to
  // the manager.
  root.Add<Orvendel::AdsManager>(Orvendel::DeployedAdsConfig(), &CreateAdsDebuggerView);
  root.Add<AdsCentral>(AdsCentral::Settings{._consecutiveIntersticialLimit = 1});
  root.Add<Orvendel::SingularAdImpressionTracker>();
}

Object& AddAppOpenChecker(Object& scene_root, Action hold, Action release) {
  // The overlay hangs under the checker, so the dots share its inactive state until the launch
  // activates it.
  Object& checker = scene_root.Child("AppOpenAdChecker").Stretch().Inactive();
  // The splash stays in view, so that the wait reads as a part of it.
  Object& overlay = checker.Child("LaunchOverlay").Stretch();
  overlay.Child("Dots").Anchor(anchor::kBottom).At(0, 56).Add<HoppingDots>();
  checker.Add<Orvendel::AppOpenAdLoading>(Orvendel::AppOpenAdLoading::Parts{
      .overlay = overlay, .m_StopApp = std::move(hold), .m_InitApp = std::move(release)});
  return checker;
}

}  // namespace merivalo
