#include "games/dominoes/hand.h"

#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "games/dominoes/controller.h"
#include "games/dominoes/opponent.h"
#include "games/dominoes/table_view.h"
#include "games/dominoes/tile_view.h"
#include "shell/kit/drag_drop.h"

namespace merivalo::dominoes {
namespace {

// How high above the finger a lifted tile hangs, in units of its scale.
constexpr float kLiftHeight = 150;
constexpr float kReturnSeconds = 0.2f;

}  // namespace

void DO_MyPiece::OnCreate() {
  face_ = &object().Add<TileFace>(values_);
  CG = &face_->Group();
  if (!game_) {
    CG->SetTouchable(false);
    return;
  }
  drag_ = &object().Add<Draggable>();
  drag_->lift_on_press = true;
  drag_->tap_seconds = clickTime;
  drag_->return_seconds = kReturnSeconds;
  drag_->lift_offset = {0, kMaxScale * kLiftHeight};
  drag_->SetConfinement(this, [this](Vec2 at) { return game_->Confine(at, kMaxScale); });
  drag_->OnLifted.Add(this, [this](Draggable&) { Lifted(); });
  drag_->OnTapped.Add(this, [this](Draggable&) { ClickOnPiece(); });
  drag_->OnDropped.Add(this, [this](Draggable&, DropTarget&) { PieceReleased(); });
  drag_->OnReturned.Add(this, [this](Draggable&) { Returned(); });
}

bool DO_MyPiece::Away() const { return drag_ && drag_->Away(); }

bool DO_MyPiece::Carried() const { return drag_ && drag_->Carried(); }

void DO_MyPiece::ReInitialize(Tile values) {
  values_ = values;
  face_->Initialize(values);
}

void DO_MyPiece::SetInteractable(bool interactable) { CG->SetTouchable(interactable && game_); }

void DO_MyPiece::SetEnabled(bool enabled) {
  enabled_ = enabled;
  CG->alpha = enabled ? 1 : 0.5f;
  SetInteractable(enabled);
}

void DO_MyPiece::SetTheme(int index) { face_->SetTheme(index); }

// After the frame's routines and tweens, so that the next press sees how this frame left the game.
void DO_MyPiece::LateUpdate() {
  // Disabled tiles, and any tile out of the player's turn, take no press.
  if (drag_) drag_->draggable = enabled_ && game_->MayPress();
}

// It grows to the largest scale of the table's tiles, whatever the hand's scale.
void DO_MyPiece::Lifted() {
  const float lifted = kMaxScale / object().Parent()->scale.x;
  object().scale = {lifted, lifted};
  game_->StartLifted(*this);
}

void DO_MyPiece::ClickOnPiece() {
  const DO_Branch where = game_->Line().WherePlace(values_);
  if (where == DO_Branch::FIRST || where == DO_Branch::LEFT || where == DO_Branch::RIGHT) {
    return game_->LayFromHand(*this, where);
  }
  // Beside a lone first tile either end makes the same line; on a longer one the player drags the
  // tile to the end that they want, and a tap only sends it home.
  if (where == DO_Branch::BOTH && game_->Line().OnlyFirst()) {
    return game_->LayFromHand(*this, EitherEnd(Random()));
  }
  PieceReleased();
}

// Over the table it goes to the end it fits, or to the nearer one when it fits both.
void DO_MyPiece::PieceReleased() {
  DO_Branch where = game_->Line().WherePlace(values_);
  if (!game_->OverBoard() || where == DO_Branch::NONE) return StartReturning();
  // The finger decides, not the tile that hangs above it.
  if (where == DO_Branch::BOTH) where = game_->NearerEnd(Pointer().position);
  // It flies from the size it was carried at.
  game_->LayFromHand(*this, where, kMaxScale);
}

void DO_MyPiece::StartReturning() {
  game_->StopDragging();
  if (drag_->Carried()) {
    drag_->Cancel();
  } else {
    drag_->SendHome();
  }
}

void DO_MyPiece::Returned() {
  game_->StopDragging();
  game_->SetInteractable(true);
}

}  // namespace merivalo::dominoes
