/*
 * Checks the reading of puzzle files, the board's rules and the shipped puzzles themselves.
 * ReadSudokus turns each line of text into a Sudoku, and a SudokuBoard built from one answers
 * which squares are given, empty or wrong. A small solver then proves that every shipped puzzle
 * has exactly one solution. Squares are numbered from 0 to 80, row by row, in the text as well as
 * on the board.
 */
#include "games/words/sudoku/rules.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/resources/resources.h"

namespace merivalo::sudoku {
namespace {

// A puzzle of our own file, with its givens as digits, and a line that spells it in the file's way.
constexpr char kGivens[] =
    "...3.94..95.46.8..4..512.6.6....4..551.82.3..349......8.4.95.1.1.3.785...25.436.8";
// The digits stand row by row, so the character at an index is the right digit of that square:
// square 3 holds 3, which is also the first given above.
constexpr char kSolution[] =
    "276389451951467832438512967682934175517826349349751286864295713193678524725143698";

// The givens take characters 0 to 80, the comma is character 81 and the solution starts at 82. The
// tests below reach into a line by these offsets, written as kCells + 1.
std::string Line(std::string_view givens = kGivens) {
  return std::string(givens) + "," + kSolution;
}

// Counts the ways to finish `cells` (0 for open), up to `limit`; the first one found lands in
// `solved`.
int CountSolutions(std::array<int, kCells>& cells, std::array<int, kCells>& solved, int limit = 2) {
  // Returns the digits still possible in a square as a mask in which bit n stands for digit n.
  const auto allowed = [&](int index) {
    int used = 0;
    const int row = GetRowFromIndex(index), col = GetColFromIndex(index);
    for (int k = 0; k < kSide; ++k) {
      // One loop covers the row, the column and the box. For row 4, column 7 the box starts at row
      // 3, column 6, and k = 5 gives row 3 + 1, column 6 + 2. Open squares hold 0 and set bit 0.
      used |= 1 << cells[IndexOf(row, k)] | 1 << cells[IndexOf(k, col)] |
              1 << cells[IndexOf(row / 3 * 3 + k / 3, col / 3 * 3 + k % 3)];
    }
    // 0x3FE keeps bits 1 to 9, which drops the bit that open squares set.
    return ~used & 0x3FE;
  };
  // The open square with the fewest digits left, which keeps the search short.
  int best = -1, best_mask = 0, best_count = kSide + 1;
  for (int i = 0; i < kCells; ++i) {
    if (cells[i] != 0) continue;
    const int mask = allowed(i);
    const int count = std::popcount(static_cast<unsigned>(mask));
    // A square with no digit left has a count of 0 and is taken. Its mask is empty, so the loop
    // below tries nothing and this branch gives 0 solutions.
    if (count < best_count) std::tie(best, best_mask, best_count) = std::tuple(i, mask, count);
  }
  // No square is open any more, so the cells are a complete solution.
  if (best < 0) {
    solved = cells;
    return 1;
  }
  int found = 0;
  for (int digit = 1; digit <= kSide && found < limit; ++digit) {
    // The shift binds before the &, so this tests the single bit of the digit.
    if (!(best_mask & 1 << digit)) continue;
    cells[best] = digit;
    std::array<int, kCells> first{};
    // Once a solution is found, later ones go to a spare array, so `solved` keeps the first. The
    // remaining limit is passed down, and with a limit of 2 the search ends as soon as a second
    // solution shows that the puzzle is not unique.
    found += CountSolutions(cells, found == 0 ? solved : first, limit - found);
  }
  // Opening the square again hands the cells back to the caller unchanged, which the caller's next
  // digit depends on.
  cells[best] = 0;
  return found;
}

TEST(SudokuFile, EveryNonEmptyLineIsAPuzzleWhateverItsLineEnds) {
  std::vector<Sudoku> puzzles(1);
  // The three puzzles are parted by a Windows line end with a blank line after it, by a lone
  // carriage return and by line feeds. The third field has to be passed over.
  const std::string text = Line() + "\r\n\r\n" + Line() + ",a third field\r" + Line() + "\n\n";
  EXPECT_EQ(ReadSudokus(text, puzzles), std::nullopt);
  ASSERT_EQ(puzzles.size(), 4);  // The list is added to, not replaced.
  // Entry 0 was in the list before the reading and holds no puzzle from the text.
  for (size_t i = 1; i < puzzles.size(); ++i) {
    const SudokuBoard board(puzzles[i]);
    for (int square = 0; square < kCells; ++square) {
      EXPECT_EQ(board.CorrectNumber(square), kSolution[square] - '0');
      EXPECT_EQ(board.IsLocked(square), kGivens[square] != '.');
    }
  }
}

TEST(SudokuFile, AGivenSquareShowsItsSolutionWhateverItsCharacter) {
  std::vector<Sudoku> puzzles;
  std::string givens = kGivens;
  // Square 3 is given, and its character is no digit at all. Any character but a dot marks a
  // given, and the digit comes from the solution.
  givens[3] = 'x';
  ASSERT_EQ(ReadSudokus(Line(givens), puzzles), std::nullopt);
  const SudokuBoard board(puzzles.front());
  EXPECT_TRUE(board.IsLocked(3));
  EXPECT_EQ(board.GetNumber(3), 3);
  EXPECT_EQ(board.GetNumber(0), 0);
}

TEST(SudokuFile, ABrokenLineStopsTheReadingAndKeepsWhatCameBefore) {
  std::string no_digit = Line();
  // Character 122 is digit 40 of the solution, counted from 0, and 0 is not a digit that a solved
  // square can hold.
  no_digit[kCells + 1 + 40] = '0';
  for (const std::string& broken :
       {std::string(kGivens), Line().substr(0, kCells + 1 + 80), no_digit}) {
    std::vector<Sudoku> puzzles;
    // A returned value is the error. The three broken lines are one without a solution, one whose
    // solution has 80 digits, and one with a 0 in it.
    EXPECT_TRUE(ReadSudokus(Line() + "\n" + broken + "\n" + Line(), puzzles)) << broken;
    // The good line before the broken one is kept, and the good one after it is never read.
    EXPECT_EQ(puzzles.size(), 1) << broken;
  }
}

TEST(SudokuBoard, GivenSquaresStayAndOnlyWrongFilledSquaresCountAsWrong) {
  std::vector<Sudoku> puzzles;
  ASSERT_EQ(ReadSudokus(Line(), puzzles), std::nullopt);
  SudokuBoard board(puzzles.front());
  // Square 3 is given, so the 5 is refused without any change.
  board.SetNumber(3, 5);
  EXPECT_EQ(board.GetNumber(3), 3);
  EXPECT_EQ(std::ssize(board.EmptySquares()), std::ranges::count(std::string_view(kGivens), '.'));
  for (const int square : board.EmptySquares()) board.SetNumber(square, kSolution[square] - '0');
  EXPECT_TRUE(board.IsSudokuFilled() && board.IsSudokuSolved());
  // Square 0 should hold 2, so the 9 is wrong, while square 1 is emptied. An empty square is
  // listed as empty but not as wrong.
  board.SetNumber(0, 9);
  board.SetNumber(1, 0);
  EXPECT_FALSE(board.IsSudokuFilled() || board.IsSudokuSolved());
  EXPECT_EQ(board.WrongSquares(), std::vector{0});
  EXPECT_EQ(board.EmptySquares(), std::vector{1});
}

TEST(SudokuBoard, TheFourBoxesBesideTheMiddleOneAreTheAlternateOnes) {
  std::vector<int> alternate;
  for (int i = 0; i < kCells; ++i) {
    if (IsEvenQuadrant(i)) alternate.push_back(i);
  }
  std::vector<int> expected;
  // Each pair is a run of neighbouring indices. The box above the middle gives 3 to 5, 12 to 14
  // and 21 to 23. In the middle rows a run can pass a row's end: 33 to 38 is the right box in row
  // 3 and then the left box in row 4. All runs together make 36 squares, four boxes of 9.
  for (const auto& [from, to] : {std::pair{3, 5},
                                 {12, 14},
                                 {21, 23},
                                 {27, 29},
                                 {33, 38},
                                 {42, 47},
                                 {51, 53},
                                 {57, 59},
                                 {66, 68},
                                 {75, 77}}) {
    for (int i = from; i <= to; ++i) expected.push_back(i);
  }
  EXPECT_EQ(alternate, expected);
}

TEST(SudokuBoard, TheWinSweepPaintsEverySquareOnceDiagonalByDiagonal) {
  const auto diagonals = SweepDiagonals();
  // A board of 9 by 9 has 9 + 9 - 1 = 17 diagonals.
  ASSERT_EQ(diagonals.size(), 17);
  std::vector<int> starts;
  std::set<int> painted;
  for (const std::vector<int>& diagonal : diagonals) {
    starts.push_back(diagonal.front());
    for (size_t k = 0; k < diagonal.size(); ++k) {
      // A step of 8 goes one row down and one column to the left.
      EXPECT_EQ(diagonal[k], diagonal.front() + 8 * static_cast<int>(k));
      // insert reports false for a square that is already in the set, so a square painted twice
      // fails here, and the size below shows that none was left out.
      EXPECT_TRUE(painted.insert(diagonal[k]).second) << diagonal[k];
    }
  }
  EXPECT_EQ(starts, (std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 17, 26, 35, 44, 53, 62, 71, 80}));
  EXPECT_EQ(painted.size(), kCells);
  // The longest diagonal runs from the top right corner, 8, to the bottom left one, 8 + 8 * 8 =
  // 72.
  EXPECT_EQ(diagonals[8].back(), 72);
}

TEST(SudokuFile, EveryShippedPuzzleHasOneSolutionAndItIsTheStoredOne) {
  struct File {
    const char* name;
    int givens_from, givens_to;
  };
  // Each file has its own range of givens, both ends included; the first two allow just one
  // number.
  for (const auto& [name, from, to] : {File{"Sudokus/easy", 40, 40},
                                       {"Sudokus/intermediate", 32, 32},
                                       {"Sudokus/expert", 26, 28}}) {
    const std::optional<std::string> text = Resources::Read(name);
    ASSERT_TRUE(text) << name;
    std::vector<Sudoku> puzzles;
    ASSERT_EQ(ReadSudokus(*text, puzzles), std::nullopt) << name;
    EXPECT_GE(puzzles.size(), 100) << name;
    for (size_t p = 0; p < puzzles.size(); ++p) {
      const SudokuBoard board(puzzles[p]);
      std::array<int, kCells> cells{}, stored{}, solved{};
      int givens = 0;
      for (int i = 0; i < kCells; ++i) {
        cells[i] = board.GetNumber(i);
        stored[i] = board.CorrectNumber(i);
        givens += board.IsLocked(i);
      }
      EXPECT_TRUE(givens >= from && givens <= to) << name << " " << p << ": " << givens;
      // The solver stops at two solutions, so 1 means exactly one, and 0 would mean that the
      // givens contradict each other.
      EXPECT_EQ(CountSolutions(cells, solved), 1) << name << " " << p;
      EXPECT_EQ(solved, stored) << name << " " << p;
    }
  }
}

// The stored characters of the givens are the solution's digits too, though the game reads only
// where they are.
TEST(SudokuFile, TheShippedGivensAreTheDigitsOfTheSolution) {
  for (const char* name : {"Sudokus/easy", "Sudokus/intermediate", "Sudokus/expert"}) {
    const std::string text = Resources::Read(name).value_or("");
    for (size_t start = 0; start < text.size();) {
      const size_t end = text.find('\n', start);
      // On a last line without a line feed `end` is npos, and substr then stops at the end of the
      // text.
      const std::string_view line = std::string_view(text).substr(start, end - start);
      for (int i = 0; i < kCells; ++i) {
        if (line[i] != '.') EXPECT_EQ(line[i], line[kCells + 1 + i]) << name << ": " << line;
      }
      start = end == std::string::npos ? text.size() : end + 1;
    }
  }
}

}  // namespace
}  // namespace merivalo::sudoku
