#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/grid.h"

namespace merivalo::sudoku {

enum SU_GameDifficulty { Easy = 0, Medium = 1, Hard = 2 };

// The value of a key of the keypad: a digit, or 0 to clear the square.
enum SU_KeyValue { Delete = 0, Key1, Key2, Key3, Key4, Key5, Key6, Key7, Key8, Key9 };

inline constexpr int kSide = 9;
inline constexpr GridShape kBoard{kSide, kSide};
inline constexpr int kCells = kBoard.Count();

// Squares are numbered row by row from the top left: index = 9 × row + column.
constexpr int GetRowFromIndex(int index) { return index / kSide; }
constexpr int GetColFromIndex(int index) { return index % kSide; }
constexpr int IndexOf(int row, int col) { return row * kSide + col; }

// One square of a stored puzzle: its solution, and whether it is given.
struct Square {
  int number_ = 0;
  bool locked_ = false;
};

// One stored puzzle, with its solution.
struct Sudoku {
  std::array<Square, kCells> squares_{};
};

// Appends the puzzles of a file to `sudokuList`, one a line, in order. A line holds the givens, one
// character a square with "." for an open one, a comma and the 81 digits of the solution; further
// fields are ignored, and so are blank lines. A line that breaks this stops the reading: the
// message says which, and the puzzles before it stay.
std::optional<std::string> ReadSudokus(std::string_view text, std::vector<Sudoku>& sudokuList);
// The same, for a shipped file; an error is logged.
void LoadSudokuListFromFile(std::string_view file, std::vector<Sudoku>& sudokuList);

// The board in play: what each square should hold and what it holds.
class SudokuBoard {
 public:
  SudokuBoard() = default;
  explicit SudokuBoard(const Sudoku& puzzle);

  int CorrectNumber(int index) const { return correct_[index]; }
  int GetNumber(int index) const { return numbers_[index]; }
  bool IsLocked(int index) const { return locked_[index]; }
  bool IsFilled(int index) const { return numbers_[index] != 0; }
  bool IsCorrect(int index) const { return numbers_[index] == correct_[index]; }
  // Given squares keep their digit.
  void SetNumber(int index, int number);

  bool IsSudokuFilled() const;
  bool IsSudokuSolved() const;
  std::vector<int> EmptySquares() const;
  std::vector<int> WrongSquares() const;

 private:
  std::array<int, kCells> correct_{};
  std::array<int, kCells> numbers_{};
  std::array<bool, kCells> locked_{};
};

// The four boxes that touch the middle one along a side take the alternate colour.
bool IsEvenQuadrant(int index);

// The win sweep paints the board one diagonal at a time, each running down and to the left from a
// square of the top row or of the right column.
bool IsStartingIndex(int index);
std::vector<std::vector<int>> SweepDiagonals();

}  // namespace merivalo::sudoku
