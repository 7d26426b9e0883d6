#pragma once

#include "engine/input/pointer_area.h"
#include "engine/render/sprite.h"
#include "games/tic_tac_toe/rules.h"

namespace merivalo::tic_tac_toe {

Sprite SpriteOf(Mark mark);

// One square: a tap area and the mark on it.
class TTT_Cell : public PointerArea {
 public:
  Mark Value() const { return _value; }
  void SetValue(Mark value);
  // Pops the mark in, with its sound.
  void PlayMarking();

 private:
  void OnCreate() override;

  Mark _value = Mark::Empty;
  Object* mark_ = nullptr;
};

// The nine cells on their slab, and the stroke through a winning line.
class BoardView : public Component {
 public:
  static constexpr Vec2 kSize{336, 342};

  // With the index of the cell.
  Event<int> OnCellTapped;

  TTT_Cell& At(int index) const { return *_cells[index]; }
  Board Marks() const;
  // Without animation.
  void Show(const Board& board);
  // Only empty cells ever respond.
  void SetInteractable(bool interactable);
  void StrikeThrough(Triple line);

 private:
  void OnCreate() override;

  std::array<TTT_Cell*, kCellCount> _cells{};
};

}  // namespace merivalo::tic_tac_toe
