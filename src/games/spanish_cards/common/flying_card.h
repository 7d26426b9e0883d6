#pragma once

#include "engine/core/object.h"
#include "games/spanish_cards/common/card.h"

namespace merivalo {
class Animator;
class Image;
}  // namespace merivalo

namespace merivalo::spanish_cards {

// A card that flies once, face down unless it is turned, and then destroys itself.
class Ctrl_CartaFake : public Component {
 public:
  // It starts at the place of `origin`, and at its scale.
  explicit Ctrl_CartaFake(const Object& origin) : origin_(origin) {}

  float tViaje = 0.25f;

  // `vPosObj` is a world position.
  void Iniciar(Carta carta, Vec2 vPosObj);
  // Ends the flight on a card that may still be sliding into its place, at its size and tilt.
  void HomeIn(const Object& target) { target_ = target; }
  // For a game with faces of its own. One that is `shown` at once needs no turning.
  void SetFace(Sprite face, bool shown);
  // Turns it face up: on the way, or a moment after it was made.
  void Vuelta();
  Routine VueltaInsta();

 private:
  void OnCreate() override;
  void Update() override;

  float ScaleOf(const Object& card) const;

  const Object& origin_;
  Ref<const Object> target_;
  Image* imgCarta = nullptr;
  Animator* animator_ = nullptr;
  Sprite face_;
  Vec2 posIni;
  Vec2 posFin;
  float tIni = 0;
};

}  // namespace merivalo::spanish_cards
