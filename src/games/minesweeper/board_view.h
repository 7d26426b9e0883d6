#pragma once

#include <optional>
#include <vector>

#include "engine/render/graphic.h"
#include "games/minesweeper/rules.h"

namespace merivalo {
class CellBoard;
}

namespace merivalo::minesweeper {

// The squares of the field, all in one graphic: closed ones in two greens like a lawn, opened ones
// in sand with their number, flags, and the mines once they show.
class MinefieldView : public Graphic {
 public:
  static constexpr Vec2 kSize{336, 504};

  explicit MinefieldView(const Minefield* field = nullptr) : field_(field) {}

  // The field that it shows; it must outlive the view.
  void Show(const Minefield& field) { field_ = &field; }
  // Only the squares from `corner`, `shown` of them: for the pictures of the tutorial.
  void ShowPart(Cell corner, GridShape shown) {
    corner_ = corner;
    shown_ = shown;
  }

  // With the square, [column, row].
  Event<Cell> OnSquareTapped;

  Vec2 WorldCenterOf(Cell cell) const;
  void SetInteractable(bool interactable);
  // A square that went off, drawn in coral with its mine, also after a continue closes it again.
  void SetExploded(Cell cell) { exploded_.push_back(cell); }
  // Once the match has ended, every mine shows and its flag goes.
  void RevealMines(bool reveal) { reveal_ = reveal; }

  void Draw(Painter& painter) const override;

 protected:
  void OnCreate() override;

 private:
  Rect SquareRect(Cell cell) const;

  const Minefield* field_;
  CellBoard* taps_ = nullptr;
  Cell corner_;
  GridShape shown_ = kBoard;
  std::vector<Cell> exploded_;
  bool reveal_ = false;
};

}  // namespace merivalo::minesweeper
