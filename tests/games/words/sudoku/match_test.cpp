/*
 * Plays whole sudoku matches through a test session, by tapping squares and keys and by calling
 * the game directly where a tap would not reach the case. The fixture reads the right digits from
 * the live board, so it can fill any puzzle rightly or wrongly without knowing it beforehand. The
 * tests follow selection and colours, the repair of a full wrong board, clues, the clock with its
 * record, and the challenges. Most of them leave one square open, because the last digit written
 * decides at once between a win and the repair.
 */
#include <string>

#include "engine/prefs/prefs.h"
#include "games/words/sudoku/board_view.h"
#include "games/words/sudoku/controller.h"
#include "support/challenge_test.h"

namespace merivalo::sudoku {
namespace {

using Kind = Reto::etipoReto;

class SudokuMatch : public ChallengeTest {
 protected:
  void Start(Kind kind = Kind::snake_puntos, int target = 0) {
    StartWithChallenge(MiniGames::SUDOKU, kind, target);
  }
  // The difficulty is saved between Launch and StartGame, so that the new match is the first to
  // read it.
  void StartAt(int difficulty) {
    Launch();
    Prefs().SaveInt("Sudoku_Difficulty", difficulty);
    ASSERT_TRUE(StartGame("Sudoku"));
  }

  static SU_GameManager& Game() { return *SU_GameManager::Instance; }
  static const SudokuBoard& Board() { return Game().Board(); }
  static int Right(int square) { return Board().CorrectNumber(square); }
  // Gives a digit from 1 to 9 that is never the right one: 4 becomes 5, and 9 becomes 9 % 9 + 1 =
  // 1.
  static int Wrong(int square) { return Right(square) % kSide + 1; }
  // The list is a copy of the present state, so a test can keep it and compare it with a later
  // one.
  static std::vector<int> Empty() { return Board().EmptySquares(); }

