#pragma once

#include <array>
#include <optional>

#include "engine/render/graphic.h"
#include "games/words/sudoku/rules.h"

namespace merivalo {
class CellBoard;
}

namespace merivalo::sudoku {

// `color` with another hue, and the same saturation and brightness.
Color WithHue(Color color, float hue);

// The 81 squares in one graphic: their backgrounds, the lines of the boxes and the digits, with
// the frame of the selected square above. It shows a board and reports taps; the controller says
// what colour each square takes.
class BoardView : public Graphic {
 public:
  static constexpr Vec2 kSize{344, 344};

  // The board that it shows; it must outlive the view.
  void Show(const SudokuBoard& board);
  // In Easy a wrong digit shows in red.
  void SetRedWrongDigits(bool red) { red_wrong_ = red; }

  // Every square back to its base colour, which the alternate boxes take from `even_color`.
  void SetBaseColors(Color even_color);
  Color GetBaseColor(int index) const;
  void SetColor(int index, Color color) { colors_[index] = color; }
  void SetBaseColor(int index) { colors_[index] = GetBaseColor(index); }
  Color ColorOf(int index) const { return colors_[index]; }
  // The colour that the digit of a square is drawn in.
  Color DigitColor(int index) const;

  void ShowSelector(std::optional<int> index);
  std::optional<int> Selected() const { return selected_; }
  // The digit swells and settles.
  void GrowEffect(int index);
  // The sparks of a wrong digit that is cleared, and those of a clue.
  void Explode(int index);
  void ClueExplode(int index);

  // With the square's index.
  Event<int> OnSquareTapped;
  Vec2 WorldCenterOf(int index) const;
  void SetInteractable(bool interactable);

  void Draw(Painter& painter) const override;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  Rect SquareRect(int index) const;

  const SudokuBoard* board_ = nullptr;
  CellBoard* taps_ = nullptr;
  Color even_color_;
  std::array<Color, kCells> colors_{};
  // Seconds since each square began to grow; below 0 when it is at rest.
  std::array<float, kCells> growing_{};
  std::optional<int> selected_;
  bool red_wrong_ = false;
};

}  // namespace merivalo::sudoku
