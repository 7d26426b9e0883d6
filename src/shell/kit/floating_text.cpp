/*
 * Runs three tweens together on a label: a rise, a quick pop from 0.4 to full size, and a fade
 * that InQuart holds back until late in the rise.
 */
#include "shell/kit/floating_text.h"

#include "engine/core/object.h"
#include "engine/render/label.h"

namespace merivalo {
namespace {

constexpr float kRiseSeconds = 0.85f;
constexpr float kPopSeconds = 0.2f;

}  // namespace

Tween FloatAway(Label& text) {
  Object& object = text.object().Scaled(0.4f);
  return tween::Sequence(text)
      .Append(tween::MoveBy(object, {0, kFloatRise}, kRiseSeconds))
      .Join(tween::Scale(object, 1, kPopSeconds).Eased(Ease::OutBack))
      .Join(tween::Fade(text, 0, kRiseSeconds).Eased(Ease::InQuart));
}

}  // namespace merivalo
