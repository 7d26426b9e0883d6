/*
 * Draws the chess position and its changes: squares, check and stuck marks, pieces, and a row of
 * capture counters for each side. The game calls Show to build the pieces anew, and ShowMove, once
 * the board has changed, to animate one move. Both rely on pieces_, indexed by the board's own
 * piece numbers: an entry is the object on the board, or null once that piece is gone. ShowMove
 * does not touch the counts; the game sets them through CapturedRow.
 */
#include "games/chess/board_view.h"

#include <string>

#include "engine/anim/tween.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/render/painter.h"
#include "engine/render/shape.h"
#include "shell/kit/slab.h"

namespace merivalo::chess {
namespace {

constexpr float kLip = 6;
constexpr float kFrame = 6;
constexpr float kSlideSeconds = 0.2f;
constexpr float kFlightSeconds = 0.3f;
constexpr float kPieceShare = 0.94f;

constexpr merivalo::Color kLightSquare = merivalo::Color::Hex(0xEDE6FF);
constexpr merivalo::Color kDarkSquare = merivalo::Color::Hex(0x8E7EDB);
constexpr merivalo::Color kCheck = merivalo::Color::Hex(0xFF6B6B, 0.85f);
constexpr merivalo::Color kStuck = merivalo::Color::Hex(0xFF3B3B, 0.6f);
constexpr merivalo::Color kSilhouette = merivalo::Color::Hex(0xFFFFFF, 0.22f);

// The display order of the counters: the smallest pieces first.
constexpr std::array<Ficha, kKinds> kCounterOrder{Ficha::peon,  Ficha::caballo, Ficha::alfil,
                                                  Ficha::torre, Ficha::reina,   Ficha::rey};

const char* NameOf(Ficha ficha) {
  switch (ficha) {
    case Ficha::peon:
      return "pawn";
    case Ficha::caballo:
      return "knight";
    case Ficha::torre:
      return "rook";
    case Ficha::alfil:
      return "bishop";
    case Ficha::reina:
      return "queen";
    case Ficha::rey:
      return "king";
  }
  return "pawn";
}

// The 64 squares in one graphic.
class Checkers : public Graphic {
 public:
  void Draw(Painter& painter) const override {
    const Rect rect = object().LocalRect();
    const Vec2 pitch = rect.Size() / static_cast<float>(tam);
    for (const Cell cell : kBoard.Cells()) {
      // y grows upwards while rows count downwards, so the lower edge of a row lies row + 1
      // pitches below the top. In a square 320 wide the pitch is 40, and row 7 starts at max.y -
      // 320, the bottom edge.
      const Vec2 corner{rect.min.x + pitch.x * static_cast<float>(cell.column),
                        rect.max.y - pitch.y * static_cast<float>(cell.row + 1)};
      const bool light = (cell.column + cell.row) % 2 == 0;
      painter.FillRect({corner, corner + pitch}, 0, light ? kLightSquare : kDarkSquare);
    }
  }
};

}  // namespace

Sprite SpriteOf(Ficha ficha, Color color) {
  return "chess/" + std::string(color == Color::blanco ? "white_" : "black_") + NameOf(ficha);
}

void CapturedRow::OnCreate() {
  const float pitch = BoardView::kBoardSide / kKinds;
  for (int place = 0; place < kKinds; ++place) {
    // The arrays are indexed by kind, not by place, so that the other methods can go straight from
    // a Ficha to its slot; the place decides just the position in the row.
    const int kind = static_cast<int>(kCounterOrder[place]);
    Object& slot = object()
                       .Child("Counter")
                       .Anchor(anchor::kLeft)
                       .At(pitch * (static_cast<float>(place) + 0.5f) - 12, 0)
                       .Sized(kHeight, kHeight);
    slots_[kind] = &slot;
    pictures_[kind] = &slot.Add<Image>(SpriteOf(kCounterOrder[place], color_), kSilhouette);
    // Large enough to stay readable where the board is shown smaller, on the shortest canvas.
    Object& badge = slot.Child("Badge").At(20, -7).Sized(26, 24).Inactive();
    badge.Add<Shape>(theme::kGold, Shape::kRound);
    numbers_[kind] = &badge.Child("Count").Stretch().Add<Label>("", theme::Bold(16, theme::kInk));
    badges_[kind] = &badge;
  }
}

void CapturedRow::SetCont(Ficha kind, int count) {
  counts_[static_cast<int>(kind)] = count;
  Refresh(kind);
}

void CapturedRow::AddCont(Ficha kind) {
  ++counts_[static_cast<int>(kind)];
  Refresh(kind);
  // Refresh has to come first: it switches the badge on when the count goes from 0 to 1.
  tween::PopIn(*badges_[static_cast<int>(kind)], 0.25f);
}

// Brings the badge, number and picture of one kind in line with counts_, so it has to follow each
// change there. Zero or less is shown as none.
void CapturedRow::Refresh(Ficha kind) {
  const int index = static_cast<int>(kind);
  const int count = counts_[index];
  badges_[index]->SetActive(count > 0);
  numbers_[index]->SetText(count > 0 ? std::to_string(count) : "");
  // A silhouette is the white piece, faint: it shows on the dark backdrop for either side.
  pictures_[index]->sprite = SpriteOf(kind, count > 0 ? color_ : Color::blanco);
  pictures_[index]->color = count > 0 ? kWhite : kSilhouette;
}

Vec2 CapturedRow::WorldPositionOf(Ficha kind) const {
  return slots_[static_cast<int>(kind)]->WorldPosition();
}

void BoardView::OnCreate() {
  object().Sized(kSize);
  const float row = CapturedRow::kHeight;
  taken_by_computer_ =
      &object().Child("TakenByComputer").DockTop(row).Add<CapturedRow>(Color::blanco);
  taken_by_human_ = &object().Child("TakenByHuman").DockBottom(row).Add<CapturedRow>(Color::negro);

  board_ = &object().Child("Board").Sized(kBoardSide, kBoardSide);
  board_->Add<Slab>(theme::kIndigo, 14.f, kLip);
  Object& grid = board_->Child("Squares").Stretch(Insets::Sides(kFrame)).At(0, kLip / 2);
  grid.Add<Checkers>();
  cells_ = &grid.Add<CellBoard>(kBoard);
  check_ = &grid.Child("Check").Inactive();
  check_->Add<Shape>(kCheck, 6.f);
  stuck_ = &grid.Child("Stuck").Inactive();
  stuck_->Add<Shape>(kStuck, 0.f);
  pieces_layer_ = &grid.Child("Pieces");
}

Object& BoardView::MakePiece(int piece, const Piece& values) {
  const float side = cells_->Pitch().x * kPieceShare;
  Object& made = pieces_layer_->Child("Piece").At(cells_->CenterOf(values.at)).Sized(side, side);
  made.Add<Image>(SpriteOf(values.ficha, values.color));
  pieces_[piece] = &made;
  return made;
}

// Clears pieces_ together with the objects it points to, or the entries would dangle. Pieces that
// PiecesOf leaves out keep a null entry. One still flying to its counter has left the pieces
// layer, so it is not destroyed here and finishes its flight.
void BoardView::Show(const Board& board) {
  pieces_layer_->DestroyChildren();
  pieces_.fill(nullptr);
  for (const int player : {kHuman, kComputer}) {
    for (const int piece : board.PiecesOf(player)) MakePiece(piece, board[piece]);
  }
}

// The move is already made on `board`, but the taken piece's record can still be read there. The
// loop serves the moving piece and the rook that goes with it in castling; a negative number
// stands for no rook.
void BoardView::ShowMove(const Board& board, const MoveDone& move) {
  if (move.taken >= 0 && pieces_[move.taken]) FlyToCounter(move.taken, board[move.taken]);
  for (const auto& [piece, to] : {std::pair{move.piece, move.to}, {move.rook, move.rook_to}}) {
    if (piece < 0 || !pieces_[piece]) continue;
    pieces_[piece]->BringToFront();
    tween::Move(*pieces_[piece], cells_->CenterOf(to), kSlideSeconds).Eased(Ease::OutCubic);
  }
}

void BoardView::FlyToCounter(int piece, const Piece& taken) {
  Object* flying = pieces_[piece];
  // From here on ShowMove, ShowKind and PieceObject no longer find the object; the end of its
  // flight destroys it.
  pieces_[piece] = nullptr;
  const CapturedRow& counter = taken.numJugador == kHuman ? *taken_by_computer_ : *taken_by_human_;
  // The new parent may have another origin, so the world position is saved before the change and
  // put back after it.
  const Vec2 from = flying->WorldPosition();
  flying->SetParent(object());
  flying->SetWorldPosition(from);
  flying->BringToFront();
  tween::MoveInWorld(*flying, counter.WorldPositionOf(taken.ficha), kFlightSeconds)
      .Eased(Ease::Linear)
      .OnComplete({this, [flying] { flying->Destroy(); }});
  tween::Scale(*flying, 0.7f, kFlightSeconds);
}

void BoardView::ShowKind(int piece, Ficha ficha, Color color) {
  if (!pieces_[piece]) return;
  pieces_[piece]->Get<Image>()->sprite = SpriteOf(ficha, color);
  tween::PopIn(*pieces_[piece], 0.25f);
}

void BoardView::ShowCheck(std::optional<Cell> king) {
  check_->SetActive(king.has_value());
  if (!king) return;
  // At 0.96 of the pitch, the mark leaves 2 percent of the square free on each side.
  check_->At(cells_->CenterOf(*king)).Sized(cells_->Pitch() * 0.96f);
}

void BoardView::ShowStuck(std::optional<Cell> square) {
  stuck_->SetActive(square.has_value());
  if (square) stuck_->At(cells_->CenterOf(*square)).Sized(cells_->Pitch());
}

}  // namespace merivalo::chess
