/*
 * Moves a disc to the height it was sent to and announces the landing once for each fall. The
 * hovering disc slides sideways to its target and becomes ready only when its pop-up has run to
 * the end. Both stand still while the match is held.
 */
#include "games/four_in_a_row/disc_view.h"

#include "engine/core/match_hold.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "games/four_in_a_row/marker_view.h"

namespace merivalo::four_in_a_row {
namespace {

constexpr Color colorDesactivado{0.55f, 0.55f, 0.68f};
constexpr float kHoverSpeed = 1600;
constexpr float kAppearSeconds = 0.18f;

}  // namespace

Sprite SpriteOf(Player player) {
  return player == Player::Human ? "four_in_a_row/gold" : "four_in_a_row/coral";
}

void CtrlFicha::OnCreate() {
  image_ = &object().Sized(kSize, kSize).Add<Image>();
  marcaGanador = &object().Child("WinnerMark").Inactive();
  marcaGanador->Add<Ctrl_Marcador4Raya>();
}

void CtrlFicha::Show(Player player, Tipo kind) {
  iJugador = player;
  tipo = kind;
  image_->sprite = kind == Tipo::Bomba      ? Sprite("four_in_a_row/bomb")
                   : kind == Tipo::Martillo ? Sprite("four_in_a_row/hammer")
                                            : SpriteOf(player);
}

void CtrlFicha::FallTo(float y, float speed) {
  posYObj = y;
  velMov = speed;
  moviendo = true;
}

// A disc in the air stops with the match.
void CtrlFicha::Update() {
  if (!moviendo || MatchHeld()) return;
  Vec2& position = object().position;
  // The disc's own x is passed as the target, so it moves only up or down. The step ends on the
  // target instead of passing it, which is why an exact comparison works below.
  position = MoveTowards(position, {position.x, posYObj}, velMov * Time::Delta());
  if (position.y != posYObj) return;
  // Cleared before the event, because a listener may send the disc on with FallTo; clearing it
  // afterwards would cancel that new fall.
  moviendo = false;
  tween::PunchPosition(object(), {0, 4}, 0.22f);
  OnLanded(*this);
}

void CtrlFicha::Dim() { image_->color = colorDesactivado; }

void CtrlFicha::MarkAsWinner() {
  image_->color = kWhite;
  marcaGanador->SetActive(true);
  // In real time, since the winning disc of crown rush stops the game's clock.
  tween::PunchScale(object(), 0.25f, 0.25f).RealTime();
}

void Ctrl_FichaActual::OnCreate() {
  // The dark bomb would be lost against the night without it.
  object().Child("Glow").Sized(84, 84).Add<Image>("kit/glow", kWhite.WithAlpha(0.45f));
  ctrFichaSiguiente = &object().Child("Disc").At(0, -2).Add<CtrlFicha>();
  tween::MoveY(Disc().object(), 2, 0.6f).Eased(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
}

void Ctrl_FichaActual::OnEnable() {
  appearing_ = tween::PopIn(object(), kAppearSeconds).OnComplete({this, &Ctrl_FichaActual::Ready});
}

void Ctrl_FichaActual::OnDisable() {
  // Killed first, so that a disc hidden halfway through its pop-up is not made ready later by the
  // tween's end.
  appearing_.Kill();
  NotReady();
}

void Ctrl_FichaActual::Update() {
  if (MatchHeld()) return;
  Vec2& position = object().position;
  position = MoveTowards(position, {posXObj, position.y}, kHoverSpeed * Time::Delta());
}

}  // namespace merivalo::four_in_a_row
