#pragma once

#include "engine/core/object.h"

namespace merivalo::chess {

// A band across the board that tells how the match ended. It is made hidden, and so are its two
// faces: the match shows it, and the face that fits.
class Ctrl_FinAjedrez : public Component {
 public:
  void Show();
  void EnableVictoria() { Enable(*victoria); }
  void EnableDerrotas() { Enable(*derrota); }
  bool Shown() const { return object().ActiveSelf(); }
  bool ShowsVictory() const { return victoria->ActiveSelf(); }

 private:
  void OnCreate() override;
  void Enable(Object& face);

  Object* victoria = nullptr;
  Object* derrota = nullptr;
};

}  // namespace merivalo::chess
