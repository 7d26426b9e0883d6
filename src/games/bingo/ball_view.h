#pragma once

#include <array>
#include <vector>

#include "engine/render/graphic.h"
#include "games/bingo/rules.h"

namespace merivalo {
class Label;
class Image;
class PopUpWindow;
}  // namespace merivalo

namespace merivalo::bingo {

// A called ball: a shell in its column's colour with the number on its face.
class Ctrl_NumeroSalido : public Component {
 public:
  static constexpr float kSize = 58;
  // The scale of the four balls before the newest.
  static constexpr float kSmallScale = 0.55f;
  // The places of the four balls before the newest, and where the older ones go.
  struct Strip {
    std::array<Object*, 4> lNumAnterioresPos{};
    Object* botVerNumeros = nullptr;
  };

  Ctrl_NumeroSalido(int number, const Strip& strip) : number_(number), strip_(strip) {}

  int Number() const { return number_; }
  // Moves it to its place in the strip: 0 is the newest, 1 to 4 the smaller ones beside it, and
  // from 5 on it flies to the board button and is gone.
  void ActualizarPosicion(int iPos);

 private:
  void OnCreate() override;
  Routine Leave();

  int number_;
  Strip strip_;
  Image* shell_ = nullptr;
  Label* label_ = nullptr;
};

// Adds a ball to `parent` that shows `number`, for the strip and for pictures.
Object& AddBall(Object& parent, int number, float size);

// The 75 numbers in rows of ten, in one graphic, in the colours of their columns, each circled once
// it has been called.
class Ctrl_MatrizNumeros : public Graphic {
 public:
  static constexpr int kColumns = 10;
  static constexpr Vec2 kSize{280, 224};

  void MarcarNumeros(int number);
  void Draw(Painter& painter) const override;

 private:
  std::array<bool, kBalls> called_{};
};

}  // namespace merivalo::bingo
