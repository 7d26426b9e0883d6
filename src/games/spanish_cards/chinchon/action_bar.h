#pragma once

#include <string>

#include "engine/core/object.h"

namespace merivalo {
class Label;
class ProgressBar;
class SetText;
class SlabButton;
}  // namespace merivalo

namespace merivalo::spanish_cards::chinchon {

// The strip above the human's hand, with a line that says what to do. Beside that are the sort and
// close buttons during the turns, and the countdown and the skip button while cards are laid off.
class ActionBar : public Component {
 public:
  static constexpr float kHeight = 46;

  enum class Mode { Turns, LayOff, Hidden };

  Event<> OnSort, OnClose, OnSkip;

  void SetMode(Mode mode) const;
  // `code` is a text code.
  void Say(std::string code) const;
  // An `armed` button has been pressed and waits for a card; a second press takes that back.
  void ShowClose(bool available, bool armed) const;
  // `fill` is from 0 to 1.
  void ShowCountdown(int seconds, float fill) const;

 private:
  void OnCreate() override;

  Object* turn_controls_ = nullptr;
  Object* lay_off_controls_ = nullptr;
  SetText* hint_ = nullptr;
  SlabButton* close_ = nullptr;
  Label* txtSegundosGrupos = nullptr;
  ProgressBar* imgTiempoRestante = nullptr;
};

}  // namespace merivalo::spanish_cards::chinchon
