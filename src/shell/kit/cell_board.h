#pragma once

#include <optional>
#include <vector>

#include "engine/core/grid.h"
#include "engine/render/graphic.h"
#include "shell/kit/theme.h"

namespace merivalo {

class PointerArea;

// The marks that a board of cells shows over its squares, in one graphic: one selected cell, some
// highlighted ones (the last move, a hint) and the legal targets of a move.
struct CellMarks {
  std::optional<Cell> selected;
  std::vector<Cell> highlighted;
  std::vector<Cell> targets;
  // Targets that are captures get a ring in place of a dot.
  std::vector<Cell> captures;

  bool operator==(const CellMarks&) const = default;
};

struct CellBoardLook {
  Color selected = theme::kGold;
  Color highlighted = Color::Hex(0x45B4FF, 0.35f);
  Color target = Color::Hex(0x1E1B4B, 0.45f);
  Color capture = Color::Hex(0xFF6B6B, 0.9f);
};

// A board of cells on its object's rectangle, which it divides evenly. It takes the pointer and
// reports the cell under it, and draws the marks above whatever the game puts below. It decides
// nothing: the game listens, and says what to mark.
//
//   auto& cells = board.Add<CellBoard>(GridShape{8, 8});
//   cells.OnCellTapped.Add(this, &Game::PressSquare);
//   cells.Mark({.selected = from, .targets = moves});
class CellBoard : public Graphic {
 public:
  explicit CellBoard(GridShape shape, CellBoardLook look = {}) : shape_(shape), look_(look) {}

  const GridShape& Shape() const { return shape_; }
  // The side of a cell, in the object's units.
  Vec2 Pitch() const;
  // The middle of a cell in the object's local space, and in the world.
  Vec2 CenterOf(Cell cell) const;
  Vec2 WorldCenterOf(Cell cell) const;
  // The cell under a world point, if any.
  std::optional<Cell> CellAt(Vec2 world) const;

  void Mark(CellMarks marks) { marks_ = std::move(marks); }
  const CellMarks& Marks() const { return marks_; }
  void ClearMarks() { marks_ = {}; }

  // Taps and drags come only while it is interactable.
  void SetInteractable(bool interactable);
  bool Interactable() const;

  // A press and release on one cell without a drag.
  Event<Cell> OnCellTapped;
  // The pointer went down on a cell, and then, while dragging, entered another one.
  Event<Cell> OnCellPressed, OnCellDraggedOver;
  // The end of a drag, on the cell where it ended; none when off the board.
  Event<std::optional<Cell>> OnDragReleased;

  void Draw(Painter& painter) const override;

 protected:
  void OnCreate() override;

 private:
  Rect CellRect(Cell cell) const;

  GridShape shape_;
  CellBoardLook look_;
  CellMarks marks_;
  PointerArea* area_ = nullptr;
  std::optional<Cell> dragged_over_;
};

}  // namespace merivalo
