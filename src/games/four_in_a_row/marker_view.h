#pragma once

#include "shell/layout/decorations.h"

// What lies on the board's cells besides the discs.
namespace merivalo::four_in_a_row {

// The ring where the hovering disc would land.
class Ctrl_CasillaSelect : public Component {
 private:
  void OnCreate() override;
};

// A crown of crown rush, which the first disc to land on its cell takes away.
class Ctrl_PosCoronaConecta4 : public Component {
 private:
  void OnCreate() override;
};

// The turning star on a disc of a four.
class Ctrl_Marcador4Raya : public RotateUI {
 public:
  Ctrl_Marcador4Raya() : RotateUI(velRot) {}

 private:
  // In degrees a second.
  static constexpr float velRot = 180;

  void OnCreate() override;
};

}  // namespace merivalo::four_in_a_row
