#pragma once

#include "engine/core/component.h"
#include "games/dominoes/rules.h"

namespace merivalo {
class CanvasGroup;
class PointerArea;
}  // namespace merivalo

namespace merivalo::dominoes {

class DO_Game;
class TileFace;

// A tile of the player's hand, or a face-up copy of one of the computer's. A press lifts an
// enlarged copy of it; a release within `clickTime` is a tap, a later one a drop.
class DO_MyPiece : public Component {
 public:
  enum class DO_State { NONE, PRESSED, DRAGGING };
  static constexpr float clickTime = 0.1f;

  // A copy has no game and takes no input.
  explicit DO_MyPiece(DO_Game* game, Tile values) : game_(game), values_(values) {}

  Tile Values() const { return values_; }
  DO_State State() const { return state_; }
  bool Enabled() const { return enabled_; }
  void ReInitialize(Tile values);
  void SetInteractable(bool interactable);
  // Half opacity and no input when it does not fit.
  void SetEnabled(bool enabled);
  void Hide();
  void Show();
  void SetTheme(int index);

  void PointerDown();
  void PointerUp();
  // A pause or a new round takes the lifted copy back at once.
  void StartReturning();

 private:
  void OnCreate() override;
  void Update() override;

  void StartDragging();
  void ClickOnPiece();
  void PieceReleased();

  DO_Game* game_;
  Tile values_;
  DO_State state_ = DO_State::NONE;
  float pointerDownStartTime = 0;
  bool enabled_ = true;
  TileFace* face_ = nullptr;
  CanvasGroup* CG = nullptr;
  PointerArea* area_ = nullptr;
  Object* noPieceObj = nullptr;
};

// The lifted copy: it rises above the finger and grows while it is carried, and shrinks back
// while it returns.
class DO_DraggingPiece : public Component {
 public:
  DO_DraggingPiece(DO_Game& game, float hand_scale) : game_(game), hand_scale_(hand_scale) {}

  void SetDragging(bool lifted, bool placing);

 private:
  void Update() override;

  DO_Game& game_;
  float hand_scale_;
  Vec2 targetLocalPos;
  float targetLocalScale = 1;
  bool placingInBoard = false;
};

// Carries the lifted copy: after the finger, back to the hand, or onto its place on the table.
class DO_DraggingPieceTransform : public Component {
 public:
  enum class DO_DraggingPieceState { NONE, DRAGGING, RETURNING, PLACING_IN_BOARD };
  static constexpr float repositionSpeed = 0.7f;

  explicit DO_DraggingPieceTransform(DO_Game& game) : game_(game) {}

  DO_DraggingPieceState State() const { return state_; }
  Object* Copy() const { return copy_.Get(); }
  DO_MyPiece* Piece() const { return myPiece_.Get(); }

  void StartDragging(DO_MyPiece& piece, Object& copy);
  void SetTarget(Vec2 local) { targetPosition = local; }
  void SetReturning(Vec2 world);
  void SetPlacing(Object& target);
  // Drops whatever it carries: for a new round.
  void Clear();

 private:
  void Update() override;
  void Returned();

  DO_Game& game_;
  DO_DraggingPieceState state_ = DO_DraggingPieceState::NONE;
  Ref<DO_MyPiece> myPiece_;
  Ref<Object> copy_;
  Vec2 targetPosition;
  float returnedThreshold = 0;
};

}  // namespace merivalo::dominoes
