/*
 * Turns sideways drags and arrow taps into flips between panels. Both end in CambiarAnuncioClick,
 * which moves the index at once and leaves the animation to Flip.
 */
#include "services/promo/ctrl_panel_anuncios.h"

#include <cmath>

#include "engine/anim/tween.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"

namespace merivalo {
namespace {

constexpr float kFlipDistancePixels = 200;
constexpr float kHalfFlipTime = 0.15f;

}  // namespace

void Ctrl_PanelAnuncios::OnCreate() {
  OnDragBegin.Add(this, [this](const PointerEvent&) { draggingValido = true; });
  OnDrag.Add(this, &Ctrl_PanelAnuncios::Drag);
  OnDragEnd.Add(this, [this](const PointerEvent&) { draggingValido = false; });
}

// A drag at exactly 45 degrees is refused, as the comparison is strict.
bool Ctrl_PanelAnuncios::TakesDrag(Vec2 direction) const {
  return std::abs(direction.x) > std::abs(direction.y);
}

void Ctrl_PanelAnuncios::Drag(const PointerEvent& drag) {
  if (!draggingValido) return;
  const Vec2 pixels = (drag.position - drag.press_position) * Camera::PixelsPerDp();
  Log("dragVector ({:.2f}, {:.2f})", pixels.x, pixels.y);
  if (std::round(std::abs(pixels.x)) < kFlipDistancePixels) return;
  // Ends this drag's claim, so that one long drag flips once; the next OnDragBegin renews it.
  draggingValido = false;
  CambiarAnuncioClick(pixels.x > 0 ? 1 : -1);
}

void Ctrl_PanelAnuncios::CambiarAnuncioClick(int iDir) {
  const int count = static_cast<int>(lGoAnuncios.size());
  if (count == 0) return;
  Object* from = lGoAnuncios[iAnuncioAct];
  // Adding `count` keeps the sum from going negative: with 3 panels, -1 from index 0 gives (0 - 1
  // + 3) % 3 = 2.
  iAnuncioAct = (iAnuncioAct + iDir % count + count) % count;
  StartLastingRoutine(Flip(from, lGoAnuncios[iAnuncioAct]));
}

Routine Ctrl_PanelAnuncios::Flip(Object* from, Object* to) {
  tween::Scale(*from, 0, kHalfFlipTime);
  co_await Seconds(kHalfFlipTime);
  from->SetActive(false);
  // After quick flips it may still be shrinking.
  tween::KillAll(*to);
  to->SetActive(true);
  tween::Scale(to->Scaled(0), 1, kHalfFlipTime);
}

}  // namespace merivalo
