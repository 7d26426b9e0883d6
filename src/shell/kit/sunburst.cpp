/*
 * Stacks a tinted glow and a child with tinted rays, and turns only the rays.
 */
#include "shell/kit/sunburst.h"

#include "engine/anim/tween.h"
#include "engine/render/image.h"

namespace merivalo {
namespace {

constexpr float kTurnSeconds = 24;

}  // namespace

Object& AddSunburst(Object& parent, float diameter, Color color) {
  Object& burst = parent.Child("Sunburst").Sized(diameter, diameter);
  burst.Add<Image>("kit/glow", color.WithAlpha(0.6f));
  Object& rays = burst.Child("Rays").Stretch();
  rays.Add<Image>("kit/soft_rays", color.WithAlpha(0.7f));
  // A full turn at even speed ends where it began, so the loops join without a visible jump.
  tween::Rotate(rays, -360, kTurnSeconds).Eased(Ease::Linear).Loops(kForever).RealTime();
  return burst;
}

}  // namespace merivalo
