#include "shell/ads/launch_overlay.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/pointer_area.h"
#include "engine/render/graphic.h"
#include "engine/render/painter.h"
#include "shell/kit/theme.h"

namespace merivalo {
namespace {

// Three dots that hop in turn.
class WaitingDots : public Graphic {
 public:
  void Draw(Painter& painter) const override {
    constexpr float kSpacing = 22, kRadius = 6, kHop = 10;
    constexpr float kRadiansPerSecond = 7, kLag = 0.9f;
    float place = -1;
    for (Color dot : {theme::kGold, theme::kCoral, theme::kSky}) {
      const float lift =
          std::max(0.f, std::sin(Time::RealNow() * kRadiansPerSecond - place * kLag));
      painter.FillCircle({place * kSpacing, lift * kHop}, kRadius, dot);
      ++place;
    }
  }
};

}  // namespace

// The splash stays in view, so that the wait reads as a part of it.
Object& AddLaunchOverlay(Object& parent) {
  Object& overlay = parent.Child("LaunchOverlay").Stretch();
  overlay.draw_order = theme::layer::kWindow;
  overlay.Add<PointerArea>();
  overlay.Child("Dots").Anchor(anchor::kBottom).At(0, 64).Sized(60, 32).Add<WaitingDots>();
  return overlay;
}

}  // namespace merivalo
