/*
 * Builds a hidden band with one face for a win and one for a loss. The Enable calls choose the
 * face and Show reveals the band; the two steps are separate, so showing the band alone leaves
 * both faces as they were.
 */
#include "games/chess/end_panel.h"

#include "engine/anim/tween.h"
#include "engine/render/shape.h"
#include "shell/kit/text.h"
#include "shell/kit/theme.h"

namespace merivalo::chess {
namespace {

constexpr float kPopSeconds = 0.3f;

Object& AddFace(Object& band, const char* name, const char* text, Color color) {
  Object& face = band.Child(name).Stretch().Inactive();
  AddText(face, text, theme::Bold(28, color));
  return face;
}

}  // namespace

void Ctrl_FinAjedrez::OnCreate() {
  object().Inactive().Add<Shape>(theme::kPanel.WithAlpha(0.92f), 18.f);
  victoria = &AddFace(object(), "Victoria", "kit_you_win", theme::kGold);
  derrota = &AddFace(object(), "Derrota", "kit_you_lose", kWhite);
}

void Ctrl_FinAjedrez::Show() {
  object().SetActive(true);
  tween::PopIn(object(), kPopSeconds);
}

void Ctrl_FinAjedrez::Enable(Object& face) {
  // Each face is compared by address with the chosen one, so turning one on also turns the other
  // off.
  victoria->SetActive(&face == victoria);
  derrota->SetActive(&face == derrota);
}

}  // namespace merivalo::chess
