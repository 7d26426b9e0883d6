#pragma once

#include <string_view>

#include "engine/core/object.h"

namespace merivalo {
class Animator;
class Image;
class ProgressBar;
}  // namespace merivalo

namespace merivalo::sos {

// A player's jointed figure on the beach, in the player's colour. Its clips: "iddle-1" while it is
// its turn, "iddle-2" while it waits, "saltar2" for a jump of joy and "sad-1".
class Personaje : public Component {
 public:
  explicit Personaje(Color color) : color_(color) {}

  // Plays `clip`; `loop` repeats it, and a jump that does not loop goes back to "iddle-1".
  void Play(std::string_view clip, bool loop = false);
  const std::string& Current() const;

 private:
  void OnCreate() override;
  void Pose(bool sad);

  Color color_;
  Object* body_ = nullptr;
  Object* head_ = nullptr;
  Object* arms_[2] = {};
  Image* face_ = nullptr;
  Animator* clips_ = nullptr;
};

// A helicopter that flies in from above and hovers, its rotor turning.
class Helicoptero : public Component {
 public:
  explicit Helicoptero(Color color, bool from_left) : color_(color), from_left_(from_left) {}

  void FlyIn();

 private:
  void OnCreate() override;

  Color color_;
  bool from_left_;
  Object* rotor_ = nullptr;
};

// The shark's fin, which crosses the sea now and then. It waits 5 to 10 s of game time before each
// crossing.
class Ctrl_TiburonJuego : public Component {
 public:
  void realizarMovimientoTiburon();

 private:
  void OnCreate() override;
  void Start() override;
  Routine Wait();

  Animator* animator_ = nullptr;
};

// The strip between the players' plates and the board: the two figures on the beach, the sea with
// its shark, the helicopters of the end, and the bar of the turn's time.
class BeachView : public Component {
 public:
  BeachView(Color color1, Color color2) : colors_{color1, color2} {}

  Personaje& Figure(int seat) const { return *figures_[seat]; }
  Helicoptero& Helicopter(int seat) const { return *helicopters_[seat]; }
  // The share of the turn's time that is left, from 0 to 1, in the mover's colour.
  void ShowTime(float left, Color color);
  // Sparks over a figure, for a draw.
  void Celebrate(int seat);

 private:
  void OnCreate() override;

  Color colors_[2];
  Personaje* figures_[2] = {};
  Helicoptero* helicopters_[2] = {};
  ProgressBar* time_ = nullptr;
};

}  // namespace merivalo::sos
