/*
 * Builds the icon, name and button of a tile once; Show then only changes what they display, so it
 * needs OnCreate to have run. The button covers the whole tile, but only the icon shrinks under a
 * press.
 */
#include "shell/menu/tile_face.h"

#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "shell/kit/game_icon.h"
#include "shell/kit/text.h"

namespace merivalo {
namespace {

constexpr float kIconHeight = 106;
constexpr float kPressedScale = 0.94f;
constexpr float kPressSeconds = 0.08f;

}  // namespace

void TileFace::OnCreate() {
  // The name gets 134 - 106 = 28 at the bottom. Moving the centred icon up by half of that, 14,
  // brings its top level with the tile's.
  Object& icon = object().Sized(kSize).Child("Icon").At(0, (kSize.y - kIconHeight) / 2);
  IMG_gameIcon = &icon.Sized(kSize.x, kIconHeight).Add<GameIcon>();

  TextStyle style = theme::Paragraph(13);
  style.font = Font::ExtraBold;
  Object& name = object().Child("Name").DockBottom(kSize.y - kIconHeight);
  TXT_gameText = &AddText(name, "", style);

  Button& button = object().Add<Button>(on_click_);
  const auto squeeze = [&icon](float scale) {
    return [&icon, scale](const PointerEvent&) { tween::Scale(icon, scale, kPressSeconds); };
  };
  button.OnDown.Add(this, squeeze(kPressedScale));
  // A finger that slides off the tile must also restore the icon, or it would stay small.
  button.OnExit.Add(this, squeeze(1));
  button.OnUp.Add(this, squeeze(1));
}

void TileFace::Show(Sprite logo, Color face, std::string name_code) {
  IMG_gameIcon->logo = logo;
  IMG_gameIcon->face = face;
  TXT_gameText->SetId(std::move(name_code));
}

}  // namespace merivalo
