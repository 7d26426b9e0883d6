#pragma once

#include <array>

#include "shell/kit/turn_mark.h"

namespace merivalo::spanish_cards {

// One player's score. Its object pops whenever that is set.
class Ctrl_Puntos : public Component {
 public:
  // The label may be null.
  explicit Ctrl_Puntos(Label* txtPuntos) : txtPuntos(txtPuntos) {}

  int iPuntos = 0;

  void SetPuntos(int v);
  void AddPuntos(int puntos) { SetPuntos(iPuntos + puntos); }
  void ActualizarPuntos();

 private:
  void OnCreate() override;

  Label* txtPuntos;
};

// The chip that stands for a player: gold for the human, coral for the computer.
Sprite ChipOf(int player);

// Both players' plates across `row`, which is TurnMark::kHeight tall, with their scores on chips.
struct ScorePlates {
  explicit ScorePlates(Object& row);

  TurnMarks turns;
  std::array<Ctrl_Puntos*, 2> lPuntos;
};

}  // namespace merivalo::spanish_cards
