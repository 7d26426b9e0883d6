/*
 * Checks the race on two levels. Plain tests call the rule functions with chosen squares and
 * throws, where positions count from 0 and square numbers from 1. Match tests start the real game
 * through the session, act by tapping or by calling the game's own operations, let simulated time
 * pass and then read positions, objects, sounds, preferences and logged events. The throws in a
 * match are not steered, so those tests wait for a state instead of counting turns and accept
 * either side winning.
 */
#include <fstream>

#include "engine/core/camera.h"
#include "engine/prefs/prefs.h"
#include "engine/render/image.h"
#include "engine/ui/canvas_group.h"
#include "games/snakes_and_ladders/controller.h"
#include "games/snakes_and_ladders/end_window.h"
#include "games/snakes_and_ladders/rules.h"
#include "shell/kit/die_view.h"
#include "shell/kit/slab.h"
#include "support/challenge_test.h"

namespace merivalo::snakes_and_ladders {
namespace {

// Land takes a zero-based position and a throw. Position 0 and a 3 reach position 3, which is
// square 4, and its ladder leads to 13. Position 10 and a 6 reach 16, which is square 17, and its
// snake leads down to 6.
TEST(SnakesAndLaddersRules, AThrowPastTheEndIsLostAndOnlyOneJumpIsMade) {
  EXPECT_TRUE(Land(kFinish - 4, 5).lost);
  EXPECT_EQ(Land(kFinish - 4, 4).after_jump, kFinish) << "exactly on the last square";
  const Landing ladder = Land(0, 3);  // onto square 4
  EXPECT_EQ(ladder.reached, 3);
  EXPECT_EQ(ladder.after_jump, 13);
  const Landing snake = Land(10, 6);  // onto square 17
  EXPECT_EQ(snake.after_jump, 6);
  for (const SS_Square& square : Squares()) {
    // A whereToGo of 0 marks a square without a jump, so only the ends of snakes and ladders are
    // compared here.
    if (square.whereToGo == 0) continue;
    EXPECT_NE(square.squareNumber, kSquares) << "no snake on the last square";
  }
}

TEST(SnakesAndLaddersRules, TheBoardWindsUpwardsFromTheBottomLeft) {
  EXPECT_EQ(CellOf(0), (Cell{0, 0}));
  EXPECT_EQ(CellOf(9), (Cell{9, 0}));
  // Odd rows run from right to left, so position 10 lies straight above position 9 and the last
  // position ends up on the left.
  EXPECT_EQ(CellOf(10), (Cell{9, 1}));
  EXPECT_EQ(CellOf(kFinish), (Cell{0, 9}));
}

TEST(SnakesAndLaddersRules, TheDieHelpsTheHumanEarlyAndTakesSixesFromTheComputer) {
  Rng rng(6);
  int helped = 0, late_help = 0, sixes_taken = 0;
  for (int trial = 0; trial < 2000; ++trial) {
    // A human's 2 should turn into a 4 or better in about half of the trials, as long as the
    // position is no further than kHelpedUpTo.
    helped += BiasedFace(2, true, kHelpedUpTo, rng) >= 4;
    // One square further the help has to stop completely, so a single changed face fails the test.
    late_help += BiasedFace(2, true, kHelpedUpTo + 1, rng) != 2;
    sixes_taken += BiasedFace(6, false, 0, rng) <= 3;
    EXPECT_EQ(BiasedFace(4, false, 0, rng), 4);
  }
  // Half of 2000 trials is 1000 with a standard deviation of about 22, so a margin of 100 leaves
  // room for a changed random sequence but not for a changed probability.
  EXPECT_NEAR(helped, 1000, 100);
  EXPECT_EQ(late_help, 0);
  EXPECT_NEAR(sixes_taken, 1000, 100);
}

class SnakesAndLaddersMatch : public ChallengeTest {
 protected:
  static SS_GameManager& Game() { return *SS_GameManager::Instance; }
  // The lookup also has to find the window while it is inactive, which is its state until a result
  // is shown.
  static SS_EndWindow& EndWindow() {
    return *Scenes::Root().Find("EndWindow")->Get<SS_EndWindow>();
  }

  // If the start fails, the wait is skipped and Game() is not touched. The 30 seconds leave time
  // for the computer to throw first.
  [[nodiscard]] bool UntilMyTurn() {
    return StartGame("Snakes&Stairs") && session->WaitUntil([] { return Game().DieLive(); }, 30);
  }

