/*
 * Plays checkers in a running session by tapping squares and buttons, and compares the match state
 * and the marks on the board view. A test picks a level first, since the board takes no moves
 * before that, and may then replace the position with one drawn as text. A move is two taps, and
 * the turn passes on after a short wait, so tests let time run before they expect the other side
 * to act.
 */
#include "engine/prefs/prefs.h"
#include "games/checkers/board_view.h"
#include "games/checkers/controller.h"
#include "services/ads/ads_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "support/challenge_test.h"

namespace merivalo::checkers {
namespace {

using Cells = std::vector<Cell>;

class CheckersMatch : public ChallengeTest {
 protected:
  static Ctrl_GameDamas& Game() { return *Ctrl_GameDamas::Instance; }
  static const MatchState& State() { return Game().State(); }
  static const BoardView& View() { return Game().View(); }

  void ChooseLevel(const char* level = "Easy") {
    // The game may already be running, started with a challenge or by the test itself, and is then
    // left as it is.
    if (!Ctrl_GameDamas::Instance) ASSERT_TRUE(StartGame("Damas"));
    // The window takes taps once it has settled.
    ASSERT_TRUE(session->WaitUntil([&] {
      // The tap is repeated at each check until the window takes it, because taps made before it
      // has settled are lost.
      if (Game().ChoosingLevel()) session->Tap(level);
      return Game().AwaitsHuman();
    }));
    // And it takes a moment to go.
    ASSERT_TRUE(
        session->WaitUntil([this] { return session->CanTap(*View().object().Find("Cells")); }));
  }
  void TapSquare(Cell cell) { session->Tap(View().WorldCenterOf(cell)); }
  void Play(Move move) {
    // The first tap selects the piece and the second moves it. Nothing waits here for the turn to
    // change.
    TapSquare(move.from);
    TapSquare(move.to);
  }
  // The human's move and the computer's answer.
  void PlayPair(Move move) {
    Play(move);
    // This relies on AwaitsHuman turning false as soon as the move is made; otherwise the wait
    // would end before the computer has answered.
    ASSERT_TRUE(session->WaitUntil([] { return Game().AwaitsHuman(); }, 10));
  }
};

TEST_F(CheckersMatch, TheLevelWindowHoldsTheBoardUntilALevelIsChosen) {
  ASSERT_TRUE(StartGame("Damas"));
  ASSERT_TRUE(session->WaitUntil([this] { return session->CanTap("Hard"); }));
  TapSquare({1, 7});
  EXPECT_FALSE(Game().Selected());
  EXPECT_FALSE(Game().AwaitsHuman());
  ChooseLevel("Hard");
  EXPECT_EQ(Game().Level(), 3);
  TapSquare({1, 5});
  EXPECT_EQ(Game().Selected(), (Cell{1, 5}));
  // The lists are compared in order, so the target on the right must come first.
  EXPECT_EQ(View().Marks().targets, (Cells{{2, 4}, {0, 4}}));
  EXPECT_FALSE(RefusalHeard());
  TapSquare({0, 2});
  EXPECT_TRUE(session->WaitUntil(RefusalHeard, 0.2f)) << "a tap on the computer's piece";
}

// A computer's turn that comes while the level is being chosen waits for it, then plays.
TEST_F(CheckersMatch, TheChosenLevelStartsTheComputersWaitingMove) {
  ASSERT_TRUE(StartGame("Damas"));
  ASSERT_TRUE(session->WaitUntil([this] { return session->CanTap("Hard"); }));
  // The text gives eight rows from the top, o for the human, x for the computer and a capital for
  // a king. The computer is made to move while the window is still open.
  Game().SetPosition(
      Picture("........ ........ ........ ...x.... ........ ........ ........ .o......"),
      Side::Computer);
  const Board before = State().Squares();
  session->Wait(4);
  EXPECT_EQ(State().Squares(), before) << "no move before a level";
  ASSERT_TRUE(session->Tap("Hard"));
  EXPECT_EQ(Game().Level(), 3);
  ASSERT_TRUE(session->WaitUntil([] { return Game().AwaitsHuman(); }, 6));
  EXPECT_NE(State().Squares(), before);
}

TEST_F(CheckersMatch, TapsWaitOutTheTurnAndThePauseHoldsTheComputer) {
  ChooseLevel();
  Play({{1, 5}, {2, 4}});
  EXPECT_EQ(State().Turn(), Side::Human) << "the turn changes after its wait";
  // The turn still reads as the human's, yet a second piece cannot be chosen after the move.
  TapSquare({3, 5});
  EXPECT_FALSE(Game().Selected());
  session->Wait(0.6f);
  ASSERT_EQ(State().Turn(), Side::Computer);
  ASSERT_TRUE(session->Tap("Pause"));
  const Board before = State().Squares();
  // Longer than the 4 s within which the computer must move once the match is resumed, so an
  // unpaused computer would be noticed.
  session->Wait(5);
  EXPECT_EQ(State().Squares(), before);
  ASSERT_TRUE(session->Tap("Resume"));
  ASSERT_TRUE(session->WaitUntil([] { return Game().AwaitsHuman(); }, 4));
  EXPECT_NE(State().Squares(), before);
  EXPECT_EQ(Game().Turns(), 2);
}

TEST_F(CheckersMatch, TheFirstUndoIsFreeAndLaterOnesNeedAWatchedAdvertisement) {
  ChooseLevel();
  // With an advertisement loaded, the refusal on the next line comes from the empty history alone.
  ASSERT_TRUE(session->WaitUntil(ads::RewardedReady));
  EXPECT_FALSE(session->CanTap("Undo")) << "nothing to undo on the first turn";
  const Board start = State().Squares();
  PlayPair({{1, 5}, {2, 4}});
  ASSERT_TRUE(session->CanTap("Undo"));
  const Object& ad_mark = FindAll("Undo").front()->Get<AidButton>()->AdMark();
  EXPECT_FALSE(ad_mark.ActiveSelf());
  // Selects a piece so that the undo has a selection and marks to clear.
  TapSquare({3, 5});
  ASSERT_TRUE(session->Tap("Undo"));
  EXPECT_EQ(State().Squares(), start);
  EXPECT_EQ(Game().Turns(), 1);
  EXPECT_FALSE(Game().Selected());
  EXPECT_EQ(View().Marks(), CellMarks{}) << "no marks are left of the selection";
  // The free undo is counted in the preferences, and from then on the button shows its
  // advertisement mark.
  EXPECT_EQ(Prefs().GetInt("Damas_rewarded"), 1);
  EXPECT_TRUE(ad_mark.ActiveSelf());

  for (const auto& [seconds_watched, undone] : {std::pair{1.f, false}, {6.f, true}}) {
    // Closing after one second undoes nothing, so the second pass finds the moves still on the
    // board and does not play them again. After six seconds the undo goes through.
    if (State().Squares() == start) PlayPair({{1, 5}, {2, 4}});
    ASSERT_TRUE(session->TapWhenReady("Undo"));
    session->Wait(seconds_watched);
    ASSERT_TRUE(session->Tap("Close"));
    session->Wait(0.5f);
    EXPECT_EQ(State().Squares() == start, undone) << seconds_watched;
  }
}

// The man on (4, 6) takes two men in a row; during the sequence nothing else may be chosen, and
// the undo stays away even when an advertisement loads.
TEST_F(CheckersMatch, ASequenceKeepsThePieceAndRefusesUndo) {
  ChooseLevel();
  ASSERT_TRUE(session->WaitUntil(ads::RewardedReady));
  Game().SetPosition(
      Picture("x....... ........ ........ ...x.... ........ ...x.... ....o... .o......"));
  ASSERT_TRUE(session->CanTap("Undo"));
  // The man on (4, 6) can capture, so this one may not move and is marked as blocked instead of
  // showing targets.
  TapSquare({1, 7});
  EXPECT_EQ(View().Blocked(), (Cell{1, 7})) << "it cannot capture";
  EXPECT_TRUE(View().Marks().targets.empty());
  EXPECT_TRUE(View().Threatened({3, 5}));

  const int captured = State().CapturedBy(Side::Human);
  // Takes the man on (3, 5) and lands where the one on (3, 3) can be taken next. The third, on (0,
  // 0), leaves the computer a piece afterwards.
  Play({{4, 6}, {2, 4}});
  ASSERT_EQ(State().Continuing(), (Cell{2, 4}));
  // Reports a loaded advertisement and then calls the undo directly: neither may break into the
  // sequence.
  Orvendel::AdsManager::OnRewardedLoaded();
  EXPECT_FALSE(session->CanTap("Undo"));
  Game().UndoRewarded();
  session->Wait(0.6f);
  TapSquare({1, 7});
  EXPECT_EQ(Game().Selected(), (Cell{2, 4}));
  EXPECT_EQ(View().Marks().captures, (Cells{{4, 2}}));
  TapSquare({4, 2});
  session->Wait(0.1f);
  EXPECT_EQ(State().CapturedBy(Side::Human), captured + 2);
  EXPECT_FALSE(State().Continuing());
}

TEST_F(CheckersMatch, AKingGoesOnWithADistantCapture) {
  ChooseLevel();
  Game().SetPosition(
      Picture("x....... ........ ........ ........ ........ ...x...o ......x. .O......"));
  // The king flies over (2, 6), takes the man on (3, 5) and lands on (4, 4). From there (5, 5) is
  // empty before the next man on (6, 6), so the second capture starts from a distance.
  Play({{1, 7}, {4, 4}});
  session->Wait(0.6f);
  TapSquare({7, 7});
  session->Wait(0.6f);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ((State().Squares()[{7, 7}]), (Piece{Side::Human, true}));
  EXPECT_EQ(State().PiecesOf(Side::Computer), (Cells{{0, 0}}));
}

TEST_F(CheckersMatch, AWinInFewerTurnsThanTheTargetMeetsTheChallenge) {
  for (const int target : {1, 2}) {
    StartWithChallenge(MiniGames::DAMAS, Reto::etipoReto::damas_movimientos, target);
    ChooseLevel();
    Game().SetPosition(
        Picture("........ ........ ........ ...x.... ....o... ........ ........ ........"));
    // Takes the computer's last man over (3, 3), a win in one turn. One is not fewer than a target
    // of 1, but it is fewer than 2.
    Play({{4, 4}, {2, 2}});
    ASSERT_TRUE(session->WaitUntil([] { return EndPopUp() != nullptr; }, 5));
    EXPECT_EQ(EndPopUp()->Type(), EndGamePopUpType::win);
    EXPECT_EQ(RetosManager::Instance->CompletedToday(), target == 2 ? 1 : 0) << target;
  }
}

}  // namespace
}  // namespace merivalo::checkers
