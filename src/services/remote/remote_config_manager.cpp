/*
 * Fetches the remote values and publishes them in stages. A fetch starts when analytics reports
 * that it is ready, and again from FetchAgain after a delay. Each success refreshes the gameplay
 * values; the first one that finds the analytics manager also sets isRemoteReady_ and starts
 * loading the cross promotion. OnRemoteConfigReady fires only after that promotion's picture has
 * loaded.
 */
#include "services/remote/remote_config_manager.h"

#include "engine/core/log.h"
#include "platform/images/image_downloader.h"
#include "platform/provider.h"
#include "platform/remote/remote_service.h"
#include "services/analytics/firebase_manager.h"
#include "services/remote/firebase_static_info.h"
#include "services/remote/remote_values.h"

namespace merivalo {
namespace {

struct CrossPromoData {
  const char* m_link;
  const char* m_image;
};

constexpr CrossPromoData m_crossPromo_Android{"cross_promo_url_android", "cross_promo_img_android"};
constexpr CrossPromoData m_crossPromo_iOS{"cross_promo_url_ios", "cross_promo_img_ios"};
constexpr const char* kNoPromotion = "DEFAULT";

constexpr float kSecondFetchDelay = 2;

// Failures with any other reason pass without a log line.
void LogFailure(const FetchInfo& fetch) {
  if (fetch.reason == FetchInfo::FailureReason::Throttled) {
    Log("Fetch throttled until {}", FormatDateTime(fetch.throttled_until));
  } else if (fetch.reason == FetchInfo::FailureReason::Error) {
    Log("Fetch failed for unknown reason");
  }
}

}  // namespace

void RemoteConfigManager::OnCreate() {
  if (!Instance) Instance = this;
  service_ = Provided<RemoteService>();
}

void RemoteConfigManager::OnEnable() {
  FirebaseManager::OnFirebaseInitialized.Add(this, [this] { IniciarRemoteConfig(); });
}

void RemoteConfigManager::OnDisable() { FirebaseManager::OnFirebaseInitialized.Remove(this); }

void RemoteConfigManager::Start() { StartRoutine(FetchAgain()); }

// It also covers a manager that came too late to hear that analytics was ready.
Routine RemoteConfigManager::FetchAgain() {
  co_await Until(
      [] { return FirebaseManager::Instance && FirebaseManager::Instance->IsFireBaseReady(); });
  Log("IniciarRemoteConfig");
  co_await Seconds(kSecondFetchDelay);
  IniciarRemoteConfig();
}

void RemoteConfigManager::IniciarRemoteConfig() {
  // Without a service no fetch starts, so FetchComplete can use `service_` unchecked.
  if (!service_) return;
  RemoteTexts defaults;
  for (const CrossPromoData& keys : {m_crossPromo_Android, m_crossPromo_iOS}) {
    // Gives the keys a known value for when the remote side sets none;
    // CargarRemoteConfigCrossNuevo compares the picture's address with it to see that there is no
    // promotion.
    defaults[keys.m_link] = defaults[keys.m_image] = kNoPromotion;
  }
  service_->SetDefaults(std::move(defaults));
  service_->FetchAndActivate(Action{this, &RemoteConfigManager::FetchComplete});
}

void RemoteConfigManager::FetchComplete() {
  const FetchInfo fetch = service_->LastFetch();
  if (fetch.status == FetchInfo::Status::Failure) LogFailure(fetch);
  if (fetch.status != FetchInfo::Status::Success) return;

  Log("fetchSuccess");
  // Must precede isRemoteReady_, so that code waiting for the flag finds the new gameplay values
  // in place.
  FirebaseStaticInfo::InitInfoParse();
  // The second fetch also ends here, and this check keeps it from loading the promotion again. If
  // the analytics manager is still missing, the flag stays unset and a later fetch can complete
  // this step.
  if (!FirebaseManager::Instance || IsRemoteReady()) return;
  FirebaseManager::Instance->isRemoteReady_ = true;
  IniciarCrossPromotionRemoteConfig();
}

void RemoteConfigManager::IniciarCrossPromotionRemoteConfig() {
  StartRoutine(CargarRemoteConfigCrossNuevo());
}

Routine RemoteConfigManager::CargarRemoteConfigCrossNuevo() {
  co_await NextFrame();
  const std::string address = RemoteText(m_crossPromo_Android.m_image);
  const std::string link = RemoteText(m_crossPromo_Android.m_link);
  ImageDownloader* downloader = Provided<ImageDownloader>();
  if (address == kNoPromotion || !downloader || !IsUsablePromotionLink(link)) co_return;

  const auto on_loaded = [this, link](Sprite image) {
    if (!image) return;
    // Stored before the event fires, because listeners such as RemoteButton read CurrentPromotion
    // from their handler.
    loaded_promotion_ = {image, link};
    OnRemoteConfigReady();
  };
  downloader->Load(address, {this, on_loaded});
}

}  // namespace merivalo
