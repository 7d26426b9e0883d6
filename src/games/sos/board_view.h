#pragma once

#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "games/sos/rules.h"

namespace merivalo {
class CellBoard;
class Image;
class Slab;
}  // namespace merivalo

namespace merivalo::sos {

Sprite SpriteOf(Letter letter);

// One square: its background and the letter written on it.
class Ctrl_Casilla : public Component {
 public:
  Letter Value() const { return letra; }
  // Writes `letter` in `color`, with a pop; Letter::None clears the square.
  void Write(Letter letter, Color color);
  // The last square written shows its letter white on the writer's colour.
  void SetLast(bool last);

 private:
  void OnCreate() override;
  void Show();

  Letter letra = Letter::None;
  Color colorLetra = kWhite;
  bool last_ = false;
  Slab* imgFondo = nullptr;
  Image* imgRelleno = nullptr;
  // The square while it is not lit.
  Image* plain_ = nullptr;
};

// The squares on their slab, the strokes through lines that read SOS, and the taps on squares.
// Row 0 is the bottom one.
class BoardView : public Component {
 public:
  static constexpr Vec2 kSize{336, 336};

  explicit BoardView(GridShape shape) : shape_(shape) {}

  // With the square, as the game counts it.
  Event<Cell> OnCellTapped;

  const GridShape& Shape() const { return shape_; }
  Ctrl_Casilla& At(Cell cell) const;
  Vec2 CenterOf(Cell cell) const;
  void SetInteractable(bool interactable);
  std::optional<Cell> Last() const { return last_; }
  // Moves the last-written mark to `cell`, or takes it away.
  void MarkLast(std::optional<Cell> cell);
  // Draws a stroke through a line in `color`; the game keeps it to take it back.
  Object& AddStroke(const SosLine& line, Color color);

 private:
  void OnCreate() override;

  GridShape shape_;
  float pitch_ = 0;
  CellBoard* taps_ = nullptr;
  Object* strokes_ = nullptr;
  std::vector<Ctrl_Casilla*> cells_;
  std::optional<Cell> last_;
};

}  // namespace merivalo::sos
