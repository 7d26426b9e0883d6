#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/undo_stack.h"
#include "games/tic_tac_toe/rules.h"
#include "shell/frame/rewarded_aid.h"
#include "shell/frame/turn_flow.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/turn_mark.h"

namespace merivalo::tic_tac_toe {

class BoardView;

// Runs a match: the turns, the undo, the streak of wins and the hand-off to the shell.
class TTT_GameManager : public Component {
 public:
  struct Parts {
    BoardView& board;
    TurnMarks turns;
    AidButton& undo;
  };

  static inline Ref<TTT_GameManager> Instance;

  explicit TTT_GameManager(Parts parts) : parts_(parts) {}

  // A match is running and not paused.
  bool GameState() const { return turns_.Moving(); }
  Mark GetActivePlayer() const { return turns_.Current() == kHumanSeat ? Mark::Human : Mark::Bot; }
  const BoardView& View() const { return parts_.board; }

  void Undo();
  void PressHomeButton();

 private:
  void OnCreate() override;
  void Start() override;

  void StartMatch();
  void PressCell(int cell);
  void NextTurn();
  Routine BotTurn();
  void ShowTurn(int seat);
  void GameFinished(const Ending& ending);
  void UndoLastPair();
  void ShowRewardedButton();

  static constexpr int kHumanSeat = 0;

  Parts parts_;
  RewardedAid undo_aid_{"TTT_rewarded"};
  TurnFlow turns_;
  // The cells in the order marked: the human's, the bot's answer, and so on.
  UndoStack<int> _movements;
};

}  // namespace merivalo::tic_tac_toe
