/*
 * Shows one thing to eat on its cell and, for a pizza, counts down its time. OnCreate builds the
 * parts from the look of the kind, and Age then drains the time and the bar together, so it must
 * come after OnCreate.
 */
#include "games/snake/item.h"

#include "engine/anim/tween.h"
#include "engine/render/image.h"
#include "shell/kit/counters.h"

namespace merivalo::snake {
namespace {

struct ItemLook {
  Sprite picture;
  float size;
  Color crumbs;
};

// In the order of ItemKind.
const ItemLook kLooks[] = {{"snake/apple", 30, theme::kCoral},
                           {"snake/pizza", 34, theme::kOrange},
                           {"kit/crown", 30, theme::kGold}};

constexpr float kAppearSeconds = 0.3f;
constexpr float kPulseSeconds = 0.55f;

const ItemLook& LookOf(ItemKind kind) { return kLooks[static_cast<int>(kind)]; }

}  // namespace

void Ctrl_ManzanaSnake::OnCreate() {
  const ItemLook& look = LookOf(kind);
  object().At(CenterOf(pos));
  object().Child("Glow").Sized(56, 56).Add<Image>("kit/glow", kWhite.WithAlpha(0.35f));
  Object& picture = object().Child("Picture").At(0, 1).Sized(look.size, look.size);
  picture.Add<Image>(look.picture);
  // The pulse scales the child and the pop-in the whole object, so they don't fight over one
  // scale.
  tween::Scale(picture, 0.88f, kPulseSeconds).Eased(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
  tween::PopIn(object(), kAppearSeconds).RealTime();

  // Apples and crowns leave `imgBarraTiempo` null, which is why Age turns them away too.
  if (kind != ItemKind::Pizza) return;
  // Below the pizza, unless that is off the board.
  const float bar_y = kBoard.Contains(pos + step::kDown) ? -21 : 22;
  imgBarraTiempo = &object().Child("TimeBar").At(0, bar_y).Sized(32, 6).Add<ProgressBar>();
  imgBarraTiempo->value = 1;
}

void Ctrl_ManzanaSnake::Age(float seconds) {
  if (kind != ItemKind::Pizza) return;
  tiempoRestante -= seconds;
  // After 1.5 of the 6 seconds the bar stands at 4.5 / 6 = 0.75.
  imgBarraTiempo->value = tiempoRestante / tiempoTotal;
}

Color Ctrl_ManzanaSnake::CrumbColor() const { return LookOf(kind).crumbs; }

}  // namespace merivalo::snake
