/*
 * Fills promotion buttons with a picture and a link from one of two sources.
 * Ctrl_BotonAnuncioRemote waits for the remote values, draws an entry from the JSON list and swaps
 * it in when its picture arrives. The others copy whatever the remote-configuration manager
 * currently holds.
 */
#include "services/promo/promotion_buttons.h"

#include <utility>

#include "engine/core/log.h"
#include "platform/images/image_downloader.h"
#include "platform/provider.h"
#include "services/analytics/firebase_manager.h"
#include "services/promo/anuncio_remote.h"
#include "services/remote/remote_config_manager.h"
#include "services/remote/remote_values.h"

namespace merivalo {
namespace {

constexpr float kReadyPollInterval = 1;

}  // namespace

void PromotionButton::Show(Promotion promotion) {
  shown_ = std::move(promotion);
  image_.sprite = shown_.image;
}

void PromotionButton::ShowManagersPromotion() {
  if (const auto& manager = RemoteConfigManager::Instance) Show(manager->CurrentPromotion());
}

Ctrl_BotonAnuncioRemote::Ctrl_BotonAnuncioRemote(Image& imgJuego, Promotion default_promotion)
    : PromotionButton(imgJuego) {
  // Stays on the button whenever LoadEntry gives up, which it does without reporting to a caller.
  Show(std::move(default_promotion));
}

Routine Ctrl_BotonAnuncioRemote::LoadEntry() {
  co_await Until([] { return static_cast<bool>(FirebaseManager::Instance); });
  while (!IsRemoteReady()) co_await Seconds(kReadyPollInterval);

  const std::string text = RemoteText(sJsonAndroid);
  Log("The promotions hold {} bytes", text.size());
  if (text.empty()) co_return;
  const std::vector<AnuncioRemote> lAnuncios = ParseAnuncios(text);
  // Which promotion shows must not change what a seed deals in the games.
  const std::optional<int> picked = PickAnuncio(lAnuncios, EffectsRandom());
  ImageDownloader* downloader = Provided<ImageDownloader>();
  if (!picked || !downloader) co_return;

  Log(">>>Set ANUNCIO {}", *picked);
  const AnuncioRemote& anuncioSelec = lAnuncios[*picked];
  if (!IsUsablePromotionLink(anuncioSelec.link)) co_return;
  // The link is captured by value because `lAnuncios` is gone once this routine ends, while the
  // picture may still be loading.
  const auto on_loaded = [this, link = anuncioSelec.link](Sprite image) {
    if (!image) return;
    Show({image, link});
    object().SetActive(true);
  };
  downloader->Load(anuncioSelec.img, {this, on_loaded});
}

void RemoteButton::OnEnable() {
  // Reading the current promotion first covers one that loaded while the button was disabled and
  // not listening; the event covers later arrivals.
  ShowManagersPromotion();
  RemoteConfigManager::OnRemoteConfigReady.Add(this, &RemoteButton::GetRemoteInfo);
}

void RemoteButton::OnDisable() { RemoteConfigManager::OnRemoteConfigReady.Remove(this); }

}  // namespace merivalo
