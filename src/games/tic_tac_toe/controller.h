#pragma once

#include <vector>

#include "engine/core/component.h"
#include "games/tic_tac_toe/rules.h"
#include "shell/frame/rewarded_aid.h"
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
  bool GameState() const { return _gameState; }
  Mark GetActivePlayer() const { return _activePlayer; }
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
  void GameFinished(const Ending& ending);
  void UndoLastPair();
  void ShowRewardedButton();

  Parts parts_;
  RewardedAid undo_aid_{"TTT_rewarded"};
  Mark _activePlayer = Mark::Bot;
  bool _gameState = false;
  // The cells in the order marked: the human's, the bot's answer, and so on.
  std::vector<int> _movements;
};

}  // namespace merivalo::tic_tac_toe
