/*
 * Reads stored puzzles from text, keeps the board in play and works out the geometry of its
 * colours and of the win sweep. A puzzle goes from text into a list through `ReadSudokus`, and a
 * `SudokuBoard` copies what it needs, so play does not change the list. An open square holds 0
 * until `SetNumber` fills it.
 */
#include "games/words/sudoku/rules.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace merivalo::sudoku {
namespace {

// Each character of `separators` cuts by itself. With `keep_empty`, "a,,b" cut at commas gives
// three pieces, without it two. The pieces point into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators,
                                    bool keep_empty) {
  std::vector<std::string_view> pieces;
  while (true) {
    const size_t end = text.find_first_of(separators);
    const std::string_view piece = text.substr(0, end);
    if (keep_empty || !piece.empty()) pieces.push_back(piece);
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

std::optional<std::string> ReadSudokus(std::string_view text, std::vector<Sudoku>& sudokuList) {
  int number = 0;
  for (const std::string_view line : Split(text, "\r\n", false)) {
    // Blank lines are gone by now, so this counts puzzles and not lines of the file.
    ++number;
    const std::vector<std::string_view> fields = Split(line, ",", true);
    if (fields.size() < 2 || fields[0].size() < kCells || fields[1].size() < kCells) {
      return fmt::format("puzzle {} has not two fields of {} squares", number, kCells);
    }
    Sudoku sudoku;
    for (int i = 0; i < kCells; ++i) {
      const char digit = fields[1][i];
      if (digit < '1' || digit > '9') {
        return fmt::format("puzzle {} has no digit for square {} of its solution", number, i);
      }
      // Any character but "." makes a given, and its digit comes from the solution, not from the
      // first field.
      sudoku.squares_[i] = {.number_ = digit - '0', .locked_ = fields[0][i] != '.'};
    }
    sudokuList.push_back(sudoku);
  }
  return std::nullopt;
}

void LoadSudokuListFromFile(std::string_view file, std::vector<Sudoku>& sudokuList) {
  const std::optional<std::string> text = Resources::Read(file);
  if (!text) return LogError("There are no sudoku puzzles in {}", file);
  if (const auto error = ReadSudokus(*text, sudokuList)) {
    LogError("{} is read only in part: {}", file, *error);
  }
}

SudokuBoard::SudokuBoard(const Sudoku& puzzle) {
  for (int i = 0; i < kCells; ++i) {
    correct_[i] = puzzle.squares_[i].number_;
    locked_[i] = puzzle.squares_[i].locked_;
    numbers_[i] = locked_[i] ? correct_[i] : 0;
  }
}

void SudokuBoard::SetNumber(int index, int number) {
  if (!locked_[index]) numbers_[index] = std::clamp(number, 0, kSide);
}

bool SudokuBoard::IsSudokuFilled() const { return std::ranges::count(numbers_, 0) == 0; }

bool SudokuBoard::IsSudokuSolved() const { return numbers_ == correct_; }

std::vector<int> SudokuBoard::EmptySquares() const {
  std::vector<int> empty;
  for (int i = 0; i < kCells; ++i) {
    if (!IsFilled(i)) empty.push_back(i);
  }
  return empty;
}

std::vector<int> SudokuBoard::WrongSquares() const {
  std::vector<int> wrong;
  for (int i = 0; i < kCells; ++i) {
    if (IsFilled(i) && !IsCorrect(i)) wrong.push_back(i);
  }
  return wrong;
}

bool IsEvenQuadrant(int index) {
  const int box_row = GetRowFromIndex(index) / 3;
  const int box_col = GetColFromIndex(index) / 3;
  // Index 3 lies in box (0, 1), whose sum is odd: true. Index 40 lies in the middle box (1, 1):
  // false.
  return (box_row + box_col) % 2 == 1;
}

bool IsStartingIndex(int index) {
  return index < kSide || index >= kCells - 1 || index % kSide == kSide - 1;
}

std::vector<std::vector<int>> SweepDiagonals() {
  std::vector<std::vector<int>> diagonals;
  // The starts are 0 to 8 along the top row, then 17, 26 and on to 80 down the right column: 17
  // diagonals.
  for (int start = 0; start < kCells; start += start < kSide - 1 ? 1 : kSide) {
    std::vector<int>& diagonal = diagonals.emplace_back(1, start);
    // One step down and to the left adds 8. From 1 that gives 9 and then 17, which is in the right
    // column: the diagonal has wrapped, so it ends. The one from 17 ends at 81, past the board.
    for (int next = start + kSide - 1; !IsStartingIndex(next); next += kSide - 1) {
      diagonal.push_back(next);
    }
  }
  return diagonals;
}

}  // namespace merivalo::sudoku
