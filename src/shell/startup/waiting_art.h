#pragma once

#include "engine/render/graphic.h"
#include "shell/kit/theme.h"

// What fills the waits of the start-up and the transition. All of it moves by the real-time clock
// alone, so it goes on without a jump from one scene to the next, and at any time scale.
namespace merivalo {

// Faint game pieces that drift up across its object's rectangle.
class FloatingPieces : public Graphic {
 public:
  void Draw(Painter& painter) const override;
};

// Slowly turning rays around its object's pivot.
class Halo : public Graphic {
 public:
  Color light = theme::kGold;

  void Draw(Painter& painter) const override;
};

// The app's mark: a crown in a halo, circled by game pieces. It is about 250 dp across.
class Emblem : public Halo {
 public:
  // How much has appeared, from 0 to 1: the crown falls into place, the pieces pop up in turn.
  float crown = 1;
  float pieces = 1;

  void Draw(Painter& painter) const override;
};

// A row of dots that hop one after another.
class HoppingDots : public Graphic {
 public:
  void Draw(Painter& painter) const override;
};

}  // namespace merivalo
