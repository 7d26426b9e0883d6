#pragma once

#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/render/graphic.h"
#include "engine/render/sprite.h"
#include "games/bingo/rules.h"
#include "shell/kit/theme.h"

namespace merivalo {
class CanvasGroup;
class Image;
class Label;
class SetText;
}  // namespace merivalo

namespace merivalo::bingo {

// A little card with the cells of a prize filled in.
class PrizeIcon : public Graphic {
 public:
  explicit PrizeIcon(ePremio prize, Color fill = theme::kIndigo) : prize(prize), fill(fill) {}
  ePremio prize;
  Color fill;
  void Draw(Painter& painter) const override;

 private:
  Sprite Pattern(float side) const;

  mutable Sprite pattern_;
  mutable std::pair<ePremio, float> pattern_for_;
};

// The cells that show what a prize asks for.
std::vector<Cell> ExampleOf(ePremio prize);

// The plate of one prize over the card: its shape, and once taken, who took it.
class Ctrl_PremioDisponible : public Component {
 public:
  static constexpr Vec2 kSize{52, 58};

  explicit Ctrl_PremioDisponible(ePremio premio) : premio(premio) {}

  const ePremio premio;
  void MarcarDisponible(bool available);
  void SetGanadorPlayer();
  void SetGanadorBot();

 private:
  void OnCreate() override;

  Object* goPremioCogido = nullptr;
  Object* goPremioCogidoPlayer = nullptr;
  CanvasGroup* group_ = nullptr;
};

// The window that tells who has won which prize; it closes by itself.
class Ctrl_PremioGanado : public Component {
 public:
  static constexpr float kShownSeconds = 2.6f;
  static constexpr float kExitSeconds = 0.4f;

  // `primero` shows the badge of the first prize; a bingo gets its decoration.
  void MostrarPremio(const std::string& name, Color picture, ePremio prize, bool primero);

 private:
  void OnCreate() override;
  Routine ShowFor(int shown);
  void AnimCerrar();

  CanvasGroup* group_ = nullptr;
  Object* card_ = nullptr;
  Label* txtPremio = nullptr;
  Label* txtNombreUsuario = nullptr;
  Image* imgUsuario = nullptr;
  PrizeIcon* imgPremio = nullptr;
  Object* goPrimero = nullptr;
  Object* goBingo = nullptr;
  int shown_ = 0;
  bool open_ = false;
};

}  // namespace merivalo::bingo
