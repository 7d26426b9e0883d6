#include "driver/match.h"
#include "engine/prefs/prefs.h"
#include "games/dots_and_boxes/controller.h"
#include "shell/frame/ads.h"
#include "support/app_test.h"

namespace merivalo::dots_and_boxes {
namespace {

class DotsMatch : public AppTest {
 protected:
  void SetUp() override { ASSERT_TRUE(StartGame("DotsAndBoxes")); }

  static const Ctrl_Matriz& Game() { return *Ctrl_Matriz::Instance; }
  static int Drawn() {
    const Board& board = Game().State();
    return board.LineCount() - static_cast<int>(board.UndrawnLines().size());
  }
  static Vec2 WorldCenter(int line) { return Game().View().WorldLineCenter(Game().State(), line); }

  // A free line that neither completes a box nor offers one, so the turn passes.
  static int QuietLine() {
    const Board& board = Game().State();
    for (const int line : board.UndrawnLines()) {
      if (!board.ClosesBox(line) && !board.LetsOpponentClose(line)) return line;
    }
    return -1;
  }

  void DrawByDrag(int line) {
    const Board& board = Game().State();
    const Vec2 dot =
        Game().View().object().ToWorld()(Game().View().DotCenter(board.DotsOf(line)[0]));
    session->Drag(dot, WorldCenter(line));
  }

