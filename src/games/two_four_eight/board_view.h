#pragma once

#include <string>

#include "engine/core/object.h"
#include "games/two_four_eight/rules.h"

namespace merivalo {
class Label;
class Slab;
}  // namespace merivalo

namespace merivalo::two_four_eight {

// How long a move takes; a tile crosses the whole board in this time.
inline constexpr float kMoveSeconds = 0.15f;

// A numbered tile. It glides to where it was last sent.
class Ctrl_CuadradoNum : public Component {
 public:
  static constexpr float kSize = 72;

  explicit Ctrl_CuadradoNum(int num);

  void SetPosObj(Vec2 target) { posObj = target; }
  // Shows the value of that index: 0 is 2, 1 is 4 and so on.
  void SetNumIndex(int numIndex);
  // It is new on the board.
  void Appear();
  // It has absorbed a tile of its own value.
  void Double();

 private:
  void OnCreate() override;
  void Update() override;

  int indexNum;
  Vec2 posObj;
  Slab* face_ = nullptr;
  Label* txtNum = nullptr;
};

// One cell of the board: a hollow, and the tile that stands in it.
class Ctrl_CuadradoFondo : public Component {
 public:
  // The tile glides here.
  void SetCuadradoNum(Ctrl_CuadradoNum& tile);
  // Empties the cell, which must be occupied, and returns its tile.
  Ctrl_CuadradoNum& DesvincularCuadradoNum() { return *std::exchange(cuadradoNum, nullptr); }
  // Writes into the hollow, for a developer.
  void SetTextDebug(std::string text);

  // Null while the cell is empty.
  Ctrl_CuadradoNum* Tile() const { return cuadradoNum; }

 private:
  void OnCreate() override;

  Ctrl_CuadradoNum* cuadradoNum = nullptr;
  Label* txtDebug = nullptr;
};

// The board's sixteen cells and the tiles on them.
class BoardView : public Component {
 public:
  static constexpr Vec2 kSize{336, 342};

  Ctrl_CuadradoFondo& ObtCuadradoFondo(int cell) const { return *cells_[cell]; }

  // With a pop.
  void Add(NewTile tile);
  // Without animation, on an empty board.
  void Show(const Board& board);
  void Play(const std::vector<Glide>& glides);
  // Removes the tiles that the move has merged away.
  void EndMove();

 private:
  void OnCreate() override;
  Ctrl_CuadradoNum& Place(NewTile tile);

  std::array<Ctrl_CuadradoFondo*, kCellCount> cells_{};
  std::vector<Ctrl_CuadradoNum*> lBorrar;
};

}  // namespace merivalo::two_four_eight
