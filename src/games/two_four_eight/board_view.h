#pragma once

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

  explicit Ctrl_CuadradoNum(int num) : num(num) {}

  void SetPosObj(Vec2 target) { posObj = target; }
  // It has absorbed a tile of its own value.
  void Double();

 private:
  void OnCreate() override;
  void Update() override;
  void ShowNum();

  int num;
  Vec2 posObj;
  Slab* face_ = nullptr;
  Label* txtNum = nullptr;
};

// The board's sixteen cells and the tiles on them.
class BoardView : public Component {
 public:
  static constexpr Vec2 kSize{336, 342};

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

  // By cell; null where it is empty.
  std::array<Ctrl_CuadradoNum*, kCellCount> tiles_{};
  std::vector<Ctrl_CuadradoNum*> lBorrar;
};

}  // namespace merivalo::two_four_eight
