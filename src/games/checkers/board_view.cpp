/*
 * Draws the checkers board and animates its pieces. `Show` rebuilds every piece from a board,
 * while `Play` carries a single move over to the pieces already there. Both keep two records by
 * cell in step: `pieces_` holds the objects and `shown_` what they stand for. Taps come in through
 * the `CellBoard`, which also draws the selection and targets; threat and blocked marks are
 * objects of this view.
 */
#include "games/checkers/board_view.h"

#include "engine/anim/particles.h"
#include "engine/anim/tween.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "shell/kit/slab.h"
#include "shell/kit/theme.h"

namespace merivalo::checkers {
namespace {

constexpr float kFrame = 8;
constexpr float kLip = 6;
constexpr float kPieceShare = 0.86f;
constexpr float kSlideSeconds = 0.22f;
constexpr float kCrownSeconds = 0.3f;
constexpr float kTakenSeconds = 0.2f;

const CellBoardLook kLook{.selected = theme::kGold,
                          .highlighted = Color::Hex(0x45B4FF, 0.35f),
                          .target = Color::Hex(0xFFF8EC, 0.7f),
                          .capture = theme::kCoral};

Color BurstOf(Side side) { return side == Side::Human ? theme::kGold : theme::kCoral; }

}  // namespace

Sprite SpriteOf(Side side, bool king) {
  if (side == Side::None) return {};
  if (side == Side::Human) return king ? "checkers/gold_king" : "checkers/gold";
  return king ? "checkers/coral_king" : "checkers/coral";
}

// The lip takes 6 units from one edge of the squares only, which shifts their middle by half of
// that, 3.
Vec2 BoardView::CenterOf(Cell cell) {
  const float pitch = (kSize.x - 2 * kFrame) / static_cast<float>(kBoard.columns);
  return kBoard.CenterOf(cell, pitch) + Vec2{0, kLip / 2};
}

void BoardView::OnCreate() {
  object().Sized(kSize).Add<Slab>(theme::kPanel, 18.f, kLip);
  // The picture, the pieces and the cells share these insets, so that a centre given by `cells_`
  // is also right for a piece in `layer_`.
  const Insets squares{kFrame, kFrame, kFrame + kLip, kFrame};
  object().Child("Squares").Stretch(squares).Add<Image>("checkers/board");
  layer_ = &object().Child("Pieces").Stretch(squares);
  cells_ = &object().Child("Cells").Stretch(squares).Add<CellBoard>(kBoard, kLook);
  cells_->OnCellTapped.Add(this, [this](Cell cell) { OnSquareTapped(cell); });

  const float side = cells_->Pitch().x * 0.5f;
  blocked_mark_ = &layer_->Child("Blocked").Sized(side, side).Inactive();
  blocked_mark_->Add<Shape>(theme::kCoral, side / 2);
  blocked_mark_->Child("Cross").Stretch(Insets::All(side * 0.2f)).Add<Image>("icons/close");
}

Object& BoardView::MakePiece(Cell cell, Piece piece) {
  const float side = cells_->Pitch().x * kPieceShare;
  Object& made = layer_->Child("Piece").At(cells_->CenterOf(cell)).Sized(side, side);
  made.Add<Image>(SpriteOf(piece.side, piece.king));
  // A child of the piece, so the mark travels with it. `MarkThreatened` and `Threatened` find it
  // by this name, so each piece must have one.
  made.Child("Threat").Stretch(Insets::All(-2)).Inactive().Add<Image>("checkers/threat");
  pieces_[cell] = &made;
  shown_[cell] = piece;
  return made;
}

void BoardView::Show(const Board& board) {
  // Taken by reference, so that clearing the pointer empties the slot itself and no destroyed
  // piece stays in the map.
  for (Object*& piece : pieces_.Values()) {
    if (piece) piece->Destroy();
    piece = nullptr;
  }
  for (const Cell cell : kBoard.Cells()) {
    shown_[cell] = {};
    if (!board.Get(cell, {}).Empty()) MakePiece(cell, board[cell]);
  }
  ClearMarks();
}

// The records change at once and only the pictures lag behind, so a lookup during the slide
// already finds the piece on its new cell. A move from an empty cell does nothing.
void BoardView::Play(Move move, const MoveResult& result) {
  Object* moving = std::exchange(pieces_[move.from], nullptr);
  if (!moving) return;
  pieces_[move.to] = moving;
  shown_[move.to] = std::exchange(shown_[move.from], {});
  moving->BringToFront();
  tween::Move(*moving, cells_->CenterOf(move.to), kSlideSeconds).Eased(Ease::OutCubic);
  if (result.captured) {
    // The taken piece leaves the map now, but its object lives on until the pop-out ends, which
    // starts 0.11 seconds in, halfway through the slide.
    if (Object* taken = std::exchange(pieces_[*result.captured], nullptr)) {
      const Side side = std::exchange(shown_[*result.captured], {}).side;
      Particles::PlayOnce(*layer_, taken->position, ParticleStyle::Burst(BurstOf(side)));
      tween::PopOut(*taken, kTakenSeconds)
          .Delay(kSlideSeconds / 2)
          .OnComplete({taken, &Object::Destroy});
    }
  }
  if (result.crowned) {
    // The king's picture appears at once; the punch waits until the slide is over.
    shown_[move.to].king = true;
    moving->Get<Image>()->sprite = SpriteOf(shown_[move.to].side, true);
    tween::PunchScale(*moving, 0.25f, kCrownSeconds).Delay(kSlideSeconds);
  }
}

void BoardView::MarkSelection(std::optional<Cell> selected, std::vector<Cell> targets,
                              bool captures) {
  CellMarks marks{.selected = selected, .targets = std::move(targets)};
  // Copied from `marks`, since `targets` has already been moved from.
  if (captures) marks.captures = marks.targets;
  cells_->Mark(std::move(marks));
}

// Sets the mark on every piece, off as well as on, so an empty list clears them all. Listed cells
// without a piece are passed over.
void BoardView::MarkThreatened(const std::vector<Cell>& pieces) {
  for (const Cell cell : kBoard.Cells()) {
    if (Object* piece = pieces_[cell]) {
      piece->Find("Threat")->SetActive(std::ranges::find(pieces, cell) != pieces.end());
    }
  }
}

bool BoardView::Threatened(Cell cell) const {
  const Object* piece = PieceAt(cell);
  return piece && piece->Find("Threat")->ActiveSelf();
}

void BoardView::MarkBlocked(std::optional<Cell> piece) {
  blocked_ = piece;
  blocked_mark_->SetActive(piece.has_value());
  if (!piece) return;
  blocked_mark_->At(cells_->CenterOf(*piece) + cells_->Pitch() * 0.3f);
  // The mark shares its layer with the pieces, and `Play` brings a moving piece to the front, so
  // it has to be raised each time.
  blocked_mark_->BringToFront();
  // Ends a punch still running from an earlier call, so that two don't drive the scale together.
  tween::KillAll(*blocked_mark_);
  tween::PunchScale(*blocked_mark_, 0.3f, 0.25f);
}

void BoardView::ClearMarks() {
  cells_->ClearMarks();
  MarkThreatened({});
  MarkBlocked(std::nullopt);
}

}  // namespace merivalo::checkers
