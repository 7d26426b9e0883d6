#pragma once

#include "games/four_in_a_row/board_view.h"
#include "games/four_in_a_row/opponent.h"
#include "shell/frame/turn_flow.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/turn_mark.h"
#include "shell/rush/crown_rush_manager.h"

namespace merivalo::four_in_a_row {

class ResultView;

// Runs a match: the turns, what bombs and hammers do, crown rush and the hand-off to the shell.
class FC_Ctrl_Game : public Component, public ICrownRushGame {
 public:
  struct Parts {
    Ctrl_Caja& ctrlCaja;
    ResultView& result;
    TurnMarks turns;
    AidButton& bomb;
    AidButton& hammer;
  };

  static inline Ref<FC_Ctrl_Game> Instance;

  explicit FC_Ctrl_Game(Parts parts);

  Ctrl_Caja& Caja() const { return parts_.ctrlCaja; }
  Result Winner() const { return ganador; }
  // A release over the board would drop the human's disc now.
  bool AwaitsDrop() const { return TakesInput() && Caja().Hovering().ready; }

  void ClickBomba() { Select(CtrlFicha::Tipo::Bomba); }
  void ClickMartillo() { Select(CtrlFicha::Tipo::Martillo); }
  // Pops the bottom disc out of a column. The scene offers no button for it.
  void ClickSacarFicha(int iColumna);
  void ClickHome();
  void ClickRestart();
  void ClickReplay();

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;

  bool TakesInput() const { return flow_.MayAct(); }
  bool MayChoose() const { return flow_.HumansTurn(); }
  Player Turn() const { return flow_.Current() == 0 ? Player::Human : Player::Computer; }
  void Select(CtrlFicha::Tipo kind);
  void ShowSelection();
  // False when the column is full.
  bool Drop(int column, CtrlFicha::Tipo kind);
  void FichaColocada(CtrlFicha& disc);
  void ComprobarEstado();
  void Conclude();

  Routine FirstTurn();
  Routine CambiarTurno();
  void BeginTurn();
  Routine EsperarMovIA();
  Routine Hammer(CtrlFicha* hammer);
  Routine Bomb(CtrlFicha* bomb);
  Routine PopOut(int column);
  Routine Terminar();

  Parts parts_;
  Ctrl_IA4Raya opponent_;
  CtrlFicha::Tipo tipoSeleccionado = CtrlFicha::Tipo::Normal;
  Result ganador = Result::Playing;
  // The human's seat is 0. It runs from the first start action; a disc under way holds it until
  // the next turn takes input, and the match's end ends it.
  TurnFlow flow_;
  bool modoCrownRush = false;
  // The press under way began in play; one that closes a window must not drop a disc.
  bool pressed_in_play_ = false;
};

}  // namespace merivalo::four_in_a_row
