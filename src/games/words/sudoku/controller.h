#pragma once

#include <optional>
#include <vector>

#include "engine/core/routine.h"
#include "games/words/common/panel_game.h"
#include "games/words/sudoku/rules.h"

namespace merivalo {
class AidButton;
class Label;
class MatchClock;
}  // namespace merivalo

namespace merivalo::words {
class Clues;
}

namespace merivalo::sudoku {

class BoardView;
class Keypad;

// Runs the puzzles: the selection, the keypad, the check of a full board, the clues, the win and
// its record.
class SU_GameManager : public words::PanelGame {
 public:
  struct Parts {
    GameScreen& screen;
    BoardView& board;
    Keypad& keypad;
    AidButton& clue;
    Label& difficulty;
    Label& clock;
  };

  static inline Ref<SU_GameManager> Instance;

  explicit SU_GameManager(Parts parts);

  const SudokuBoard& Board() const { return board_; }
  const BoardView& View() const { return parts_.board; }
  std::optional<int> Selected() const;
  bool LoseShown() const;
  // From the win until the next puzzle, when input is ignored.
  bool Won() const { return won_; }
  int PlayedSeconds() const;

  void InitGame() override;
  void LanguageChosen() override { SetDifficultylabel(); }
  void MarkWrongNumbers() override;

  void SelectSquare(int row, int col);
  void DeselectSquare();
  void PressKey(int value);
  void PressCorrectButton();
  // A clue at once, and one after a rewarded advertisement.
  void UseClue();
  void PressClueButton();

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;

  const std::vector<Sudoku>& ListOf(int difficulty) const;
  const Sudoku* GetNewSudoku();
  void RandomizeEvenQuadrantColor();
  void SetDifficultylabel();
  void SetNumber(int index, int number);
  Routine ClueRoutine();
  void CheckFinishSudoku();
  void Win();
  void Lose();
  void RemoveWrongNumbers();
  void HideLoseScene();
  Routine WinSweep(int seconds, int best);
  void ComprobarRetos(int seconds) const;
  void ArrowKeys();

  Parts parts_;
  words::Clues* clues_ = nullptr;
  MatchClock* clock_ = nullptr;
  Object* loseScene = nullptr;

  std::vector<Sudoku> easy_, medium_, hard_;
  SudokuBoard board_;
  Color evenQuadrantColor;
  bool won_ = false;
};

}  // namespace merivalo::sudoku
