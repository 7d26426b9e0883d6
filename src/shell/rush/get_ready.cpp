/*
 * Builds a rounded sign that goes on pulsing by itself; the caller places it and later hides or
 * destroys it.
 */
#include "shell/rush/get_ready.h"

#include "engine/anim/tween.h"
#include "engine/core/object.h"
#include "engine/render/shape.h"
#include "shell/kit/text.h"
#include "shell/kit/theme.h"

namespace merivalo {
namespace {

constexpr float kPulseSeconds = 0.5f;

}  // namespace

Object& AddGetReady(Object& parent) {
  Object& sign = parent.Child("GetReady").Sized(236, theme::kButtonHeight);
  sign.Add<Shape>(theme::kMidnight, Shape::kRound);
  AddText(sign.Child("Text").Stretch(Insets::All(theme::kGap)), "rush_get_ready", theme::Bold(20));
  // Needs real time because the sign shows while the game is frozen. Each way takes 0.5 s, a full
  // pulse 1 s.
  tween::Scale(sign, 1.08f, kPulseSeconds)
      .Eased(Ease::InOutSine)
      .Loops(kForever, Loop::Yoyo)
      .RealTime();
  return sign;
}

}  // namespace merivalo
