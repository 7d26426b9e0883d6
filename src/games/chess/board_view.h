#pragma once

#include <array>
#include <optional>

#include "engine/render/sprite.h"
#include "games/chess/rules.h"
#include "shell/kit/cell_board.h"

namespace merivalo {
class Label;
class Image;
}  // namespace merivalo

namespace merivalo::chess {

Sprite SpriteOf(Ficha ficha, Color color);

// One side's captured pieces, one counter for each kind: a grey silhouette while there are none,
// else the piece in its colour with the count on a badge.
class CapturedRow : public Component {
 public:
  static constexpr float kHeight = 34;

  explicit CapturedRow(Color color) : color_(color) {}

  void SetCont(Ficha kind, int count);
  void AddCont(Ficha kind);
  int Count(Ficha kind) const { return counts_[static_cast<int>(kind)]; }
  // Where a taken piece flies to, in the world.
  Vec2 WorldPositionOf(Ficha kind) const;

 private:
  void OnCreate() override;
  void Refresh(Ficha kind);

  Color color_;
  std::array<int, kKinds> counts_{};
  std::array<Object*, kKinds> slots_{};
  std::array<Image*, kKinds> pictures_{};
  std::array<Object*, kKinds> badges_{};
  std::array<Label*, kKinds> numbers_{};
};

// The board with its squares, marks and pieces, and the captured pieces of each side above and
// below it. It decides nothing: the game says what to show, and hears of taps on squares.
class BoardView : public Component {
 public:
  static constexpr float kBoardSide = 344;
  static constexpr Vec2 kSize{kBoardSide, kBoardSide + 2 * (CapturedRow::kHeight + 6)};

  CellBoard& Squares() const { return *cells_; }
  // The computer's pieces that the human has taken, below the board, and the human's above it.
  CapturedRow& TakenByHuman() const { return *taken_by_human_; }
  CapturedRow& TakenByComputer() const { return *taken_by_computer_; }

  // All the pieces anew, without animation.
  void Show(const Board& board);
  // The pieces of a move slide; a taken one flies to its counter.
  void ShowMove(const Board& board, const MoveDone& move);
  void ShowKind(int piece, Ficha ficha, Color color);

  // The square of a king in check, if any.
  void ShowCheck(std::optional<Cell> king);
  // The red cover of a piece that cannot move.
  void ShowStuck(std::optional<Cell> square);
  Vec2 WorldCenterOf(Cell cell) const { return cells_->WorldCenterOf(cell); }
  // What shows a piece, while it is on the board.
  Object* PieceObject(int piece) const { return pieces_[piece]; }

 private:
  void OnCreate() override;
  Object& MakePiece(int piece, const Piece& values);
  void FlyToCounter(int piece, const Piece& taken);

  Object* board_ = nullptr;
  CellBoard* cells_ = nullptr;
  Object* check_ = nullptr;
  Object* stuck_ = nullptr;
  Object* pieces_layer_ = nullptr;
  CapturedRow* taken_by_human_ = nullptr;
  CapturedRow* taken_by_computer_ = nullptr;
  std::array<Object*, 32> pieces_{};
};

}  // namespace merivalo::chess
