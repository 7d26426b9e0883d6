#pragma once

#include "games/spanish_cards/common/card_view.h"

namespace merivalo::spanish_cards {

// The measure of flights across the table, in dp.
inline constexpr float kTableUnit = 72;
// From a card's leaving the hand to its landing.
inline constexpr float kPlaySeconds = 0.15f;

// A card of Brisca, Tute or Escoba: it flies in from the stock, is played to the middle of the
// table and is swept off towards whoever takes it. Its game decides what a tap on it does.
class PlayingCard : public Ctrl_Carta {
 public:
  // It has been played: it lies on the table or is on its way there.
  bool centro = false;

  // Sets its content flying to a world position. Its object stays in the hand meanwhile.
  void MoverCentro(Vec2 vPos);
  // The height, in dp, at which that flight shows it.
  float PlayedHeight() const;
  void ReiniciarPos();
  // Ends the flight: from where it is seen, it joins the cards of `area`, face up.
  void LandOn(Object& area);
  void SweepTowards(int player);

 protected:
  void OnCreate() override;

 private:
  static constexpr float velMov = 20 * kTableUnit;

  void Update() override;
  void Tapped() override;
  void Arriving() override { FlyInFromStock(); }

  bool moviendo = false;
  Vec2 vPosObj;
};

}  // namespace merivalo::spanish_cards
