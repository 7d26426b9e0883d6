#pragma once

#include <vector>

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"
#include "games/bubble_shooter/rules.h"

// How the bubbles look, on the field and in the tutorial. Lengths are in dp of the field.
namespace merivalo::bubble_shooter {

inline constexpr float kDiameter = 34;
inline constexpr Vec2 kFieldSize{kDiameter * kColumns, 560};
// The middle of the top row while the honeycomb rests.
inline constexpr float kTopY = kFieldSize.y / 2 - kDiameter / 2;
inline constexpr Vec2 kGunPlace{0, -kFieldSize.y / 2 + 62};
inline constexpr Vec2 kNextPlace{-78, -kFieldSize.y / 2 + 34};

Sprite BubbleSprite(BubbleColors color);
// `scale` 1 is a full bubble.
void DrawBubble(Painter& painter, Vec2 center, Bubble bubble, float scale = 1);

// Every bubble of the honeycomb in one graphic. New bubbles grow in.
class HoneycombView : public Graphic {
 public:
  explicit HoneycombView(const Honeycomb& board) : board_(&board) {}

  void Show(const Honeycomb& board) { board_ = &board; }
  // How far above its resting place the honeycomb is drawn, in dp; it eases back after a new row.
  float offset = 0;

  Vec2 PlaceOf(int spot) const;
  // From now, after `delay` seconds of game time.
  void GrowIn(int spot, float delay);

  void Draw(Painter& painter) const override;

 private:
  const Honeycomb* board_;
  // By cell: when its bubble began to grow.
  std::vector<float> grown_from_;
};

// Popped and dropped bubbles: they shiver, then tumble out of the field.
class FallingBubbles : public Graphic {
 public:
  void Add(Vec2 from, Bubble bubble);
  int Count() const { return static_cast<int>(falling_.size()); }

  void Draw(Painter& painter) const override;

 private:
  void Update() override;

  struct Falling {
    Vec2 home;
    Vec2 position;
    Vec2 velocity;
    Bubble bubble;
    float age = 0;
  };
  std::vector<Falling> falling_;
};

// The dashed line of the dead zone.
class DeadLine : public Graphic {
 public:
  void Draw(Painter& painter) const override;
};

}  // namespace merivalo::bubble_shooter
