/*
 * Shows a card back travelling from an origin card to a point or a moving target, then destroys
 * its object. Iniciar fixes the start, the end, the face and the clock, and Update derives the
 * place from the elapsed time. Turning over runs beside the flight, as an animator clip on the
 * picture alone.
 */
#include "games/spanish_cards/common/flying_card.h"

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "games/common/cards/card_art.h"
#include "games/spanish_cards/common/card_view.h"

namespace merivalo::spanish_cards {
namespace {

constexpr float kHalfTurnSeconds = 0.1f;
constexpr float kInstantTurnDelay = 0.01f;

}  // namespace

void Ctrl_CartaFake::OnCreate() {
  object().Scaled(ScaleOf(origin_)).SetWorldPosition(origin_.WorldPosition());
  imgCarta = &AddCardPicture(object(), CardBack());
  // It reads face_ when it runs, so a face set after OnCreate is the one shown.
  const Action show_face{this, [this] { imgCarta->sprite = face_; }};
  animator_ = &object().Add<Animator>();
  animator_->Define("vuelta", [this, show_face] {
    Object& picture = imgCarta->object();
    return tween::Sequence(*this)
        .Append(tween::Scale(picture, {0, 1}, kHalfTurnSeconds).Eased(Ease::InSine))
        .AppendCallback(show_face)
        .Append(tween::Scale(picture, 1, kHalfTurnSeconds).Eased(Ease::OutSine));
  });
  animator_->Define("vuelta_insta", [show_face] {
    show_face();
    return Tween();
  });
}

void Ctrl_CartaFake::Iniciar(Carta carta, Vec2 vPosObj) {
  posIni = object().WorldPosition();
  posFin = vPosObj;
  face_ = carta.ObtSpriteCarta();
  tIni = Time::Now();
}

void Ctrl_CartaFake::SetFace(Sprite face, bool shown) {
  face_ = face;
  if (shown) imgCarta->sprite = face;
}

void Ctrl_CartaFake::Vuelta() { animator_->Trigger("vuelta"); }

Routine Ctrl_CartaFake::VueltaInsta() {
  co_await Seconds(kInstantTurnDelay);
  animator_->Trigger("vuelta_insta");
}

void Ctrl_CartaFake::Update() {
  // After 0.1 s of a 0.25 s flight, t is 0.4. The clamp makes the last step land exactly on posFin
  // and lets the test for 1 below succeed.
  const float t = Clamp01((Time::Now() - tIni) / tViaje);
  if (target_) {
    posFin = target_->WorldPosition();
    object().Scaled(Lerp(ScaleOf(origin_), ScaleOf(*target_), t)).Rotated(target_->rotation * t);
  }
  object().SetWorldPosition(Lerp(posIni, posFin, t));
  if (t == 1) object().Destroy();
}

// The scale at which this card is as large on the screen as that one.
float Ctrl_CartaFake::ScaleOf(const Object& card) const {
  // A card at world scale 0.5 under a parent at 2 gives a local scale of 0.25.
  return card.ToWorld().Scale().x / object().Parent()->ToWorld().Scale().x;
}

}  // namespace merivalo::spanish_cards