  // Searches the persistent root as well as the scene's, so a caller need not know which of them
  // holds the source that plays the clip.
  static bool Heard(const Clip& clip) {
    for (const Object* root : {&Scenes::PersistentRoot(), &Scenes::Root()}) {
      for (const AudioSource* source : root->GetAllInChildren<AudioSource>()) {
        if (source->IsPlaying() && source->clip == clip) return true;
      }
    }
    return false;
  }

  // Adds up the differences of red, green and blue; alpha is not compared.
  static bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 1e-3f;
  }
};

TEST_F(SnakesAndLaddersMatch, TheDieSlowsDownThroughUnlikeFacesAndClacksAtEach) {
  ASSERT_TRUE(UntilMyTurn());
  ASSERT_TRUE(session->Tap(Game().Dice().object()));
  // The two lists grow together: frames_shown[i] counts the frames for which faces[i] stayed up.
  // The face seen at the tap starts with 0 frames. Two equal faces in a row would merge into one
  // long entry.
  std::vector<int> faces{Game().Dice().Face()};
  std::vector<int> frames_shown{0};
  bool clacked = false;
  for (int frame = 0; frame < 2 * 60; ++frame) {
    session->Step();
    clacked |= Heard("snakes_and_ladders/dice");
    if (Game().Dice().Face() == faces.back()) {
      ++frames_shown.back();
    } else {
      faces.push_back(Game().Dice().Face());
      frames_shown.push_back(1);
    }
  }
  EXPECT_TRUE(clacked);
  // About fourteen faces in two seconds, from 0.05 s each to 0.25 s.
  EXPECT_GE(faces.size(), 10u);
  EXPECT_LE(faces.size(), 20u);
  // At 60 frames a second 0.05 s is 3 frames and 0.25 s is 15, so the limits of 5 and 11 leave
  // some slack at both ends.
  EXPECT_LE(frames_shown[1], 5);
  // The last entry is the face at rest, which goes on counting until the loop ends, so the slowest
  // change is the entry before it.
  EXPECT_GE(frames_shown[frames_shown.size() - 2], 11);
}

TEST_F(SnakesAndLaddersMatch, TheTurnBarSlidesToTheSideItIsGivenInItsColour) {
  ASSERT_TRUE(UntilMyTurn());
  SS_TurnBar& bar = *Scenes::FindComponent<SS_TurnBar>();
  const auto x = [&bar] { return bar.object().position.x; };
  const auto color = [&bar] { return bar.object().Get<Image>()->color; };
  EXPECT_FLOAT_EQ(x(), -SS_TurnBar::xPos);
  EXPECT_TRUE(Near(color(), theme::kSky));
  const RoutineHandle slide = bar.SetTurn(false);
  session->Wait(SS_TurnBar::movementDuration / 2);
  EXPECT_GT(x(), -SS_TurnBar::xPos);
  EXPECT_LT(x(), SS_TurnBar::xPos);
  EXPECT_TRUE(slide.Running());
  // The extra tenth of a second carries the wait past the end of the slide, so the exact end
  // position can be compared.
  session->Wait(SS_TurnBar::movementDuration / 2 + 0.1f);
  EXPECT_FALSE(slide.Running());
  EXPECT_FLOAT_EQ(x(), SS_TurnBar::xPos);
  EXPECT_TRUE(Near(color(), theme::kCoral));
}

// No race opens the end window; these are its operations as they stand.
TEST_F(SnakesAndLaddersMatch, TheEndWindowWaitsUnseenAndShowsTheResultItIsGiven) {
  ASSERT_TRUE(StartGame("Snakes&Stairs"));
  Object& window = EndWindow().object();
  const auto& group = *window.Get<CanvasGroup>();
  EXPECT_FALSE(window.Active());
  EXPECT_FALSE(window.WorldRect().Overlaps(Camera::CanvasRect()));
  EXPECT_FALSE(group.interactable || group.blocks_pointer);
  for (const bool win : {true, false}) {
    SCOPED_TRACE(win ? "win" : "loss");
    EndWindow().InitializeWindow(win);
    session->Step();
    EXPECT_EQ(window.Find("Win")->ActiveSelf(), win);
    EXPECT_EQ(window.Find("Lose")->ActiveSelf(), !win);
    // The slab's face is white after a loss and not after a win.
    EXPECT_EQ(window.Get<Slab>()->face == kWhite, !win);
    EXPECT_TRUE(window.Active() && group.interactable && group.blocks_pointer);
    EXPECT_EQ(CountEvents({"end_game", win ? "\"win\"" : "\"lose\""}), 1);
  }
}

TEST_F(SnakesAndLaddersMatch, TheEndAnimationPlaysTheResultAndSlidesTheWindowIn) {
  ASSERT_TRUE(StartGame("Snakes&Stairs"));
  Object& window = EndWindow().object();
  for (const bool win : {true, false}) {
    SCOPED_TRACE(win ? "win" : "loss");
    // The routine is started by hand with a chosen result. Its first stretch runs inside
    // StartRoutine, since the window has to be active before any frame is stepped.
    Game().StartRoutine(Game().CR_EndAnimation(win));
    EXPECT_TRUE(window.Active());
    session->Step(2);
    EXPECT_TRUE(Heard(win ? "snakes_and_ladders/win" : "snakes_and_ladders/lose"));
    EXPECT_EQ(CountEvents({"end_game", win ? "\"win\"" : "\"lose\""}), 1);
    session->Wait(0.25f);
    EXPECT_GT(window.position.y, SS_GameManager::endWindowPositions.y);
    // The pair holds two heights: y is where the slide starts and x where it ends. In the second
    // round the window already rests at x, so being below it here shows that the slide began anew.
    EXPECT_LT(window.position.y, SS_GameManager::endWindowPositions.x);
    session->Wait(0.3f);
    EXPECT_FLOAT_EQ(window.position.y, SS_GameManager::endWindowPositions.x);
  }
}

TEST_F(SnakesAndLaddersMatch, HomeReportsTheTapAndThenTheAbandon) {
  ASSERT_TRUE(StartGame("Snakes&Stairs"));
  ASSERT_TRUE(session->Tap("Leave"));
  session->Wait(1);
  EXPECT_EQ(Scenes::ActiveName(), kMenuScene);
  std::ifstream events(data.Path() + "/analytics.jsonl");
  std::vector<std::string> order;
  for (std::string line; std::getline(events, line);) {
    // The two conditions are independent and each match is appended, so the comparison below fails
    // on a repeated event as well as on a wrong order.
    if (line.find("Snakes&Stairs_screen") != line.npos) order.push_back("tap");
    if (line.find("abandon") != line.npos) order.push_back("abandon");
  }
  EXPECT_EQ(order, (std::vector<std::string>{"tap", "abandon"}));
}

TEST_F(SnakesAndLaddersMatch, ThePauseHoldsTheComputersThrow) {
  ASSERT_TRUE(StartGame("Snakes&Stairs"));
  // Either side may open the race. If the computer has moved first, the next line waits until the
  // human's die is live.
  ASSERT_TRUE(
      session->WaitUntil([] { return Game().DieLive() || Game().Position(false) > 0; }, 10));
  if (!Game().DieLive()) ASSERT_TRUE(session->WaitUntil([] { return Game().DieLive(); }, 15));
  ASSERT_TRUE(session->Tap(Game().Dice().object()));
  ASSERT_TRUE(session->Tap("Pause"));
  const int mine = Game().Position(true), theirs = Game().Position(false);
  session->Wait(10);
  EXPECT_EQ(Game().Position(true), mine);
  EXPECT_EQ(Game().Position(false), theirs);
  ASSERT_TRUE(session->Tap("Resume"));
  // Whichever piece moves first proves that the race goes on, because the throw under way at the
  // pause may be the human's.
  EXPECT_TRUE(session->WaitUntil(
      [&] { return Game().Position(false) != theirs || Game().Position(true) != mine; }, 15));
}

TEST_F(SnakesAndLaddersMatch, TheRecordIsTheHumansSquareAlsoAfterALoss) {
  StartWithChallenge(MiniGames::SNAKES_STAIRS, Reto::etipoReto::snakelader_ganarcasillas, 1);
  // An ASSERT inside a helper leaves only that helper, so the loop has to look for a fatal failure
  // itself.
  while (!Game().Over() && !HasFatalFailure()) {
    if (Game().DieLive()) session->Tap(Game().Dice().object());
    session->Wait(0.5f);
  }
  ASSERT_TRUE(session->WaitUntil([] { return EndPopUp() != nullptr; }));
  EXPECT_EQ(Prefs().GetInt("Record_SnakesLadders"), Game().Position(true));
  const bool won = Game().Position(true) == kFinish;
  // The record is stored after either result, but the challenge counts only when the human stands
  // on the last square.
  EXPECT_EQ(RetosManager::Instance->CompletedToday(), won ? 1 : 0);
}

}  // namespace
}  // namespace merivalo::snakes_and_ladders
