#include "games/dominoes/hand.h"

#include "engine/core/time.h"
#include "engine/input/pointer_area.h"
#include "engine/render/shape.h"
#include "engine/ui/canvas_group.h"
#include "games/dominoes/controller.h"
#include "games/dominoes/opponent.h"
#include "games/dominoes/table_view.h"
#include "games/dominoes/tile_view.h"

namespace merivalo::dominoes {
namespace {

constexpr float kCopyEasing = 0.2f;
constexpr float kLiftHeight = 150;
constexpr float kReturnedShare = 0.2f;

float EaseBy(float fraction) { return Time::FrameFraction(fraction); }

float Squared(Vec2 v) { return v.x * v.x + v.y * v.y; }

}  // namespace

void DO_MyPiece::OnCreate() {
  noPieceObj = &object().Child("NoPiece").Stretch({8, 8, 8, 8});
  noPieceObj->Add<Shape>(kBlack.WithAlpha(0.2f), 14.f);
  noPieceObj->SetActive(false);
  face_ = &object().Add<TileFace>(values_);
  CG = &face_->Group();
  if (!game_) {
    CG->SetTouchable(false);
    return;
  }
  area_ = &object().Add<PointerArea>();
  area_->OnDown.Add(this, [this](const PointerEvent&) { PointerDown(); });
  area_->OnUp.Add(this, [this](const PointerEvent&) { PointerUp(); });
}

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

void DO_MyPiece::Hide() {
  face_->SetFaceShown(false);
  noPieceObj->SetActive(true);
  CG->SetTouchable(false);
}

void DO_MyPiece::Show() {
  face_->SetFaceShown(true);
  noPieceObj->SetActive(false);
  SetInteractable(true);
}

void DO_MyPiece::SetTheme(int index) { face_->SetTheme(index); }

void DO_MyPiece::PointerDown() {
  if (!game_ || !enabled_ || !game_->MayPress()) return;
  game_->SetInteractable(false);
  state_ = DO_State::PRESSED;
  pointerDownStartTime = Time::Now();
  StartDragging();
}

void DO_MyPiece::Update() {
  if (state_ == DO_State::PRESSED && Time::Now() - pointerDownStartTime >= clickTime) {
    state_ = DO_State::DRAGGING;
  }
}

void DO_MyPiece::StartDragging() {
  DO_DraggingPieceTransform& transform = game_->DraggingTransform();
  Object& container = transform.object();
  container.SetWorldPosition(object().WorldPosition());
  container.rotation = 0;
  const float hand_scale = object().Parent()->scale.x;
  Object& copy = container.Child("DraggingPiece");
  copy.Add<TileFace>(values_);
  copy.scale = {hand_scale, hand_scale};
  DO_DraggingPiece& lifted = copy.Add<DO_DraggingPiece>(*game_, hand_scale);
  transform.StartDragging(*this, copy);
  lifted.SetDragging(true, false);
  game_->StartLifted();
  Hide();
}

void DO_MyPiece::PointerUp() {
  if (!game_ || !game_->GameState()) return;
  switch (state_) {
    case DO_State::DRAGGING:
      state_ = DO_State::NONE;
      return PieceReleased();
    case DO_State::PRESSED:
      state_ = DO_State::NONE;
      return ClickOnPiece();
    case DO_State::NONE:
      return;
  }
}

void DO_MyPiece::ClickOnPiece() {
  const DO_Branch where = game_->Line().WherePlace(values_);
  if (where == DO_Branch::FIRST || where == DO_Branch::LEFT || where == DO_Branch::RIGHT) {
    return game_->LayFromHand(*this, where);
  }
  if (where == DO_Branch::BOTH && game_->Line().OnlyFirst()) {
    return game_->LayFromHand(*this, EitherEnd(Random()));
  }
  PieceReleased();
}

void DO_MyPiece::PieceReleased() {
  if (!game_->OverBoard()) return StartReturning();
  DO_Branch where = game_->Line().WherePlace(values_);
  if (where == DO_Branch::NONE) return StartReturning();
  if (where == DO_Branch::BOTH) {
    where = game_->NearerEnd(game_->DraggingTransform().object().WorldPosition());
  }
  game_->LayFromHand(*this, where);
}

void DO_MyPiece::StartReturning() {
  game_->StopDragging();
  game_->HideMarks();
  game_->DraggingTransform().SetReturning(object().WorldPosition());
  state_ = DO_State::NONE;
}

void DO_DraggingPiece::SetDragging(bool lifted, bool placing) {
  if (lifted) {
    targetLocalPos = {0, kMaxScale * kLiftHeight};
    targetLocalScale = kMaxScale;
  } else {
    targetLocalPos = {};
    targetLocalScale = hand_scale_;
  }
  placingInBoard = placing;
}

void DO_DraggingPiece::Update() {
  if (!game_.IsDragging() && placingInBoard) return;
  Object& copy = object();
  copy.position += (targetLocalPos - copy.position) * EaseBy(kCopyEasing);
  // Never above the top of the table.
  Object& area = game_.Table().Area();
  const float top = game_.Table().DraggingThresholdTop(copy.scale.x);
  const Vec2 local = area.WorldToLocal(copy.WorldPosition());
  if (local.y > top) {
    const Vec2 world = area.ToWorld()(Vec2{local.x, top});
    copy.SetWorldPosition(world);
  }
  const float scale = copy.scale.x + (targetLocalScale - copy.scale.x) * EaseBy(kCopyEasing);
  copy.scale = {scale, scale};
}

void DO_DraggingPieceTransform::StartDragging(DO_MyPiece& piece, Object& copy) {
  myPiece_ = &piece;
  copy_ = &copy;
  state_ = DO_DraggingPieceState::DRAGGING;
  targetPosition = object().LocalPosition();
}

void DO_DraggingPieceTransform::SetReturning(Vec2 world) {
  targetPosition = world;
  returnedThreshold = kReturnedShare * Squared(world - object().WorldPosition());
  if (copy_) copy_->Get<DO_DraggingPiece>()->SetDragging(false, false);
  state_ = DO_DraggingPieceState::RETURNING;
}

void DO_DraggingPieceTransform::SetPlacing(Object& /*target*/) {
  returnedThreshold = 0;
  if (copy_) copy_->Get<DO_DraggingPiece>()->SetDragging(false, true);
  state_ = DO_DraggingPieceState::PLACING_IN_BOARD;
}

void DO_DraggingPieceTransform::Clear() {
  if (copy_) copy_->Destroy();
  copy_ = {};
  myPiece_ = {};
  state_ = DO_DraggingPieceState::NONE;
}

void DO_DraggingPieceTransform::Update() {
  switch (state_) {
    case DO_DraggingPieceState::DRAGGING:
      object().SetLocalPosition(object().LocalPosition() +
                                (targetPosition - object().LocalPosition()) *
                                    EaseBy(repositionSpeed));
      break;
    case DO_DraggingPieceState::RETURNING: {
      const Vec2 at = object().WorldPosition();
      object().SetWorldPosition(at + (targetPosition - at) * EaseBy(repositionSpeed));
      // At or below, so that a tile that never left its place is back at once.
      if (Squared(targetPosition - object().WorldPosition()) <= returnedThreshold) {
        Returned();
      }
      break;
    }
    default:
      break;
  }
}

void DO_DraggingPieceTransform::Returned() {
  if (DO_MyPiece* piece = myPiece_.Get()) piece->Show();
  state_ = DO_DraggingPieceState::NONE;
  game_.SetInteractable(true);
  Clear();
}

}  // namespace merivalo::dominoes
