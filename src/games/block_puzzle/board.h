#pragma once

#include <array>

#include "engine/anim/tween.h"
#include "games/block_puzzle/rules.h"
#include "games/block_puzzle/square.h"

namespace merivalo::block_puzzle {

class BoardResizer;
class DraggingPiece;
class DraggingPieceContainer;

// What a placement came to.
struct Placement {
  int blocks = 0;
  int lines = 0;
  // The middle of the new blocks, in world space.
  Vec2 center;
};

// The ten by ten squares. Each frame it previews where the dragged piece would land.
class Board : public Component {
 public:
  Board(BoardResizer& resizer, const DraggingPieceContainer& drag)
      : resizer_(resizer), drag_(drag) {}

  // In the last frame the preview fitted, so releasing the piece places it.
  bool shadowPiecePlaced = false;

  Square& At(Cell cell) const { return *squares_[kBoard.IndexOf(cell)]; }
  // The squares that hold a block.
  Grid Blocks() const;
  // All the squares together, in world space.
  Rect Extent() const;

  void ResetTempUsedSquares();
  bool CheckShadowPiece();
  // Turns the preview into blocks and clears the lines that they fill.
  Placement PlaceShadowPiece();
  // True when that took a lightning away.
  bool RemoveFilledRowsAndCols(const Lines& lines);
  void ResetBoard();

  bool IsPieceOverBoard(const DraggingPiece& piece) const;
  bool IsPointOverBoard(Vec2 point) const { return Extent().Contains(point); }
  // Null when there is none.
  Square* GetSquareUnderPoint(Vec2 point) const;
  void SetSquaresWorldCornersDelayed();

  // Turns the blocks to stone, or back.
  void SetStony(bool stony);
  void SetShake(bool shake);

 private:
  void OnCreate() override;
  void LateUpdate() override;
  // Makes them, row by row from the top left.
  void GetSquares();
  void ShineAlong(Cell first, Cell last);

  BoardResizer& resizer_;
  const DraggingPieceContainer& drag_;
  std::array<Square*, kSquareCount> squares_{};
  // The preview.
  Cells tempUsedSquares;
  Tween shake_;
};

}  // namespace merivalo::block_puzzle