  // The player's quiet line and the computer's answer.
  void PlayPair() {
    ASSERT_TRUE(session->WaitUntil([] { return Game().AwaitsLine(); }));
    DrawByDrag(QuietLine());
    ASSERT_FALSE(Game().AwaitsLine());
    ASSERT_TRUE(session->WaitUntil([] { return Game().AwaitsLine(); }));
  }
};

TEST_F(DotsMatch, ADragPreviewsTheLineAndOnlyTheReleaseOverItDrawsIt) {
  const int line = QuietLine();
  session->Press(WorldCenter(line) + Vec2{0, -80});
  session->Move(WorldCenter(line), 0.1f);
  EXPECT_EQ(Drawn(), 0) << "a preview draws nothing";
  session->Move(WorldCenter(line) + Vec2{0, -80}, 0.1f);
  session->Release();
  EXPECT_EQ(Drawn(), 0) << "released away from every line";
  EXPECT_TRUE(Game().AwaitsLine());

  DrawByDrag(line);
  EXPECT_TRUE(Game().State().Drawn(line));
  EXPECT_FALSE(Game().AwaitsLine()) << "a line that closes nothing passes the turn";
}

TEST_F(DotsMatch, ADragFromADotToTheNextDrawsTheLineBetweenThem) {
  const int line = QuietLine();
  const auto [from, to] = Game().State().DotsOf(line);
  const auto dot = [](Cell cell) {
    return Game().View().object().ToWorld()(Game().View().DotCenter(cell));
  };
  // Released on a dot, no line is near enough; only the one that the drag has lit is drawn.
  session->Press(dot(from));
  session->Move(dot(to), 0.2f);
  session->Release();
  EXPECT_TRUE(Game().State().Drawn(line));
  EXPECT_EQ(Drawn(), 1);
}

TEST_F(DotsMatch, ATapOnADrawnLineIsRefused) {
  const int line = QuietLine();
  PlayPair();
  EXPECT_FALSE(RefusalHeard());
  const int drawn = Drawn();
  session->Tap(WorldCenter(line));
  EXPECT_TRUE(session->WaitUntil(RefusalHeard, 0.2f));
  EXPECT_EQ(Drawn(), drawn);
  EXPECT_TRUE(Game().AwaitsLine());
}

TEST_F(DotsMatch, WhenTheTimeRunsOutALineIsDrawnAndTheHeldDragIsDropped) {
  const int line = QuietLine();
  session->Press(WorldCenter(line) + Vec2{0, 60});
  session->Move(WorldCenter(line), 0.1f);
  ASSERT_TRUE(Game().Dragging());
  session->Wait(Ctrl_Matriz::tiempoMaxTurno);
  EXPECT_EQ(Drawn(), 1);
  EXPECT_FALSE(Game().Dragging());
  // The release that follows, on the computer's turn or the player's next, draws nothing more.
  session->Release();
  EXPECT_EQ(Drawn(), 1);
}

TEST_F(DotsMatch, ThePauseHoldsTheTurnClockAndTheComputer) {
  ASSERT_TRUE(session->Tap("Pause"));
  session->Wait(Ctrl_Matriz::tiempoMaxTurno + 5);
  EXPECT_EQ(Drawn(), 0) << "no line for a player whose clock stood still";
  ASSERT_TRUE(session->Tap("Resume"));
  ASSERT_TRUE(session->WaitUntil([] { return Game().AwaitsLine(); }));

  DrawByDrag(QuietLine());
  ASSERT_TRUE(session->TapWhenReady("Pause"));
  session->Wait(5);
  EXPECT_EQ(Drawn(), 1) << "the computer waits for the pause to end";
  ASSERT_TRUE(session->Tap("Resume"));
  ASSERT_TRUE(session->WaitUntil([] { return Game().AwaitsLine(); }, 3));
  EXPECT_GE(Drawn(), 2);
}

// The computer's plate names it with its level; the game's own sound switch, the rate button and
// the score window answer from the scene.
TEST_F(DotsMatch, TheSceneButtonsKeepTheirSettingsAndTheComputerShowsItsLevel) {
  Prefs().SaveInt("dificultadIA", 2);
  ASSERT_TRUE(StartGame("DotsAndBoxes"));
  ASSERT_TRUE(session->WaitUntil([] { return Game().AwaitsLine(); }));
  EXPECT_EQ(Game().ComputerName(), "Zu Ver 2");
  EXPECT_TRUE(Game().SoundOn());
  ASSERT_TRUE(session->Tap("Sound"));
  EXPECT_FALSE(Game().SoundOn());
  EXPECT_EQ(Prefs().GetInt("sonido", 1), 0);

  ASSERT_TRUE(session->Tap("Settings"));
  ASSERT_TRUE(session->TapWhenReady("Close"));
  const float left = Game().TimeLeft();
  session->Wait(0.5f);
  EXPECT_LT(Game().TimeLeft(), left) << "the clock runs again once the window has gone";

  ASSERT_TRUE(session->Tap("Rate"));
  EXPECT_EQ(Prefs().GetInt("rateMostrado"), 1);
  const float before_rating = Game().TimeLeft();
  session->Wait(1);
  EXPECT_EQ(Game().TimeLeft(), before_rating) << "the clock waits for the rate window";
  ASSERT_TRUE(StartGame("DotsAndBoxes"));
  EXPECT_FALSE(Game().SoundOn()) << "the switch is kept";
}

TEST_F(DotsMatch, AnUndoWithNothingToTakeBackSpendsNothing) {
  ASSERT_TRUE(session->WaitUntil(ads::RewardedReady));
  session->Tap("Undo");
  EXPECT_FALSE(Prefs().HasKey("reawrdedleftdots")) << "the free use is still there";

  PlayPair();
  const int after_pair = Drawn();
  ASSERT_TRUE(session->TapWhenReady("Undo"));
  EXPECT_EQ(Drawn(), after_pair - 2) << "the player's line and the computer's answer";
  EXPECT_EQ(Prefs().GetInt("reawrdedleftdots", 1), 0);
  EXPECT_TRUE(Game().AwaitsLine());

  // Straight after an undo there is nothing to take back, and no advertisement is asked for.
  session->Tap("Undo");
  session->Wait(0.5f);
  EXPECT_EQ(session->WayOut(), nullptr);
  EXPECT_TRUE(Game().AwaitsLine());
}

TEST_F(DotsMatch, TheUndoTakesBackTheBoxesThatTheComputerTookAfterThePlayersLine) {
  Prefs().SaveInt("dificultadIA", 2);
  ASSERT_TRUE(StartGame("DotsAndBoxes"));
  ASSERT_TRUE(session->WaitUntil(ads::RewardedReady));
  // Quiet lines until one of them would offer a box; the computer at level 2 takes every box.
  for (int turn = 0; turn < 40 && Game().Points(Side::Player2) == 0; ++turn) {
    ASSERT_TRUE(session->WaitUntil([] { return Game().AwaitsLine() || Game().Over(); }));
    const Board& board = Game().State();
    const std::vector<int> free = board.UndrawnLines();
    const auto gift = std::ranges::find_if(
        free, [&](int line) { return board.LetsOpponentClose(line) && !board.ClosesBox(line); });
    if (gift == free.end()) {
      DrawByDrag(QuietLine());
      continue;
    }
    const Board before = board;
    DrawByDrag(*gift);
    ASSERT_TRUE(session->WaitUntil([] { return Game().AwaitsLine(); }));
    ASSERT_GT(Game().Points(Side::Player2), 0);
    ASSERT_TRUE(session->TapWhenReady("Undo"));
    EXPECT_EQ(Game().State().Picture(), before.Picture());
    EXPECT_EQ(Game().State().UndrawnLines(), before.UndrawnLines());
    EXPECT_EQ(Game().Points(Side::Player2), before.Score(Side::Player2));
    EXPECT_TRUE(Game().AwaitsLine());
    // The boxes can be taken again.
    DrawByDrag(*gift);
    ASSERT_TRUE(session->WaitUntil([] { return Game().AwaitsLine(); }));
    EXPECT_GT(Game().Points(Side::Player2), before.Score(Side::Player2));
    return;
  }
  FAIL() << "no line ever offered a box";
}

TEST_F(DotsMatch, LaterUndosNeedAWatchedAdvertisement) {
  Prefs().SaveInt("reawrdedleftdots", 0);
  ASSERT_TRUE(session->WaitUntil(ads::RewardedReady));
  for (const auto& [seconds_watched, undone] : {std::pair{1.f, false}, {6.f, true}}) {
    PlayPair();
    const int drawn = Drawn();
    ASSERT_TRUE(session->TapWhenReady("Undo"));
    session->Wait(seconds_watched);
    ASSERT_TRUE(session->Tap("Close"));
    session->Wait(0.5f);
    EXPECT_EQ(Drawn(), undone ? drawn - 2 : drawn) << seconds_watched;
  }
}

// The level starts at 0, goes up after a win and down after a loss within 0 to 3, and the record
// keeps the player's most boxes whatever the result.
TEST_F(DotsMatch, TheLevelFollowsTheResultsAndTheRecordTheBoxes) {
  EXPECT_EQ(Game().Level(), 0);
  int best = 0;
  merivalo::Match play(*session, "DotsAndBoxes");
  for (int match = 0; match < 6; ++match) {
    const int level = Game().Level();
    const Outcome outcome = play.Finish();
    best = std::max(best, Game().Points(Side::Player1));
    const int expected = outcome == Outcome::Win    ? std::min(3, level + 1)
                         : outcome == Outcome::Loss ? std::max(0, level - 1)
                                                    : level;
    EXPECT_EQ(Prefs().GetInt("dificultadIA"), expected) << match;
    EXPECT_EQ(Prefs().GetInt("Record_DOTS"), best) << match;
    // Half-way, from the top level, whose win keeps it there.
    if (match == 2) Prefs().SaveInt("dificultadIA", 3);
    play.Replay();
  }
}

}  // namespace
}  // namespace merivalo::dots_and_boxes
