#include <fmt/format.h>

#include "engine/resources/resources.h"
#include "games/common/solo_play.h"
#include "games/words/sudoku/rules.h"

namespace merivalo {
namespace {

using namespace sudoku;

const std::vector<Sudoku>& ShippedPuzzles() {
  static const std::vector<Sudoku> puzzles = [] {
    std::vector<Sudoku> read;
    for (const char* name : {"Sudokus/easy", "Sudokus/intermediate", "Sudokus/expert"}) {
      ReadSudokus(Resources::Read(name).value_or(""), read);
    }
    return read;
  }();
  return puzzles;
}

// A key on an empty square, half the time the right digit; any key on any square, given or not; a
// clue; and, once the board is full and wrong, the fix that the game then offers alone. The givens
// keep their digits, a key writes only its own square, a clue fills an empty square rightly, and
// the fix clears exactly the wrong squares.
class SudokuGame : public SoloPlay {
 public:
  void NewMatch(Rng& rng) override {
    if (!ShippedPuzzles().empty()) board_ = SudokuBoard(rng.Pick(ShippedPuzzles()));
  }

  int MoveCount() const override {
    return Lost() ? 1 : static_cast<int>(board_.EmptySquares().size()) + kAnyKey + kClue;
  }

  std::string Apply(int move, Rng& rng) override {
    const SudokuBoard before = board_;
    if (Lost()) {
      for (const int square : board_.WrongSquares()) board_.SetNumber(square, 0);
      for (int i = 0; i < kCells; ++i) {
        const int kept = before.IsCorrect(i) ? before.GetNumber(i) : 0;
        if (board_.GetNumber(i) != kept) return fmt::format("the fix left square {} wrong", i);
      }
      return {};
    }
    const std::vector<int> empty = board_.EmptySquares();
    int square = 0, digit = 0;
    if (move < std::ssize(empty)) {
      square = empty[move];
      digit = rng.Chance(0.5f) ? board_.CorrectNumber(square) : rng.Range(0, kSide + 1);
    } else if (move == std::ssize(empty)) {
      square = rng.Range(0, kCells);
      digit = rng.Range(0, kSide + 1);
    } else {
      if (empty.empty()) return {};
      square = rng.Pick(empty);
      digit = board_.CorrectNumber(square);
    }
    board_.SetNumber(square, digit);
    for (int i = 0; i < kCells; ++i) {
      const int expected = i == square && !before.IsLocked(i) ? digit : before.GetNumber(i);
      if (board_.GetNumber(i) == expected) continue;
      if (before.IsLocked(i)) return fmt::format("{} changed the given square {}", digit, i);
      return fmt::format("{} on square {} left square {} at {}", digit, square, i,
                         board_.GetNumber(i));
    }
    return {};
  }

  bool Over() const override { return board_.IsSudokuSolved(); }

  std::string Broken() const override {
    if (ShippedPuzzles().empty()) return "no puzzles shipped";
    for (int i = 0; i < kCells; ++i) {
      if (board_.IsLocked(i) && board_.GetNumber(i) != board_.CorrectNumber(i)) {
        return fmt::format("the given square {} shows {}", i, board_.GetNumber(i));
      }
      if (board_.GetNumber(i) < 0 || board_.GetNumber(i) > kSide) {
        return fmt::format("square {} holds {}", i, board_.GetNumber(i));
      }
    }
    return {};
  }

 private:
  static constexpr int kAnyKey = 1;
  static constexpr int kClue = 1;

  // The board is full and wrong: the game shows the fix, and takes nothing else.
  bool Lost() const { return board_.IsSudokuFilled() && !board_.IsSudokuSolved(); }

  SudokuBoard board_;
};

}  // namespace

std::unique_ptr<SoloPlay> SudokuPlay() { return std::make_unique<SudokuGame>(); }

}  // namespace merivalo
