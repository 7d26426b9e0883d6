#pragma once

#include <deque>
#include <vector>

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"
#include "games/brick_breaker/rules.h"

// How the pieces look, on the field and in the tutorial.
namespace merivalo::brick_breaker {

// A coloured block of one cell, around its object's pivot.
class BrickView : public Graphic {
 public:
  explicit BrickView(Color tint = kWhite, Sprite face = {}) : tint(tint), face(face) {}

  Color tint;
  // Its shine and markings, which keep their own colours.
  Sprite face;
  // From 0 to 1, as it appears.
  float grown = 1;

  void Draw(Painter& painter) const override;
};

// A ball with a fading trail.
class BallView : public Graphic {
 public:
  bool blazing = false;

  void Draw(Painter& painter) const override;

 private:
  void FixedUpdate() override;

  // Its latest places in `trail_space_`, the newest first.
  std::deque<Vec2> trail_;
  Ref<Object> trail_space_;
};

// The dashed line across its object that the bricks must not pass.
class DangerLine : public Graphic {
 public:
  void Draw(Painter& painter) const override;
};

// Fills `paddle`, whatever its width, and returns its two guns.
std::vector<Object*> DrawPaddle(Object& paddle);

Object& AddShotView(Object& parent, Vec2 position);
Object& AddPowerUpView(Object& parent, PowerUpKind kind, Vec2 position);
Color ColorOf(PowerUpKind kind);

// The rim and the starry night of the playfield. It returns the inside, which clips.
Object& DrawCabinet(Object& board);

}  // namespace merivalo::brick_breaker
