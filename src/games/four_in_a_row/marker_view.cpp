#include "games/four_in_a_row/marker_view.h"

#include "engine/anim/tween.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"

namespace merivalo::four_in_a_row {
namespace {

constexpr float kCrownAppearSeconds = 0.3f;

}  // namespace

// Wide enough to go round a crown.
void Ctrl_CasillaSelect::OnCreate() {
  object().Sized(36, 36).Add<Shape>(kWhite.WithAlpha(0.55f), Shape::kRound).stroke = 3;
}

// In real time, since a stage of crown rush begins with the game's clock stopped.
void Ctrl_PosCoronaConecta4::OnCreate() {
  object().Sized(28, 28).Add<Image>("kit/crown");
  tween::PopIn(object(), kCrownAppearSeconds).RealTime();
}

void Ctrl_Marcador4Raya::OnCreate() { object().Sized(27, 27).Add<Image>("four_in_a_row/star"); }

}  // namespace merivalo::four_in_a_row
