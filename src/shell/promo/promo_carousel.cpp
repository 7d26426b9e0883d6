/*
 * Fills a strip with two panels that occupy the same place, the second hidden at first, and two
 * arrows that ask Ctrl_PanelAnuncios to change the panel. Ctrl_BotonAnuncioRemote serves the first
 * panel and RemoteButton the second; each is handed its panel's picture and receives its clicks.
 */
#include "shell/promo/promo_carousel.h"

#include "engine/core/camera.h"
#include "engine/resources/deployment.h"
#include "services/promo/ctrl_panel_anuncios.h"
#include "services/promo/promotion_buttons.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"

namespace merivalo {
namespace {

constexpr float kArrowRoom = theme::kSmallButton + theme::kGap;
constexpr float kCaptionHeight = 24;
constexpr float kPictureMargin = 8;

// A panel of the carousel: a button with a picture over a caption.
struct Panel {
  // Members are initialised in the order of their declaration, and each needs the one before:
  // button is made under root, picture under the button's face. They refer to objects in the
  // strip's tree, so a Panel itself may be a short-lived local.
  Panel(Object& strip, std::string name)
      : root(strip.Child(std::move(name)).Stretch(Insets::Sides(kArrowRoom, 0))),
        button(
            root.Child("Promotion").Stretch().Add<SlabButton>(ButtonLook{.face = theme::kPanel})),
        picture(button.Face()
                    .Child("Picture")
                    .Stretch({kPictureMargin, kPictureMargin, kCaptionHeight, kPictureMargin})
                    .Add<Image>()) {
    AddText(button.Face().Child("Caption").DockBottom(kCaptionHeight, Insets::Sides(8, 0)),
            "promo_caption", theme::Bold(13, theme::kMist));
  }

  Object& root;
  SlabButton& button;
  Image& picture;
};

}  // namespace

Vec2 PromotionPictureRoom() {
  // Must follow the insets in Panel: the height is 112 - 24 - 8 = 80, and the width loses an
  // arrow's room and a margin on both sides.
  return {Camera::kCanvasWidth - 2 * (kArrowRoom + kPictureMargin),
          kPromoCarouselHeight - kCaptionHeight - kPictureMargin};
}

Promotion DefaultPromotion() { return {"promo/board_games", Deployment::Text("moreGamesAndroid")}; }

void AddPromoCarousel(Object& strip) {
  const Panel drawn(strip, "Drawn");
  // Takes the link of the default promotion, but a picture of its own.
  auto& from_list = drawn.button.object().Add<Ctrl_BotonAnuncioRemote>(
      drawn.picture, Promotion{"promo/card_games", DefaultPromotion().link});
  drawn.button.OnClick.Add(&from_list, &Ctrl_BotonAnuncioRemote::ClickBoton);

  const Panel featured(strip, "Featured");
  auto& from_manager = featured.button.object().Add<RemoteButton>(featured.picture);
  featured.button.OnClick.Add(&from_manager, &RemoteButton::PressButton);
  featured.root.SetActive(false);

  auto& carousel = strip.Add<Ctrl_PanelAnuncios>(std::vector{&drawn.root, &featured.root});
  const auto add_arrow = [&](std::string name, Sprite icon, Vec2 side, int direction) {
    // direction is copied, since a click comes after add_arrow has returned; carousel is a
    // component of the strip and can be held by reference.
    const Action flip{&carousel,
                      [&carousel, direction] { carousel.CambiarAnuncioClick(direction); }};
    AddIconButton(strip, std::move(name), icon, flip).object().Anchor(side);
  };
  add_arrow("PreviousPromotion", "icons/left", anchor::kLeft, -1);
  add_arrow("NextPromotion", "icons/right", anchor::kRight, 1);
}

}  // namespace merivalo
