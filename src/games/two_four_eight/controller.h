#pragma once

#include "engine/core/component.h"
#include "games/two_four_eight/rules.h"

namespace merivalo {
class Label;
class StatBox;
}  // namespace merivalo

namespace merivalo::two_four_eight {

class BoardView;

// Runs a match: moves by swipes and arrow keys until none is left, then the record.
class Ctrl_2048 : public Component {
 public:
  struct Parts {
    BoardView& board;
    StatBox& largest;
    // The record, on a plate that is its parent.
    Label& txtPuntos;
  };

  explicit Ctrl_2048(Parts parts) : parts_(parts) {}

  const Board& Tiles() const { return board_; }
  bool TakesInput() const { return touch_enabled_ && !turnoEnProgreso; }

  // Makes or only tests a move, and tells whether it changes the board.
  bool Mover(int x, int y, bool simulacion);
  void SwipeDirection(int swipeX, int swipeY);
  void EnableTouch() { touch_enabled_ = true; }

  void ClickMenu();
  void ClickRestart();

 private:
  void Start() override;
  void Update() override;

  void CrearCuadradoNumAleatorio();
  Routine FinishMove();
  void ComprobarFinal();

  Parts parts_;
  Board board_{};
  // Apart from `turnoEnProgreso`, so that a move that ends during a pause does not lift it.
  bool touch_enabled_ = false;
  bool turnoEnProgreso = false;
};

}  // namespace merivalo::two_four_eight
