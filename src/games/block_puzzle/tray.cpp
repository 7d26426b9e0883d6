/*
 * Deals pieces into the tray, slides them to their places and passes their drags on to Game.
 * FillPieces tops the list up and hands over to RepositionPieces, which marks the pieces that fit,
 * starts the slides and locks play until a slide arrives. A change of the tray's size takes
 * another path: Update only moves the targets, so a slide under way carries on. The order of
 * pieceList_ is the order of the places in the tray.
 */
#include "games/block_puzzle/tray.h"

#include "engine/input/pointer_area.h"
#include "games/block_puzzle/board.h"
#include "games/block_puzzle/controller.h"
#include "games/block_puzzle/drag.h"
#include "games/block_puzzle/game_manager.h"
#include "games/block_puzzle/resizers.h"
#include "shell/kit/drag_drop.h"

namespace merivalo::block_puzzle {
namespace {

constexpr float kUnplaceableOpacity = 0.3f;
constexpr float kOutlineOpacity = 0.7f;

}  // namespace

void DraggablePiece::OnCreate() {
  PieceView::OnCreate();
  Object& grip = object().Child("Grip");
  grip_ = &grip.Add<PointerArea>();
  // The grip carries the lifted copy, which hangs one square above the finger.
  drag_ = &grip.Add<Draggable>();
  drag_->lift_on_press = drag_->hold_at_finger = true;
  drag_->return_seconds = DraggingPieceContainer::returnDuration;
  drag_->OnLifted.Add(this, [this](Draggable&) { Game::Instance->PickUp(*this); });
  drag_->OnDropped.Add(this, [this](Draggable& drag, DropTarget&) {
    // The grip goes home before Release is called, so whatever Release does to this piece starts
    // with the grip in its place.
    drag.object().SetWorldPosition(drag.HomePosition());
    Game::Instance->Release(*this);
  });
  drag_->OnHeadingHome.Add(this, [](Draggable&) { Game::Instance->SendBack(); });
  drag_->OnReturned.Add(this, [](Draggable&) { Game::Instance->Returned(); });
}

void DraggablePiece::SetPlaceable(bool canBePlaced) {
  // The answer is kept apart from the grip's switch because a slide turns the grip off and needs
  // to know what to restore on arrival.
  canBePlaced_ = grip_->interactable = canBePlaced;
  SetAlpha(canBePlaced ? 1 : kUnplaceableOpacity);
}

void DraggablePiece::SetDragging(bool dragging) {
  hollow_ = dragging;
  SetAlpha(dragging ? kOutlineOpacity : 1);
}

void DraggablePiece::StartReposition(TargetInfo target, Ease curve, float duration) {
  targetInfo_ = target;
  // Without this, two tweens would pull the piece toward different places. The new slide starts
  // from wherever the old one left it.
  slide_.Kill();
  slide_ = CR_Reposition(duration).Eased(curve);
}

Tween DraggablePiece::CR_Reposition(float duration) {
  grip_->interactable = false;
  // The start is copied once, but targetInfo_ is read again at each step, so SetTarget can bend a
  // running slide. From x = 0 toward 100 the piece is at 50 when t is 0.5; with the target moved
  // to 200, the same t gives 100.
  const auto step = [this, from = object().position, size = BlockSize()](float t) {
    Place(Lerp(from, {targetInfo_.xPosition_, 0}, t), Lerp(size, targetInfo_.blockSize_, t));
  };
  const auto arrive = [this] {
    grip_->interactable = canBePlaced_;
    // After the end of the match the arriving pieces must not unlock play again.
    if (!Game::Instance->MatchEnded()) Game::Instance->SetInteractable(true);
  };
  return tween::Progress(*this, duration, step).OnComplete({this, arrive});
}

void DraggablePiece::SetTarget(TargetInfo target) {
  targetInfo_ = target;
  // During a slide the stored target is enough, since the next step reads it; placing the piece
  // here would make it jump.
  if (!slide_.Active()) Place({target.xPosition_, 0}, target.blockSize_);
}

// The grip takes the tray's height and half of each gap, so that a small piece is easy to catch.
void DraggablePiece::Place(Vec2 position, float blockSize) {
  SetBlockSize(blockSize);
  object().At(position);
  grip_->object().Sized(object().Size().x + blockSize, object().Parent()->Size().y);
}

void DraggablePieceManager::FillPiecesWithDelay(float delay, bool ensurePlaceable) {
  Invoke(Seconds(delay), [this, ensurePlaceable] { FillPieces(ensurePlaceable); });
}

void DraggablePieceManager::FillPieces(bool ensurePlaceable) {
  // With one of three pieces gone, one is dealt. A full tray returns here, without new slides or a
  // new check for the end.
  const int missing = kTraySize - static_cast<int>(pieceList_.size());
  if (missing <= 0) return;
  for (const Piece& piece : DealPieces(GameManager::Instance->pieces_, missing, ensurePlaceable,
                                       board_.Blocks(), Random())) {
    Object& added = object().Child("Piece");
    // The slide takes its start from this position, so it has to be set before RepositionPieces
    // runs.
    added.SetWorldPosition(pieceSpawnPos_.WorldPosition());
    pieceList_.push_back(&added.Add<DraggablePiece>(piece, boardResizer.blockSize));
  }
  // Pieces that stayed may have moved up a place, so all are numbered again. The loop counts on
  // DealPieces having returned as many pieces as were missing.
  for (int i = 0; i < kTraySize; ++i) pieceList_[i]->draggableIndex_ = i;
  RepositionPieces();
}

void DraggablePieceManager::DestroyAndRefill(int indexToDestroy) {
  // Only a full tray loses a piece; a shorter one is just refilled. Removing index 1 from A, B, C
  // leaves A, C, and the new piece becomes the last.
  if (pieceList_.size() == kTraySize) {
    pieceList_[indexToDestroy]->object().DestroyAtOnce();
    pieceList_.erase(pieceList_.begin() + indexToDestroy);
  }
  FillPieces(false);
}

void DraggablePieceManager::DestroyAllPieces() {
  // The list is emptied before the first piece is destroyed, so it never holds a pointer to a
  // destroyed one.
  for (DraggablePiece* piece : std::exchange(pieceList_, {})) piece->object().DestroyAtOnce();
}

void DraggablePieceManager::RepositionPieces() {
  const Grid taken = board_.Blocks();
  const std::vector<TargetInfo> targets = Targets();
  for (size_t i = 0; i < targets.size(); ++i) {
    DraggablePiece& piece = *pieceList_[i];
    // This must come before StartReposition: SetPlaceable may turn the grip on, and the slide
    // turns it off until the piece arrives.
    piece.SetPlaceable(CanBePLaced(taken, piece.Info().GetSquares()).has_value());
    piece.StartReposition(targets[i], repositionCurve, repositionDuration);
  }
  Game& game = *Game::Instance;
  // none_of also holds for an empty list, so the tray has to be filled before this is called.
  if (std::ranges::none_of(pieceList_, &DraggablePiece::Placeable)) {
    game.GameOver(GameOverMode::NO_MORE_MOVES);
  }
  game.SetLightning();
  game.SetInteractable(false);
}

// The window may be resized in the middle of a match.
void DraggablePieceManager::Update() {
  // The exchange stores the new size while comparing the old one, so one change is laid out once.
  if (std::exchange(laid_out_for_, object().Size()) == object().Size()) return;
  const std::vector<TargetInfo> targets = Targets();
  for (size_t i = 0; i < targets.size(); ++i) pieceList_[i]->SetTarget(targets[i]);
}

std::vector<TargetInfo> DraggablePieceManager::Targets() const {
  if (pieceList_.empty()) return {};
  std::vector<Version> shapes;
  for (const DraggablePiece* piece : pieceList_) shapes.push_back(piece->Info().GetSquares());
  return LayOutTray(shapes, object().Size(), boardResizer.blockSize,
                    GameManager::Instance->adaptiveFooterPieces_);
}

}  // namespace merivalo::block_puzzle
