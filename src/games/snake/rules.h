#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/grid.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace merivalo::snake {

inline constexpr int numColumnas = 13;
inline constexpr int numFilas = 20;
inline constexpr GridShape kBoard{numColumnas, numFilas};
// The side of a cell, in board units.
inline constexpr float kCellSize = 26;

// In board units from the middle of the board.
constexpr Vec2 CenterOf(Cell cell) { return kBoard.CenterOf(cell, kCellSize); }

inline constexpr Cell kStartCell{6, 1};
inline constexpr int kStartSize = 3;

// A swallowed item: a bulge that runs down the body as it shrinks.
struct Ctrl_TripaLlena {
  // In segments behind the head.
  float along = 1;
  float scale = 1;
};

// The head and the chain of segments behind it. Each segment holds the cell that it glides
// towards, and takes over the cell of the one before it when the head arrives.
class Ctrl_SnakeCasillaController {
 public:
  // The head stands on the start cell. Its `size` segments hold that cell too, and come in from
  // above the board.
  explicit Ctrl_SnakeCasillaController(int size = kStartSize);

  Cell Head() const { return cells_.front(); }
  Cell Next() const { return Head() + dirActV2; }
  Cell Direction() const { return dirActV2; }
  // The segments behind the head.
  int Size() const { return static_cast<int>(cells_.size()) - 1; }
  float Speed() const { return vel; }
  bool EstaCasillaOcupada(Cell cell) const;

  // False for a repeat, a reversal, or a second turn before the head arrives.
  bool Turn(Cell direction);
  void Glide(float seconds);
  bool Arrived() const { return to_go_ == 0; }
  // Sets out for the next cell. False when that is a crash.
  bool ActualizarObjetivo();

  void AgrandarSerpiente() { cells_.push_back(cells_.back()); }
  void AumentarVelocidad();
  void CrearTripaLlena();

  // Some segment is near enough to eat what lies on `cell`.
  bool Touches(Cell cell) const;
  // The head is in contact with a segment beyond the second.
  bool BitesItself() const;

  // For drawing. Distances are in cells along the body, from the head.
  Vec2 PointAt(float along) const;
  // The same, with the corners of the path rounded off.
  Vec2 CurveAt(float along) const;
  // The tail stands still while a new segment unfolds, so this lags behind Size.
  float Length() const { return length_; }
  // The head's rotation in degrees: 0 is down, 90 is right.
  float Angle() const;
  const std::vector<Ctrl_TripaLlena>& Bulges() const { return bulges_; }

 private:
  Vec2 TrailAt(int index) const;
  Vec2 SegmentPosition(int index) const;
  bool Spent(const Ctrl_TripaLlena& bulge) const;

  // Head first.
  std::deque<Cell> cells_;
  // The cells that the head has passed, its own first, to a little beyond the tail.
  std::deque<Cell> trail_;
  Cell dirActV2 = step::kDown;
  bool puedoCambiarDireccion = true;
  // In board units a second.
  float vel;
  // What is left of the way to the head's cell, from 1 to 0.
  float to_go_ = 0;
  float length_;
  std::vector<Ctrl_TripaLlena> bulges_;
};

// Any cell that no segment holds, also one with an item. None when the snake fills the board.
std::optional<Cell> GetRandomPosSinSnake(const Ctrl_SnakeCasillaController& snake, Rng& rng);

// Whether a new apple brings a pizza with it or, in crown rush, a crown.
bool DrawExtraItem(int points, Rng& rng);

// How long a pizza lasts, in seconds.
inline constexpr float tiempoTotal = 6;
int PizzaPoints(float seconds_left);

}  // namespace merivalo::snake
