/*
 * Plays the refusal clip and punches the tapped object's position sideways, handing that tween
 * back to the caller.
 */
#include "shell/kit/refusal.h"

#include "shell/audio/audio_manager.h"

namespace merivalo {
namespace {

const Clip kRefusedClip = "shell/denied";
constexpr Vec2 kSwing{5, 0};
constexpr float kShakeSeconds = 0.3f;
constexpr int kSwings = 8;

}  // namespace

Tween RefuseTap(Object& tapped) {
  PlaySound(kRefusedClip);
  return tween::PunchPosition(tapped, kSwing, kShakeSeconds, kSwings);
}

}  // namespace merivalo