  void TapSquare(int square) { session->Tap(Game().View().WorldCenterOf(square)); }
  // Delete passes as a digit here but has a button of its own name. The tap itself must succeed,
  // even where the game is expected to ignore the key.
  void Key(int digit) {
    ASSERT_TRUE(session->Tap(digit == Delete ? "Delete" : "Key" + std::to_string(digit)));
  }
  void Write(int square, int digit) {
    // A tap on the selected square would deselect it, and the key would then write nothing.
    if (Game().Selected() != square) TapSquare(square);
    Key(digit);
  }
  // Every empty square but `left` of them, rightly.
  void FillAllBut(size_t left) {
    // The list is taken once, because the board's own list shrinks with each digit written.
    // Cutting its end leaves the last `left` squares open, so `left` must not exceed the number of
    // empty squares.
    std::vector<int> empty = Empty();
    empty.resize(empty.size() - left);
    for (const int square : empty) Write(square, Right(square));
  }
  void Solve() {
    FillAllBut(0);
    // Gives the end pop-up time to appear, since callers read it straight away.
    session->Wait(2);
  }
};

TEST_F(SudokuMatch, ASecondTapDeselectsAndAGivenSquareRefusesATap) {
  Start();
  int given = 0;
  while (!Board().IsLocked(given)) ++given;
  const int open = Empty().front();
  TapSquare(given);
  EXPECT_EQ(Game().Selected(), std::nullopt);
  EXPECT_TRUE(session->WaitUntil(RefusalHeard, 0.2f));
  // With no square selected the key has nowhere to write, so the first empty square stays the
  // same.
  Key(Right(open));
  EXPECT_EQ(Empty().front(), open);

  TapSquare(open);
  EXPECT_EQ(Game().Selected(), open);
  // Its row and column light up, the square itself keeps its colour.
  const BoardView& view = Game().View();
  // The next square in the same row, wrapping from column 8 to column 0 so that it never leaves
  // the row.
  const int beside = IndexOf(GetRowFromIndex(open), (GetColFromIndex(open) + 1) % kSide);
  EXPECT_NE(view.ColorOf(beside), view.GetBaseColor(beside));
  EXPECT_EQ(view.ColorOf(open), view.GetBaseColor(open));
  TapSquare(open);
  EXPECT_EQ(Game().Selected(), std::nullopt);
  EXPECT_EQ(view.ColorOf(beside), view.GetBaseColor(beside));
}

TEST_F(SudokuMatch, KeysWriteAndEraseTheSelectedSquareWhichStaysSelected) {
  Start();
  const int square = Empty().front();
  Write(square, Wrong(square));
  EXPECT_EQ(Board().GetNumber(square), Wrong(square));
  Key(Right(square));
  EXPECT_EQ(Board().GetNumber(square), Right(square));
  Key(Delete);
  // The second Delete meets a square that is already empty and must change nothing, neither the
  // digit nor the selection.
  Key(Delete);
  EXPECT_EQ(Board().GetNumber(square), 0);
  EXPECT_EQ(Game().Selected(), square);
  // The keyboard does the same.
  session->Key(KeyAfter(Key::Digit0, Right(square)));
  EXPECT_EQ(Board().GetNumber(square), Right(square));
  session->Key(Key::Backspace);
  EXPECT_EQ(Board().GetNumber(square), 0);
}

TEST_F(SudokuMatch, OnlyEasyShowsAWrongDigitInRed) {
  for (const int difficulty : {Easy, Medium, Hard}) {
    StartAt(difficulty);
    const int square = Empty().front();
    const Color normal = Game().View().DigitColor(square);
    Write(square, Wrong(square));
    // Compares two truths: on Easy the colour must differ from the normal one, and on the other
    // difficulties it must not.
    EXPECT_EQ(Game().View().DigitColor(square) != normal, difficulty == Easy) << difficulty;
    Key(Right(square));
    EXPECT_EQ(Game().View().DigitColor(square), normal);
    Key(Delete);
    EXPECT_EQ(Game().View().DigitColor(square), normal);
  }
}

TEST_F(SudokuMatch, AFullWrongBoardIsFixedByClearingOnlyTheWrongDigits) {
  Start();
  const std::vector<int> empty = Empty();
  const int early = empty.front(), last = empty.back();
  Write(early, Wrong(early));
  // The wrong digit makes `early` no longer empty, so FillAllBut passes over it and the square
  // left open is `last`.
  FillAllBut(1);
  Write(last, Wrong(last));
  ASSERT_TRUE(Game().LoseShown());
  EXPECT_EQ(Game().Selected(), std::nullopt);
  // The button answers once the overlay has marked the wrong squares.
  Game().PressCorrectButton();
  EXPECT_TRUE(Game().LoseShown());
  ASSERT_TRUE(session->TapWhenReady("Correct"));
  EXPECT_FALSE(Game().LoseShown());
  // Only the two wrong digits are gone; every right digit entered before is kept.
  EXPECT_EQ(Empty(), (std::vector{early, last}));
  EXPECT_FALSE(EndPopUp());

  Write(early, Right(early));
  Write(last, Right(last));
  session->Wait(2);
  ASSERT_TRUE(EndPopUp());
  EXPECT_EQ(EndPopUp()->Type(), EndGamePopUpType::win);
}

TEST_F(SudokuMatch, AClueFillsAnEmptySquareAndOnTheSelectedOneDeselectsIt) {
  Start();
  const size_t before = Empty().size();
  ASSERT_TRUE(session->Tap("Clue"));
  session->Step(2);
  EXPECT_EQ(Empty().size(), before - 1);
  ASSERT_NE(Game().Selected(), std::nullopt);
  const int revealed = *Game().Selected();
  // The clue has selected the square that it filled, which is how the test finds it.
  EXPECT_EQ(Board().GetNumber(revealed), Right(revealed));

  // With one empty square, it is both the one selected and the one that the clue fills.
  FillAllBut(1);
  TapSquare(Empty().front());
  Game().UseClue();
  session->Step(2);
  // Had the clue toggled a selection blindly or kept the old one, a square would still be selected
  // on the finished board.
  EXPECT_EQ(Game().Selected(), std::nullopt);
  session->Wait(2);
  EXPECT_TRUE(EndPopUp());
}

TEST_F(SudokuMatch, AClueWithNoEmptySquareAndInputAfterTheWinDoNothing) {
  Start();
  FillAllBut(1);
  const int last = Empty().front();
  Write(last, Wrong(last));
  ASSERT_TRUE(Game().LoseShown());
  Game().UseClue();
  session->Step(2);
  // A full board leaves the clue nothing to fill, and it must not put right a wrong digit either.
  EXPECT_EQ(Board().GetNumber(last), Wrong(last));

  ASSERT_TRUE(session->TapWhenReady("Correct"));
  Write(last, Right(last));
  ASSERT_TRUE(Game().Won());
  const int given = Right(last);
  // The same erasing is tried by the button and by direct calls, so the game has to refuse it by
  // itself and not rely on what the screen lets through.
  Key(Delete);
  Game().SelectSquare(GetRowFromIndex(last), GetColFromIndex(last));
  Game().PressKey(Delete);
  Game().UseClue();
  session->Wait(2);
  EXPECT_EQ(Board().GetNumber(last), given);
  EXPECT_EQ(Game().Selected(), std::nullopt);
}

TEST_F(SudokuMatch, TheBestTimeIsTheRecord) {
  Start();
  session->Wait(30);
  Solve();
  const int first = Game().PlayedSeconds();
  // The first win is held back for 30 seconds, so that the later one without a wait can beat it.
  EXPECT_GE(first, 30);
  EXPECT_EQ(Prefs().GetInt("Record_Sudoku"), first);
  // A slower win leaves it, a faster one replaces it.
  for (const bool faster : {false, true}) {
    ASSERT_TRUE(StartGame("Sudoku"));
    if (!faster) session->Wait(40);
    Solve();
    EXPECT_EQ(EndPopUp()->Type(), EndGamePopUpType::win);
    // A lower time is better: the win after 40 seconds leaves `first` in place, and the quick one
    // stores its own time.
    EXPECT_EQ(Prefs().GetInt("Record_Sudoku"), faster ? Game().PlayedSeconds() : first);
  }
  EXPECT_LT(Prefs().GetInt("Record_Sudoku"), first);
}

TEST_F(SudokuMatch, TheClockStandsStillInTheSettingsAndOnlyANewDifficultyBringsANewPuzzle) {
  Start();
  const std::vector<int> empty = Empty();
  session->Wait(5);
  ASSERT_TRUE(session->TapWhenReady("OpenSettings"));
  session->Wait(20);
  ASSERT_TRUE(session->TapWhenReady("Header/Close"));
  session->Wait(1);
  // About 6 seconds are spent in play and 20 in the settings. A clock that ran on there would pass
  // 25.
  EXPECT_LT(Game().PlayedSeconds(), 10);
  EXPECT_EQ(Empty(), empty);

  ASSERT_TRUE(session->TapWhenReady("OpenSettings"));
  ASSERT_TRUE(session->TapWhenReady("Hard"));
  ASSERT_TRUE(session->TapWhenReady("Header/Close"));
  session->Wait(1);
  EXPECT_EQ(Prefs().GetInt("Sudoku_Difficulty"), Hard);
  EXPECT_NE(Empty(), empty);
  // The new puzzle also starts the clock again, so only the second after closing has been counted.
  EXPECT_LT(Game().PlayedSeconds(), 2);
}

TEST_F(SudokuMatch, ATimeChallengeIsMetAtItsTargetExactly) {
  Start(Kind::sudoku_tiempo, 20);
  session->Wait(21);
  Solve();
  EXPECT_EQ(RetosManager::Instance->CompletedToday(), 0);
  ASSERT_TRUE(StartGame("Sudoku"));
  FillAllBut(1);
  // The wait below looks for exactly 20, which would never come if filling the board had already
  // taken longer.
  ASSERT_LT(Game().PlayedSeconds(), 20);
  ASSERT_TRUE(session->WaitUntil([] { return Game().PlayedSeconds() == 20; }, 30));
  Write(Empty().front(), Right(Empty().front()));
  ASSERT_TRUE(Game().Won());
  // The last digit falls on the target itself, so this win shows that the limit of 20 is included,
  // while the one after 21 seconds did not count.
  EXPECT_EQ(Game().PlayedSeconds(), 20);
  session->Wait(2);
  EXPECT_EQ(RetosManager::Instance->CompletedToday(), 1);
}

TEST_F(SudokuMatch, ADifficultyChallengeIsMetFromItsDifficultyUp) {
  Start(Kind::sudoku_dificultad, 1);
  for (const int difficulty : {Easy, Medium, Hard}) {
    Prefs().SaveInt("Sudoku_Difficulty", difficulty);
    ASSERT_TRUE(StartGame("Sudoku"));
    const int before = RetosManager::Instance->CompletedToday();
    Solve();
    // The count grows with each challenge met, so the difference is compared: 0 for Easy, and 1
    // each for Medium and Hard.
    EXPECT_EQ(RetosManager::Instance->CompletedToday() - before, difficulty >= Medium)
        << difficulty;
  }
}

}  // namespace
}  // namespace merivalo::sudoku
