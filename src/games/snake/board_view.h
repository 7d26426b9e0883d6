#pragma once

#include "engine/render/graphic.h"
#include "games/snake/rules.h"

namespace merivalo {
class Label;
}

namespace merivalo::snake {

// A chequered lawn in a frame, around its object's origin.
class Lawn : public Graphic {
 public:
  static constexpr float kFrame = 6;
  static constexpr float kLip = 5;

  Lawn(int columns, int rows) : columns_(columns), rows_(rows) {}

  void Draw(Painter& painter) const override;

 private:
  int columns_;
  int rows_;
};

// The "+n" that rises from what was eaten, and then removes itself.
class Ctrl_PuntosSnake : public Component {
 public:
  void SetPuntos(int num);
  void Destruir();

 private:
  void OnCreate() override;

  Label* txtPuntos = nullptr;
};

// The board: the lawn, the items on it, the snake above those, and effects on top.
class BoardView : public Component {
 public:
  static constexpr Vec2 kSize =
      Vec2{numColumnas, numFilas} * kCellSize + Vec2{Lawn::kFrame, Lawn::kFrame + Lawn::kLip} * 2;

  Object& Items() const { return *items_; }
  // Cut off at the frame, from beyond which the snake comes in.
  Object& SnakeLayer() const { return *snake_layer_; }

  void ShowPoints(Vec2 at, int points);
  void ShowCrumbs(Vec2 at, Color color);
  void ShowCrash(Vec2 at);

 private:
  void OnCreate() override;

  Object* items_ = nullptr;
  Object* snake_layer_ = nullptr;
};

}  // namespace merivalo::snake
