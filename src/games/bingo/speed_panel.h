#pragma once

#include <array>

#include "engine/core/component.h"
#include "games/bingo/rules.h"

namespace merivalo {
class Shape;
class SlabButton;
}  // namespace merivalo

namespace merivalo::bingo {

// A button beside the speed button with a round of its own: a gauge of the four speeds that
// begins at 1x, whatever speed is stored, and goes one step faster at each press.
class Ctrl_PanelVelocidades : public Component {
 public:
  static constexpr float kWidth = 58;

  void SiguienteVelocidad();
  int Index() const { return panel_.index; }
  SlabButton& Button() const { return *button_; }

 private:
  void OnCreate() override;
  void ShowIndex();

  SpeedPanel panel_;
  SlabButton* button_ = nullptr;
  std::array<Shape*, lVelocidadesDisponibles.size()> bars_{};
};

}  // namespace merivalo::bingo
