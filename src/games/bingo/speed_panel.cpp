/*
 * Draws a speed button with a gauge of bars, and passes each newly chosen speed to the running
 * game. The position is kept in panel_, which knows nothing of the stored speed, so until the
 * first press the gauge may differ from the speed in use.
 */
#include "games/bingo/speed_panel.h"

#include "engine/render/shape.h"
#include "games/bingo/controller.h"
#include "shell/kit/slab_button.h"

namespace merivalo::bingo {
namespace {

constexpr float kBarWidth = 7;
constexpr float kBarPitch = 10;
constexpr float kLowestBar = 8;
constexpr float kBarRise = 6;

}  // namespace

void Ctrl_PanelVelocidades::OnCreate() {
  button_ = &object().Add<SlabButton>(ButtonLook{.face = theme::kViolet},
                                      Action{this, &Ctrl_PanelVelocidades::SiguienteVelocidad});
  // Bars that rise with the speed, standing on one line.
  Object& gauge = button_->Face().Child("Gauge").Sized(kBarPitch * (bars_.size() - 1) + kBarWidth,
                                                       kLowestBar + kBarRise * (bars_.size() - 1));
  for (int i = 0; i < static_cast<int>(bars_.size()); ++i) {
    const float height = kLowestBar + kBarRise * static_cast<float>(i);
    bars_[i] = &gauge.Child("Bar")
                    .Anchor(anchor::kBottomLeft)
                    .At(kBarPitch * static_cast<float>(i), 0)
                    .Sized(kBarWidth, height)
                    .Add<Shape>(theme::kGold, 2.f);
  }
  ShowIndex();
}

void Ctrl_PanelVelocidades::SiguienteVelocidad() {
  // The first press goes from 1 to 1.5; after 2 it wraps to 0.5.
  const float speed = panel_.Next();
  ShowIndex();
  // The panel also works without a game running: the gauge moves and nothing else happens.
  if (Ctrl_Bingo::Instance) Ctrl_Bingo::Instance->SetVelocidad(speed);
}

void Ctrl_PanelVelocidades::ShowIndex() {
  for (int i = 0; i < static_cast<int>(bars_.size()); ++i) {
    // Index 1 lights the first two bars.
    bars_[i]->color = i <= panel_.index ? theme::kGold : kWhite.WithAlpha(0.3f);
  }
}

}  // namespace merivalo::bingo
