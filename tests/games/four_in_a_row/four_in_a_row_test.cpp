/*
 * Checks the four-in-a-row rules and the computer's choice of move on boards drawn as text, then
 * plays the running game through taps. The first tests hand a Picture straight to the judge or the
 * chooser and need no session. The match tests start the game with Arrange, which sets discs
 * directly in the box, then act through buttons and Drop. The game runs on its own time, so they
 * wait before they read the box's State.
 */
#include "engine/core/board_picture.h"
#include "engine/prefs/prefs.h"
#include "games/four_in_a_row/controller.h"
#include "support/challenge_test.h"

namespace merivalo::four_in_a_row {
namespace {

using Rows = std::vector<std::string_view>;

// The lowest rows, top one first. O is the human and X the computer.
Board Picture(const Rows& rows) {
  // Every row is followed by a space, which keeps the rows apart in the one string that ReadBoard
  // takes.
  std::string picture;
  for (const std::string_view row : rows) picture.append(row).append(" ");
  const auto discs = ReadBoard<Player>(
      picture,
      [](char disc) {
        return disc == 'O' ? Player::Human : disc == 'X' ? Player::Computer : Player::None;
      },
      true);
  // Rows that the picture leaves out stay empty, and any character but O and X counts as an empty
  // cell.
  Board board;
  for (const Cell cell : discs.Shape().Cells()) board[cell] = discs[cell];
  return board;
}

TEST(FourInARowRules, FindsFoursAndDraws) {
  // The last number counts marked discs per four, not distinct discs: five in a row hold two
  // fours, columns 2 to 5 and 3 to 6, so 8. A draw is either a four on both sides at once or a
  // full board without one.
  const std::tuple<Rows, Result, size_t> cases[] = {
      {{"OOO.OOO"}, Result::Playing, 0},
      {{"..OOOOO"}, Result::HumanWins, 8},
      {{"...X...", "...OX..", "...OOX.", "...XOOX"}, Result::ComputerWins, 4},
      {{"XXXX...", "OOOO..."}, Result::Draw, 8},
      {{"XOXOXOX", "XOXOXOX", "OXOXOXO", "OXOXOXO", "XOXOXOX", "XOXOXOX"}, Result::Draw, 0}};
  for (const auto& [rows, result, marked] : cases) {
    const Verdict verdict = Comprobar4Raya(Picture(rows));
    EXPECT_EQ(verdict.result, result) << rows[0];
    EXPECT_EQ(verdict.lFichas4Raya.size(), marked) << rows[0];
  }
}

TEST(FourInARowOpponent, WeighsDiscsThreatsAndWindows) {
  // Each disc is worth 2 on every line of four or more that it lies on: 3, 3 and 4 of them. The row
  // has two threats and two windows, as the gap on its right is a second one.
  const Board board = Picture({".OOO..."});
  const int pressure = 2 * Ctrl_IA4Raya::vHfalta1 + 2 * Ctrl_IA4Raya::vHfalta2;
  // Human discs pull the score below zero: 3 + 3 + 4 lines at 2 each make the 20.
  EXPECT_EQ(Ctrl_IA4Raya::HeuristicaParaEstadoJug2(board, Player::Computer), -20 - pressure);
  // The same board weighs more when the second argument is the human, whose threats then count
  // three times.
  EXPECT_EQ(Ctrl_IA4Raya::HeuristicaParaEstadoJug2(board, Player::Human), -20 - 3 * pressure);
}

TEST(FourInARowOpponent, TheTopLevelWinsOrBlocks) {
  Rng rng(1);
  const Ctrl_IA4Raya top(99);
  // Column 6 holds three X already, so the fourth wins at once.
  EXPECT_EQ(top.CalcularMovIa(Picture({"......X", "O.....X", "OO...OX"}), rng).iColumna, 6);
  // The X in column 0 closes the left end of the three, which leaves column 4 as the one cell to
  // block.
  EXPECT_EQ(top.CalcularMovIa(Picture({"X......", "XOOO..."}), rng).iColumna, 4);
  // A level beyond either end is brought back into the range 1 to 5.
  EXPECT_EQ(top.CambiarNivel(+1), 5);
  EXPECT_EQ(Ctrl_IA4Raya(-7).CambiarNivel(-1), 1);
}

// The chooser that play leaves aside looks one move ahead.
TEST(FourInARowOpponent, TheDirectChooserTakesTheBestBoardAtOnce) {
  EXPECT_EQ(Ctrl_IA4Raya::CalcularMovIaDirecto(Picture({"......X", "O.....X", "OO...OX"})).iColumna,
            6);
  EXPECT_EQ(Ctrl_IA4Raya::CalcularMovIaDirecto(Picture({"XOOO..."})).iColumna, 4)
      << "it blocks the three on the floor";
  // This is the board on which the top level blocks at column 4; here the human's reply is not
  // looked at.
  EXPECT_EQ(Ctrl_IA4Raya::CalcularMovIaDirecto(Picture({"X......", "XOOO..."})).iColumna, 0)
      << "one ply deep, its own three outweighs the human's";
  const auto [human, computer] = Ctrl_IA4Raya::DebugHeuristica();
  EXPECT_LT(human, computer) << "each side's own threats weigh three times";
}

TEST(FourInARowOpponent, EveryLevelMostlyBeatsARandomPlayer) {
  constexpr int kMatches = 40;
  // One generator runs through all levels, so a level that draws more or fewer numbers changes the
  // matches of the levels after it.
  Rng rng(1);
  for (int level = Ctrl_IA4Raya::nivelMin; level <= Ctrl_IA4Raya::nivelMax; ++level) {
    int wins = 0;
    for (int match = 0; match < kMatches; ++match) {
      Board board;
      while (Comprobar4Raya(board).result == Result::Playing) {
        const int column = rng.Range(0, numPosicionesX);
        const int row = BuscarPosLibreColumna(board, column);
        // A full column costs the random player no turn; it draws another.
        if (row < 0) continue;
        board[{column, row}] = Player::Human;
        // The computer must not be asked for a move on a finished board.
        if (Comprobar4Raya(board).result != Result::Playing) break;
        board = Ctrl_IA4Raya(level).CalcularMovIa(board, rng).mResultado;
      }
      wins += Comprobar4Raya(board).result == Result::ComputerWins;
    }
    // 40 * 8 / 10 is 32, so a level needs at least 33 wins; a draw counts as none.
    EXPECT_GT(wins, kMatches * 8 / 10) << level;
  }
}

class FourInARowMatch : public ChallengeTest {
 protected:
  // Read afresh at each use, because Arrange starts the game again and a kept reference would
  // point at the earlier one.
  static FC_Ctrl_Game& Game() { return *FC_Ctrl_Game::Instance; }

