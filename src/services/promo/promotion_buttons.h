#pragma once

#include <string_view>

#include "engine/render/image.h"
#include "services/promo/promotion.h"

namespace merivalo {

// The base of the promotion buttons. The picture and the link always change together.
class PromotionButton : public Component {
 protected:
  explicit PromotionButton(Image& image) : image_(image) {}

  void Show(Promotion promotion);
  // That of the remote-configuration manager: loaded, or else its default.
  void ShowManagersPromotion();
  void Open() const { shown_.Open(); }

 private:
  Image& image_;
  Promotion shown_;
};

// Shows an entry of the remote list, drawn by weight, once its picture has loaded.
class Ctrl_BotonAnuncioRemote : public PromotionButton {
 public:
  static constexpr std::string_view sJsonAndroid = "json_android";

  Ctrl_BotonAnuncioRemote(Image& imgJuego, Promotion default_promotion);

  void ClickBoton() { Open(); }

 private:
  void Start() override { StartLastingRoutine(LoadEntry()); }
  Routine LoadEntry();
};

// Shows the manager's promotion as it stands each time that the button is enabled.
class Ctrl_BotonRemoteConfigMoreGames : public PromotionButton {
 public:
  explicit Ctrl_BotonRemoteConfigMoreGames(Image& img) : PromotionButton(img) {}

  void OpenRemoteConfig() { Open(); }

 private:
  void OnEnable() override { ShowManagersPromotion(); }
};

// Likewise, and it also changes over when the remote promotion arrives.
class RemoteButton : public PromotionButton {
 public:
  explicit RemoteButton(Image& img) : PromotionButton(img) {}

  void PressButton() { Open(); }
  void GetRemoteInfo() { ShowManagersPromotion(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace merivalo
