#pragma once

#include "engine/core/component.h"
#include "games/dominoes/rules.h"

namespace merivalo {
class CanvasGroup;
class Draggable;
}  // namespace merivalo

namespace merivalo::dominoes {

class DO_Game;
class TileFace;

// A tile of the player's hand, or a face-up copy of one of the computer's. A press lifts it,
// enlarged, above the finger; a release within `clickTime` is a tap, a later one a drop.
class DO_MyPiece : public Component {
 public:
  static constexpr float clickTime = 0.1f;

  // A copy has no game and takes no input.
  explicit DO_MyPiece(DO_Game* game, Tile values) : game_(game), values_(values) {}

  Tile Values() const { return values_; }
  bool Enabled() const { return enabled_; }
  // Lifted, or on its way back to the hand.
  bool Away() const;
  bool Carried() const;
  void ReInitialize(Tile values);
  void SetInteractable(bool interactable);
  // Half opacity and no input when it does not fit.
  void SetEnabled(bool enabled);
  void SetTheme(int index);

  // A pause or a new round sends a lifted tile back at once.
  void StartReturning();

 private:
  void OnCreate() override;
  void LateUpdate() override;

  void Lifted();
  void ClickOnPiece();
  void PieceReleased();
  void Returned();

  DO_Game* game_;
  Tile values_;
  bool enabled_ = true;
  TileFace* face_ = nullptr;
  CanvasGroup* CG = nullptr;
  Draggable* drag_ = nullptr;
};

}  // namespace merivalo::dominoes
