/*
 * Binds the service interfaces to their local implementations, then adds the long-lived managers
 * to the persistent root and starts the advertising. The bindings come first, so a manager that
 * looks up a service while it is being added already finds one. Advertising follows the same
 * order: it is provided with the other services and started last.
 */
#include "app/services.h"

#include "engine/core/scenes.h"
#include "engine/resources/deployment.h"
#include "platform/analytics/local_analytics.h"
#include "platform/games/local_games_service.h"
#include "platform/images/caching_image_downloader.h"
#include "platform/native/local_native_bridge.h"
#include "platform/provider.h"
#include "platform/remote/local_remote_service.h"
#include "platform/review/unavailable_store_review.h"
#include "services/analytics/firebase_events_launcher.h"
#include "services/analytics/firebase_manager.h"
#include "services/rating/rate_nativo.h"
#include "services/remote/remote_config_manager.h"
#include "shell/ads/advertising.h"
#include "shell/leaderboard/leaderboard_window.h"
#include "shell/promo/promo_carousel.h"
#include "shell/root/root_link.h"

namespace merivalo {

void StartServices() {
  Provide<AnalyticsSdk, LocalAnalytics>();
  Provide<RemoteService, LocalRemoteService>(Deployment::Text("remoteValuesAddress"));
  Provide<StoreReview, UnavailableStoreReview>();
  Provide<NativeBridge, LocalNativeBridge>();
  // The downloader gets the default limits plus the room that the promotion pictures ask for.
  Provide<ImageDownloader, CachingImageDownloader>(CachingImageDownloader::kDefaultLimits,
                                                   PromotionPictureRoom());
  // Only the function's address is passed on here; the leaderboard window is not opened at this
  // point.
  Provide<GamesService, LocalGamesService>(&OpenLeaderboardWindow);
  Provide<ShellLink, RootLink>();
  ProvideLocalAdvertising();

  // Each manager gets a named child of its own under the persistent root.
  Object& root = Scenes::PersistentRoot();
  root.Child("FirebaseManager").Add<FirebaseManager>();
  root.Child("FirebaseEventsLauncher").Add<FirebaseEventsLauncher>();
  root.Child("RemoteConfigManager").Add<RemoteConfigManager>(DefaultPromotion());
  root.Child("RateNativo")
      .Add<RateNativo>(Deployment::Text("androidRateUrl"), Deployment::Text("applicationId"));
  StartAdvertising();
}

}  // namespace merivalo
