/*
 * Plays the game through its real screen and checks turns, clock, undo, stored settings and the
 * adjusting level. The tests open a match, wait until the human may write, tap squares and then
 * read the board and the preferences. A lone letter completes no line, so it hands the turn to the
 * computer, and several tests rely on the two letters that follow from one such exchange. Settings
 * have to be stored before the match is opened.
 */
#include "driver/match.h"
#include "engine/prefs/prefs.h"
#include "games/sos/board_view.h"
#include "games/sos/controller.h"
#include "shell/frame/ads.h"
#include "shell/frame/generic_tutorial.h"
#include "support/challenge_test.h"

namespace merivalo::sos {
namespace {

class SosMatch : public ChallengeTest {
 protected:
  static Ctrl_Game& Game() { return *Ctrl_Game::Instance; }
  // Counts letters by subtracting the empty squares from the whole board, so it holds for every
  // board size.
  static int Written() {
    return static_cast<int>(Game().Tablero().Values().size() - EmptyCells(Game().Tablero()).size());
  }

  void Open() {
    ASSERT_TRUE(StartGame("SosGame"));
    ASSERT_TRUE(session->WaitUntil([] { return Game().MayWrite(); }));
  }
  // A square far from anything written, so that the letter scores nothing.
  void WriteAlone(Cell cell) { session->Tap(Game().View().At(cell).object().WorldPosition()); }
};

TEST_F(SosMatch, ThePauseHoldsTheClockAndTheComputer) {
  Open();
  WriteAlone({0, 0});
  ASSERT_TRUE(session->Tap("Pause"));
  const float clock = Game().TimeLeft();
  // Six seconds are longer than the computer needs for its answer, which has to arrive within five
  // once the game resumes.
  session->Wait(6);
  EXPECT_EQ(Written(), 1);
  // Exact equality is meant: not even one frame may be taken off the clock.
  EXPECT_EQ(Game().TimeLeft(), clock);
  ASSERT_TRUE(session->Tap("Resume"));
  ASSERT_TRUE(session->WaitUntil([] { return Written() == 2; }, 5));
}

TEST_F(SosMatch, HelpShowsTheTutorialWhileTheClockWaits) {
  Open();
  ASSERT_TRUE(session->Tap("Help"));
  const auto& tutorial = *Scenes::Root().GetInChildren<GenericTutorial>();
  ASSERT_TRUE(session->WaitUntil([&] { return tutorial.Shown(); }));
  const float clock = Game().TimeLeft();
  session->Wait(3);
  EXPECT_EQ(Game().TimeLeft(), clock);
  ASSERT_TRUE(session->DismissUntil([&] { return !tutorial.Shown(); }));
  EXPECT_TRUE(session->WaitUntil([] { return Game().MayWrite(); }, 1));
}

TEST_F(SosMatch, ATapWritesTheSquareUnderIt) {
  Open();
  // The corners of the default 7 by 7 board. {6, 0} and {0, 6} would expose columns and rows that
  // were swapped, which the other two cannot.
  for (const Cell corner : {Cell{0, 0}, Cell{6, 6}, Cell{6, 0}, Cell{0, 6}}) {
    ASSERT_TRUE(session->WaitUntil([] { return Game().MayWrite(); }, 5));
    // The computer answers between the taps and may already hold this corner, where a tap would be
    // refused.
    if (Game().Tablero()[corner] != Letter::None) continue;
    WriteAlone(corner);
    EXPECT_NE(Game().Tablero()[corner], Letter::None) << corner.column << "," << corner.row;
  }
}

TEST_F(SosMatch, ATapOnAWrittenSquareIsRefused) {
  Open();
  WriteAlone({0, 0});
  // Waiting for the human's turn makes sure that the refusal is about the occupied square and not
  // about writing out of turn.
  ASSERT_TRUE(session->WaitUntil([] { return Written() == 2 && Game().MayWrite(); }, 5));
  // Without this check a sound left over from the first tap could pass for the refusal of the
  // second.
  EXPECT_FALSE(RefusalHeard());
  WriteAlone({0, 0});
  EXPECT_TRUE(session->WaitUntil(RefusalHeard, 0.2f));
  EXPECT_EQ(Written(), 2);
}

TEST_F(SosMatch, AHumanOutOfTimeHasALetterWrittenForThem) {
  Open();
  session->Wait(Ctrl_Game::tiempoMaxTurno - 1);
  EXPECT_EQ(Written(), 0);
  ASSERT_TRUE(session->WaitUntil([] { return Written() >= 1; }, 3));
  // The first letter on an empty board cannot score, so the turn passes to player 2, the computer.
  EXPECT_EQ(Game().TurnoJugador(), 2);
}

TEST_F(SosMatch, TheFirstUndoIsFreeAndTakesBackTheWholeExchange) {
  Open();
  EXPECT_FALSE(session->CanTap("Undo")) << "nothing to take back";
  WriteAlone({0, 0});
  ASSERT_TRUE(session->WaitUntil([] { return Game().MayWrite(); }));
  // One letter from the human and one from the computer make up the exchange that a single undo
  // has to remove.
  ASSERT_EQ(Written(), 2);
  ASSERT_TRUE(session->WaitUntil(ads::RewardedReady));
  ASSERT_TRUE(session->WaitUntil([] { return Game().UndoOffered(); }, 3))
      << "offered on the next turn";
  ASSERT_TRUE(session->Tap("Undo"));
  EXPECT_EQ(Written(), 0);
  EXPECT_EQ(Prefs().GetInt("SOS_rewarded"), 1);
  EXPECT_FALSE(session->CanTap("Undo")) << "no exchange is left";
}

TEST_F(SosMatch, TheLevelFollowsTheResultAndAWinByAMarginMeetsTheChallenge) {
  StartWithChallenge(MiniGames::SOS, Reto::etipoReto::sos_ganardiferencia, 1);
  // Read before the match is played, because the result changes the stored level.
  const int level = Game().Opponent().Level();
  merivalo::Match match(*session, "SosGame");
  const Outcome outcome = match.Finish();
  const int margin = Game().Points(1) - Game().Points(2);
  const int stored = Prefs().GetInt("nivelIA", 3);
  switch (outcome) {
    case Outcome::Win:
      // A lead of more than 10 points raises the level by two, otherwise by one, up to 10: from
      // level 9 a win by 12 gives 10, not 11. A loss mirrors this down to 0.
      EXPECT_EQ(stored, std::min(10, level + (margin > 10 ? 2 : 1)));
      EXPECT_EQ(RetosManager::Instance->CompletedToday(), 1);
      break;
    case Outcome::Loss:
      EXPECT_EQ(stored, std::max(0, level - (-margin <= 10 ? 1 : 2)));
      EXPECT_EQ(RetosManager::Instance->CompletedToday(), 0);
      break;
    case Outcome::Draw:
      EXPECT_EQ(stored, level);
      break;
  }
  EXPECT_EQ(Prefs().GetInt("Record_SOS"), Game().Points(1));
}

TEST_F(SosMatch, BadStoredSettingsFallBackToTheDefaults) {
  // The app has to be running before preferences can be written, and the match reads them only
  // when Open starts it.
  Launch();
  Prefs().SaveString("tablero", "12x3");
  Prefs().SaveInt("colores", 99);
  // 10 is the highest valid level, so it has to survive while the board size next to it falls back
  // to the default.
  Prefs().SaveInt("nivelIA", 10);
  Open();
  EXPECT_EQ(Game().Tablero().Columns(), 7);
  EXPECT_EQ(Game().Opponent().Level(), 10);
  EXPECT_EQ(Game().Opponent().ProbError(), 0);
}

TEST_F(SosMatch, AStoredFiveByFiveBoardIsPlayedAsSuch) {
  Launch();
  Prefs().SaveString("tablero", "5x5");
  Open();
  EXPECT_EQ(Game().Tablero().Columns(), 5);
  EXPECT_EQ(Game().Tablero().Rows(), 5);
}

}  // namespace
}  // namespace merivalo::sos
