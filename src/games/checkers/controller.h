#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/undo_stack.h"
#include "games/checkers/opponent.h"
#include "games/checkers/rules.h"
#include "shell/frame/rewarded_aid.h"
#include "shell/frame/turn_flow.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/turn_mark.h"

namespace merivalo {
class LevelWindow;
}

namespace merivalo::checkers {

class BoardView;

// Runs a match: the choice of level, selections and moves, capture sequences, the undo of the
// last pair of moves and the hand-off to the shell.
class Ctrl_GameDamas : public Component {
 public:
  struct Parts {
    BoardView& board;
    TurnMarks turns;
    AidButton& undo;
    LevelWindow& levels;
  };

  static inline Ref<Ctrl_GameDamas> Instance;

  explicit Ctrl_GameDamas(Parts parts) : parts_(parts) {}

  const MatchState& State() const { return state_; }
  const BoardView& View() const { return parts_.board; }
  std::optional<Cell> Selected() const { return casillaSelect; }
  int Level() const { return iaDamas.nivelIA; }
  // Human turns begun, less those undone.
  int Turns() const { return numTurnos; }
  bool ChoosingLevel() const { return choosing_level_; }
  // A tap on the board would be taken now.
  bool AwaitsHuman() const { return turns_.MayAct(); }

  void SetDificultad(int iDificultad);
  void UndoRewarded();
  // The human's turn, something to undo, and no move made in it yet.
  bool ShouldShowRewarded() const;
  void ClickHome();
  void ClickRestart();

  // For tests: play goes on from `board` at the start of a turn of `to_move`'s, as though the
  // match had come to it.
  void SetPosition(const Board& board, Side to_move = Side::Human);

 private:
  void OnCreate() override;
  void Start() override;

  void BeginMatch();
  void ActualizarLabelTurno(int seat);
  void ClickCasilla(Cell square);
  void Select(Cell square);
  void RealizarMovimiento(Move move);
  Routine EsperarYCambiarTurno(bool keepsPlaying);
  void CambiarTurno();
  Routine MovimientoIA();
  Routine SeguirComiendoIA(Cell from);
  void UndoTurn();
  void ShowRewardedButton();
  void ShowPoints();
  void TerminarGanaJugadorDamas(Side winner);

  static constexpr int kHumanSeat = 0;

  Parts parts_;
  MatchState state_;
  Ctrl_IaDamas iaDamas;
  TurnFlow turns_;
  RewardedAid undo_aid_{"Damas_rewarded"};
  // The position at the start of each of the human's turns.
  UndoStack<TurnoDamas> _turnosDamas;
  std::optional<Cell> casillaSelect;
  int numTurnos = 0;
  bool choosing_level_ = true;
  // Once the human has moved in a turn there is nothing to undo until the next one.
  bool moved_this_turn_ = false;
};

}  // namespace merivalo::checkers
