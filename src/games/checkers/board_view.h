#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "games/checkers/rules.h"
#include "shell/kit/cell_board.h"

namespace merivalo::checkers {

Sprite SpriteOf(Side side, bool king = false);

// The board and its pieces, with the marks of a selection: the selected piece, where it may go,
// the pieces it may take, or a sign that the selected piece cannot act. It decides nothing.
class BoardView : public Component {
 public:
  // The squares are square: the frame's lip lies below them.
  static constexpr Vec2 kSize{344, 350};

  Event<Cell> OnSquareTapped;

  // The middle of a square in the view's own space.
  static Vec2 CenterOf(Cell cell);

  // Without animation.
  void Show(const Board& board);
  // Slides the piece there, takes the captured one off and crowns a new king.
  void Play(Move move, const MoveResult& result);

  // The selected square and its targets; captures get rings.
  void MarkSelection(std::optional<Cell> selected, std::vector<Cell> targets, bool captures);
  // The pieces that the side to move may take.
  void MarkThreatened(const std::vector<Cell>& pieces);
  // A selected piece that cannot act now.
  void MarkBlocked(std::optional<Cell> piece);
  void ClearMarks();

  const CellMarks& Marks() const { return cells_->Marks(); }
  bool Threatened(Cell cell) const;
  std::optional<Cell> Blocked() const { return blocked_; }
  Vec2 WorldCenterOf(Cell cell) const { return cells_->WorldCenterOf(cell); }
  // The piece standing there, if any.
  Object* PieceAt(Cell cell) const { return pieces_.Get(cell, nullptr); }

 private:
  void OnCreate() override;
  Object& MakePiece(Cell cell, Piece piece);

  CellBoard* cells_ = nullptr;
  Object* layer_ = nullptr;
  Object* blocked_mark_ = nullptr;
  Grid<Object*> pieces_{kBoard, nullptr};
  // What the pieces show, which may run ahead of the rules during a slide.
  Board shown_{kBoard};
  std::optional<Cell> blocked_;
};

}  // namespace merivalo::checkers
