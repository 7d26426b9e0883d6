#include <string>

#include "driver/bot.h"
#include "games/words/sudoku/board_view.h"
#include "games/words/sudoku/controller.h"

namespace merivalo::sudoku {
namespace {

// Fills the empty squares, mostly with the right digit. Now and then it writes a wrong one or
// erases, takes a clue or, before the first digit, picks another difficulty; a full wrong board it
// clears and goes on.
class SudokuBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    const SU_GameManager& game = *SU_GameManager::Instance;
    if (game.Won()) return;
    if (game.LoseShown()) {
      Look("wrong-board");
      session.TapWhenReady("Correct");
      return;
    }
    const SudokuBoard& board = game.Board();
    const std::vector<int> empty = board.EmptySquares();
    if (empty.empty()) return;
    if (empty.size() == Open(board) && !changed_ && rng.Chance(0.3f)) return ChangeDifficulty();
    if (rng.Chance(0.04f) && session.Tap("Clue")) return session.Wait(0.2f);

    const int square = rng.Pick(empty);
    if (game.Selected() != square) session.Tap(game.View().WorldCenterOf(square));
    int digit = board.CorrectNumber(square);
    if (rng.Chance(0.06f)) digit = rng.Range(1, kSide + 1);
    if (rng.Chance(0.03f)) digit = Delete;
    session.Tap(digit == Delete ? "Delete" : "Key" + std::to_string(digit));
  }

  bool MidMatch() override {
    const SudokuBoard& board = SU_GameManager::Instance->Board();
    return Open(board) - board.EmptySquares().size() >= 12;
  }

  bool Pause() override { return session.TapPastWindows("OpenSettings"); }
  bool Resume() override { return session.TapWhenReady("Settings/Header/Close"); }

 private:
  // The squares that were not given.
  static size_t Open(const SudokuBoard& board) {
    size_t open = 0;
    for (int i = 0; i < kCells; ++i) open += !board.IsLocked(i);
    return open;
  }

  void ChangeDifficulty() {
    changed_ = true;
    constexpr const char* kDifficulties[] = {"Easy", "Medium", "Hard"};
    if (Pause() && session.TapWhenReady(rng.Pick(kDifficulties))) Resume();
  }

  bool changed_ = false;
};

const BotFor<SudokuBot> kRegistered("Sudoku");

}  // namespace
}  // namespace merivalo::sudoku