  void Arrange(const Rows& rows) {
    ASSERT_TRUE(StartGame("Conecta4"));
    ASSERT_TRUE(session->WaitUntil([] { return Game().AwaitsDrop(); }));
    const Board board = Picture(rows);
    // Discs set this way are not moves: nothing is judged until the next drop, so a picture may
    // already hold a four.
    for (const Cell cell : kBoard.Cells()) {
      if (board[cell] != Player::None) Game().Caja().Place(cell, board[cell]);
    }
  }
  void Drop(int column) {
    // Row 3 is just a height to tap at; the column decides where the disc falls.
    session->Tap(Game().Caja().object().ToWorld()(Ctrl_Caja::CenterOf({column, 3})));
  }
};

TEST_F(FourInARowMatch, BombsAndHammersClearTheirDiscs) {
  struct Case {
    const char* button;
    int column;
    Rows after;
  };
  const Rows before{"X.O....", "O.X....", "XOOX..."};
  // A bomb clears the cells beside and below the place where it lands, not the diagonal ones. In
  // column 1 it lands on row 1 and takes the O under it, the O to its left and the X to its right;
  // what lay above them falls. The hammer empties its whole column.
  const Case cases[] = {{"Bomb", 1, {"X.O....", "X.OX..."}},
                        {"Bomb", 4, {"X.O....", "O.X....", "XOO...."}},
                        {"Hammer", 2, {"X......", "O......", "XO.X..."}},
                        {"Hammer", 6, before}};
  for (const auto& [button, column, after] : cases) {
    Arrange(before);
    ASSERT_TRUE(session->Tap(button));
    Drop(column);
    session->Wait(3);
    EXPECT_EQ(Game().Caja().State(), Picture(after)) << button << column;
  }
}

TEST_F(FourInARowMatch, APopOutDropsItsColumn) {
  Arrange({"X......", "OX....."});
  Game().ClickSacarFicha(0);
  session->Wait(2);
  EXPECT_EQ(Game().Caja().State(), Picture({"XX....."}));
}

TEST_F(FourInARowMatch, AFullColumnRefusesTheDiscAndKeepsTheTurnAndAWinRaisesTheLevel) {
  // The O in row 3 splits the X of column 0, which would otherwise make a four before the first
  // drop.
  Arrange({"X......", "X......", "O......", "X......", "X......", "XOOO..."});
  Drop(0);
  EXPECT_TRUE(session->WaitUntil(RefusalHeard, 0.2f));
  EXPECT_TRUE(Game().AwaitsDrop());
  Drop(4);
  session->Wait(3);
  EXPECT_TRUE(EndPopUp());
  EXPECT_EQ(Prefs().GetInt("IA_nivel"), 3);
}

TEST_F(FourInARowMatch, TwoFoursAtOnceAreADrawWithAWayOnButNoPopUp) {
  // The bomb lands at the foot of column 4 and takes the X beside it. Column 3 then drops by one,
  // which completes OOOO on row 0 and XXXX on row 1 together.
  Arrange({"...X...", "XXXO...", "OOOX..."});
  ASSERT_TRUE(session->Tap("Bomb"));
  Drop(4);
  ASSERT_TRUE(session->WaitUntil([] { return Game().Winner() == Result::Draw; }));
  session->Wait(0.8f);
  EXPECT_FALSE(session->CanTap("PlayAgain")) << "the fours are still being shown";
  EXPECT_FALSE(session->CanTap("Bomb"));
  session->Wait(3);
  EXPECT_FALSE(EndPopUp());
  EXPECT_FALSE(Prefs().HasKey("IA_nivel"));
  ASSERT_TRUE(session->Tap("PlayAgain"));
  session->Wait(1);
  EXPECT_EQ(Game().Caja().State(), Board());
}

TEST_F(FourInARowMatch, ATimeChallengeIsMetOnlyWithinItsTime) {
  StartWithChallenge(MiniGames::FOUR_IN_ROW, Reto::etipoReto::cuatroraya_ganartiempo, 30);
  // The late win has to come first: once the challenge is met, the count would stay at 1.
  for (const bool in_time : {false, true}) {
    Arrange({"OOO...."});
    if (!in_time) session->Wait(31);
    Drop(3);
    session->Wait(1);
    EXPECT_EQ(RetosManager::Instance->CompletedToday(), in_time ? 1 : 0);
  }
}

TEST_F(FourInARowMatch, InCrownRushALossKeepsTheLevelAndAWinShowsItsFourAndRaisesIt) {
  ASSERT_TRUE(Launch().ReachMenu());
  CrownRushManager::Instance->activo = true;
  Prefs().SetInt("IA_nivel", 4);
  Arrange({"XXXX..."});
  EXPECT_EQ(FindAll("Landed/Crown").size(), 5u);
  // This disc completes nothing; it makes the game judge the four already lying there.
  Drop(6);
  ASSERT_TRUE(session->WaitUntil([] { return !FindAll("RushLose").empty(); }, 2));
  session->Wait(2);
  EXPECT_FALSE(EndPopUp());
  EXPECT_EQ(Prefs().GetInt("IA_nivel"), 4);

  // The stored level outlives the new launch, so the win takes it from 4 to 5.
  ASSERT_TRUE(Launch().ReachMenu());
  CrownRushManager::Instance->activo = true;
  Arrange({"OOO...."});
  Drop(3);
  session->Wait(2);
  EXPECT_EQ(CrownRushManager::Instance->iJuego, 1);
  EXPECT_EQ(FindAll("WinnerMark").size(), 4u);
  EXPECT_EQ(Prefs().GetInt("IA_nivel"), 5);
}

// Paused at each step of the computer's turn: the hand-over, its thinking, its aim and its falling
// disc. None of it goes on while the menu is open.
TEST_F(FourInARowMatch, TheComputersTurnWaitsOutThePause) {
  // Positions are compared besides the board, since a disc may still be moving while the board
  // stays the same.
  const auto discs = [] {
    std::vector<Vec2> at;
    for (const Object* disc : FindAll("Landed/Disc")) at.push_back(disc->position);
    return at;
  };
  for (const float after_drop : {0.5f, 1.8f, 2.8f, 4.2f}) {
    Arrange({});
    Drop(0);
    session->Wait(after_drop);
    const Board board = Game().Caja().State();
    const std::vector<Vec2> before = discs();
    ASSERT_TRUE(session->Tap("Pause"));
    session->Wait(6);
    EXPECT_EQ(Game().Caja().State(), board) << after_drop;
    EXPECT_EQ(discs(), before) << after_drop;
    EXPECT_FALSE(Game().AwaitsDrop()) << after_drop;
    ASSERT_TRUE(session->TapWhenReady("Resume"));
    ASSERT_TRUE(session->WaitUntil([] { return Game().AwaitsDrop(); }, 8)) << after_drop;
    // One disc of each side: the pause neither swallowed the computer's move nor let it play
    // twice.
    EXPECT_EQ(
        std::ranges::count_if(
            kBoard.Cells(), [](Cell cell) { return Game().Caja().State()[cell] != Player::None; }),
        2)
        << after_drop;
  }
}

TEST_F(FourInARowMatch, TheTapThatClosesTheTutorialDropsNothing) {
  Arrange({});
  ASSERT_TRUE(session->Tap("Pause"));
  ASSERT_TRUE(session->TapWhenReady("Tutorial"));
  ASSERT_TRUE(session->TapWhenReady("Close"));
  session->Wait(2);
  EXPECT_EQ(Game().Caja().State(), Board());
}

}  // namespace
}  // namespace merivalo::four_in_a_row
