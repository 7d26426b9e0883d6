#pragma once

#include "engine/core/object.h"
#include "games/four_in_a_row/rules.h"

namespace merivalo {
class Label;
class PopUpWindow;
class ResultEmblem;
}  // namespace merivalo

namespace merivalo::four_in_a_row {

// Tells the result above the board. A draw gets no pop-up from the shell, so it has a small window
// of its own.
class ResultView : public Component {
 public:
  Event<> OnHome, OnReplay;

  // `celebrate` adds the crown and the confetti of a win.
  void Show(Result result, bool celebrate);
  // Opens the window of a draw, with home and replay.
  void OfferWaysOn();

 private:
  void OnCreate() override;

  Label* txtGanador = nullptr;
  Object* goCorona = nullptr;
  Object* goParticulasWin = nullptr;
  PopUpWindow* goDraw = nullptr;
  ResultEmblem* swords_ = nullptr;
};

}  // namespace merivalo::four_in_a_row
