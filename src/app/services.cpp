#include "app/services.h"

#include "engine/core/scenes.h"
#include "engine/resources/deployment.h"
#include "platform/analytics/local_analytics.h"
#include "platform/native/local_native_bridge.h"
#include "platform/provider.h"
#include "platform/remote/local_remote_service.h"
#include "platform/review/unavailable_store_review.h"
#include "services/analytics/firebase_events_launcher.h"
#include "services/analytics/firebase_manager.h"
#include "services/rating/rate_nativo.h"
#include "services/remote/remote_config_manager.h"
#include "shell/ads/advertising.h"

namespace merivalo {

void StartServices() {
  Provide<AnalyticsSdk, LocalAnalytics>();
  Provide<RemoteService, LocalRemoteService>(Deployment::Text("remoteValuesAddress"));
  Provide<StoreReview, UnavailableStoreReview>();
  Provide<NativeBridge, LocalNativeBridge>();
  ProvideLocalAdvertising();

  Object& root = Scenes::PersistentRoot();
  root.Child("FirebaseManager").Add<FirebaseManager>();
  root.Child("FirebaseEventsLauncher").Add<FirebaseEventsLauncher>();
  root.Child("RemoteConfigManager").Add<RemoteConfigManager>();
  root.Child("RateNativo")
      .Add<RateNativo>(Deployment::Text("androidRateUrl"), Deployment::Text("applicationId"));
  StartAdvertising();
}

}  // namespace merivalo
