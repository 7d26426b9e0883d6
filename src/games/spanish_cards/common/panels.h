#pragma once

#include <array>

#include "shell/kit/activated_window.h"

namespace merivalo {
class Label;
class SetText;
}  // namespace merivalo

namespace merivalo::spanish_cards {

// A window that stops game time while it is up, for a game that does without the shell's frame. It
// deactivates its own object, and has buttons named "Home" and "PlayAgain".
class GamePanel : public ActivatedWindow {
 public:
  void ClickReplay();
  void ClickHome();

 protected:
  using ActivatedWindow::ActivatedWindow;

  void OnCreate() override;
  void Open();
};

// The pause window.
class Ctrl_Pausa : public GamePanel {
 public:
  Ctrl_Pausa();

  void Pausar() { Open(); }
  void ClickResume();

 private:
  void OnCreate() override;
};

// The window that ends a match: both scores and the verdict.
class Ctrl_Resultado : public GamePanel {
 public:
  Ctrl_Resultado();

  // With `puntosMalos` the lower score wins.
  void SetPuntos(int puntosP1, int puntosP2, bool puntosMalos);

  std::array<Label*, 2> lTxtPuntos{};
  SetText* txtVictoriaDerrota = nullptr;
  // Of the three decorations, one is active.
  Object* goWin = nullptr;
  Object* goDraw = nullptr;
  Object* goLose = nullptr;

 private:
  void OnCreate() override;
};

}  // namespace merivalo::spanish_cards
