/*
 * Runs the frame around a game, from tutorial and pause menu to end pop-up, paid continuation and
 * aids, with a scene that has no play of its own. That scene hands the pause menu actions which
 * append a word to calls_, and Calls() takes the list out, so a test reads which signals came and
 * in what order. Matches end through ShowEndGamePanel or FinishMatch, after which crowns, play
 * counts and labels are compared with what is expected. Waits are in simulated seconds, and some
 * end in the middle of an animation. The last test checks IsGoodResult against a table.
 */
#include <gmock/gmock.h>

#include "driver/inspection.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/render/draw_order.h"
#include "engine/render/label.h"
#include "shell/challenges/retos_manager.h"
#include "shell/crowns/doubler_store.h"
#include "shell/frame/ads.h"
#include "shell/frame/aid_press.h"
#include "shell/frame/end_game_pop_up.h"
#include "shell/frame/game_screen.h"
#include "shell/frame/keep_playing_rewarded_panel.h"
#include "shell/frame/match_end.h"
#include "shell/frame/pause_menu.h"
#include "shell/frame/rewarded_aid.h"
#include "shell/kit/aid_button.h"
#include "shell/root/catalogue.h"
#include "shell/root/crown_store.h"
#include "shell/root/game_manager.h"
#include "support/app_test.h"

namespace merivalo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Result = EndGamePopUpType;

constexpr char kScene[] = "TicTacToe";
constexpr int kCrownsPerMatch = 10;

// Puts a game that only notes what the frame tells it in the place of tic-tac-toe.
class Frame : public AppTest {
 protected:
  // Launch comes first, because the catalogue is looked up in the running engine. A test may
  // change the options and call this again to start the app with them.
  void SetUp() override {
    Launch();
    Engine::Get<Catalogue>().Find(MiniGames::TIC_TAC_TOE)->CrownPerMatch = kCrownsPerMatch;
    Scenes::Register(kScene, [this](Object& root) {
      const TutorialPage page{"kit_ok", [](Object&) {}};
      root.Add<GameScreen>(GameScreenLook{.title = "kit_ok", .tutorial = {page, page}});
      PauseMenu::instance->SetTutorialActions(Noting("start"), tutorial_resets);
      PauseMenu::instance->SetPauseActions(Noting("pause"), {});
      // The empty pause action here does not displace the one set just before: the tests see both
      // words noted.
      PauseMenu::instance->SetPauseActions({}, Noting("resume"));
    });
  }

  // Keeps the pointer and not a copy of the text, so the text must outlive the action; the callers
  // pass literals.
  Action Noting(const char* what) {
    return Action::Unowned([this, what] { calls_.emplace_back(what); });
  }
  // Reading empties the list, so each expectation covers just what was noted since the last
  // reading.
  std::vector<std::string> Calls() { return std::exchange(calls_, {}); }
  void Play() {
    ASSERT_TRUE(StartGame(kScene));
    session->Wait(1);
    Calls();
  }
  void End(Result type, float then_wait) {
    GameManager::Instance->ShowEndGamePanel(type, 7, 9, false);
    session->Wait(then_wait);
  }

  bool tutorial_resets = false;

 private:
  std::vector<std::string> calls_;
};

TEST_F(Frame, TheFirstPlayWaitsForTheTutorialAndTheSecondStartsAtOnce) {
  ASSERT_TRUE(session->Open(kScene));
  session->Wait(2);
  EXPECT_THAT(Calls(), IsEmpty());
  EXPECT_FALSE(session->CanTap("Previous"));
  ASSERT_TRUE(session->Tap("Next"));
  EXPECT_FALSE(session->CanTap("Next"));
  ASSERT_TRUE(session->Tap("Close"));
  EXPECT_THAT(Calls(), ElementsAre("start"));
  session->Wait(1);
  EXPECT_THAT(Calls(), ElementsAre("resume"));
  EXPECT_EQ(Prefs().GetInt("tic_tac_toe_tutorial"), 1);

  Scenes::Reload();
  session->Wait(2);
  EXPECT_THAT(Calls(), ElementsAre("start"));
}

TEST_F(Frame, ThePauseIgnoresAnEarlyHideAndWorksWithTimeStopped) {
  Play();
  Time::SetScale(0);
  ASSERT_TRUE(session->Tap("Pause"));
  // Comes while the menu is still opening and must have no effect; otherwise Resume could not be
  // tapped two seconds later.
  PauseMenu::instance->Hide();
  session->Wait(2);
  EXPECT_THAT(Calls(), ElementsAre("pause"));
  ASSERT_TRUE(session->Tap("Resume"));
  // A second request during the closing must not resume the game twice. Resuming waits for the
  // closing to end, and after 0.9 seconds it has not come yet.
  PauseMenu::instance->Hide();
  session->Wait(0.9f);
  EXPECT_THAT(Calls(), IsEmpty());
  session->Wait(2);
  EXPECT_THAT(Calls(), ElementsAre("resume"));
}

TEST_F(Frame, AReopenedTutorialRestartsOnlyAGameThatAskedForIt) {
  for (const bool resets : {false, true}) {
    // The scene reads the flag while it is being built, so it has to be set before Play().
    tutorial_resets = resets;
    Play();
    ASSERT_TRUE(session->Tap("Pause"));
    ASSERT_TRUE(session->TapWhenReady("Tutorial"));
    session->Wait(2);
    EXPECT_THAT(Calls(), ElementsAre("pause"));
    session->Key(Key::Back);
    session->Wait(1);
    using Names = std::vector<std::string>;
    EXPECT_EQ(Calls(), resets ? (Names{"start", "resume"}) : Names{"resume"});
  }
}

TEST_F(Frame, AFinishedMatchIsCountedAndPaidOnceAndDoesNotResume) {
  Play();
  // No time passes before the second end arrives with another result. Ten crowns and one play, not
  // twenty and two, show that it is ignored.
  End(Result::win, 0);
  End(Result::lose, 6);
  EXPECT_THAT(Calls(), IsEmpty());
  EXPECT_EQ(CrownsHeld(), kCrownsPerMatch);
  const SO_Game& game = *GameManager::Instance->GetActualGame();
  EXPECT_EQ(Prefs().GetInt(game.PlaysKey()), 1);
  EXPECT_EQ(Prefs().GetInt(game.BadgeKey()), 1);
  EXPECT_EQ(Prefs().GetInt(GameManager::PP_GAMESPLAYED), 1);
  EXPECT_EQ(Scenes::Find("Score")->GetInChildren<Label>()->Text(), "SCORE: 7");
  EXPECT_EQ(Scenes::Find("Record")->GetInChildren<Label>()->Text(), "RECORD: 9");
}

// A sudoku's points beside its best time, which reads as a clock and not as a second score.
TEST_F(Frame, OnlyAFigureThatIsATimeIsShownAsAClock) {
  Play();
  // 75 seconds become 01:15, while the score of 100 stays a plain number.
  FinishMatch({.result = Result::win, .score = 100, .best = 75, .times = {.best = true}});
  session->Wait(1);
  EXPECT_EQ(Scenes::Find("Score")->GetInChildren<Label>()->Text(), "SCORE: 100");
  EXPECT_EQ(Scenes::Find("Record")->GetInChildren<Label>()->Text(), "RECORD: 01:15");
}

TEST_F(Frame, AMatchThatEndsWhileLeavingIsNotCounted) {
  Play();
  session->Key(Key::Back);
  End(Result::win, 5);
  EXPECT_EQ(Scenes::ActiveName(), "Menu");
  EXPECT_EQ(Prefs().GetInt(GameManager::PP_GAMESPLAYED), 0);
}

TEST_F(Frame, TheAwardIsStoredAsThePopUpOpensAndTheFlightOnlyShowsIt) {
  Play();
  // After 2.2 seconds the crowns are in flight: the label reads something from 1 to 9 while the
  // store already holds 10. The relaunch then shows that those 10 do not depend on the flight
  // reaching its end.
  End(Result::draw, 2.2f);
  const int shown = std::stoi(Scenes::Find("Crowns")->GetInChildren<Label>()->Text());
  ASSERT_THAT(shown, testing::AllOf(testing::Gt(0), testing::Lt(kCrownsPerMatch)));
  EXPECT_EQ(CrownsHeld(), kCrownsPerMatch);
  ASSERT_TRUE(Launch().ReachMenu());
  EXPECT_EQ(CrownsHeld(), kCrownsPerMatch);
}

TEST_F(Frame, TheEndCrownCounterIsSeenOnlyOverAWhollyCoveredHeader) {
  Play();
  const auto alpha_of = [](std::string_view name) {
    for (const Placed& placed : DrawOrder()) {
      if (placed.object->name == name) return placed.alpha;
    }
    // An object that is not drawn counts as transparent, so a missing HeaderCover is treated as an
    // uncovered header.
    return 0.f;
  };
  // Holds the strongest alpha that the counter had in a frame with the header not fully covered.
  // It is not reset between the two looks, so the final check spans both the opening and the way
  // out.
  float shown_at_most = 0;
  const auto look = [&] {
    for (int frame = 0; frame < 90; ++frame) {
      session->Step();
      if (alpha_of("HeaderCover") < 0.99f) {
        shown_at_most = std::max(shown_at_most, alpha_of("Crowns"));
      }
    }
  };
  GameManager::Instance->ShowEndGamePanel(Result::win, 7, 9, false);
  look();
  EXPECT_GT(alpha_of("Crowns"), 0.99f);
  ASSERT_TRUE(session->Tap("Home"));
  look();
  EXPECT_LT(shown_at_most, 0.05f);
}

TEST_F(Frame, TheDoublerIsSpentByALossToo) {
  Play();
  StoreDoublerOffer(MiniGames::TIC_TAC_TOE, CalendarNow());
  End(Result::lose, 8);
  EXPECT_EQ(CrownsHeld(), 2 * kCrownsPerMatch);
  EXPECT_FALSE(DoublerArmedFor(MiniGames::TIC_TAC_TOE));
}

TEST_F(Frame, AllSevenPopUpsFitTheShortestCanvasAndPayWhatTheyShow) {
  options.engine = {.screen_size = {360, 480}, .locale = "ru_RU"};
  // The fixture has already launched with its usual options; this second call applies the small
  // screen and the Russian locale.
  SetUp();
  // Each entry gives the result, then whether a challenge is completed, then whether the match is
  // doubled.
  const EndGameTemplate looks[] = {{Result::win},
                                   {Result::lose},
                                   {Result::draw},
                                   {Result::win, true},
                                   {Result::lose, true},
                                   {Result::draw, true},
                                   {Result::win, false, true}};
  for (const auto& [type, challenge, doubled] : looks) {
    Play();
    const int before = CrownsHeld();
    if (challenge) RetosManager::Instance->RetoSuperado();
    if (doubled) StoreDoublerOffer(MiniGames::TIC_TAC_TOE, CalendarNow());
    const int bonus = challenge ? RetosManager::Instance->GetPreviousRetoCrowns() : 0;
    End(type, 8);
    EXPECT_EQ(Scenes::Find("Challenge") != nullptr, challenge);
    EXPECT_EQ(Scenes::Find("Doubled") != nullptr, doubled);
    // The base is 10: the doubled win adds 20, and the rows with a challenge add 10 plus the
    // bonus. No row has both.
    EXPECT_EQ(CrownsHeld() - before, kCrownsPerMatch * (doubled ? 2 : 1) + bonus);
    // A flag left set would carry the completed challenge over into the next round.
    EXPECT_FALSE(RetosManager::Instance->_retoSuperado);
    for (const Flaw& flaw : InspectScreen()) ADD_FAILURE() << flaw.description;
  }
}

TEST_F(Frame, OnlyAWatchedAdvertisementPaysASecondTime) {
  Play();
  End(Result::win, 0);
  // Closed after one second, the advertisement pays nothing and Double can be tapped again. After
  // six seconds it pays another 10, which makes 20.
  for (const float seconds_watched : {1.f, 6.f}) {
    ASSERT_TRUE(session->WaitUntil(ads::RewardedReady));
    ASSERT_TRUE(session->TapWhenReady("Double"));
    session->Wait(seconds_watched);
    ASSERT_TRUE(session->Tap("Close"));
    session->Step(2);
  }
  session->Wait(7);
  EXPECT_FALSE(Scenes::FindComponent<EndGamePopUp>()) << "the game is played again";
  EXPECT_EQ(CrownsHeld(), 2 * kCrownsPerMatch);
}

TEST_F(Frame, KeepingOnIsFreeOnceAndHoldsThePauseOff) {
  Play();
  auto& panel = Scenes::Root().Child("Offer").Add<KeepPlayingRewardedPanel>(MiniGames::SNAKE);
  // The first round is free and closes the panel. The second shows the advertisement mark, and one
  // second after the tap the panel is still there.
  for (const bool free : {true, false}) {
    panel.Show();
    PauseMenu::instance->Show();
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Scenes::Find("AdMark") == nullptr, free);
    ASSERT_TRUE(session->WaitUntil(ads::RewardedReady));
    session->Wait(1.1f);
    ASSERT_TRUE(session->Tap("KeepPlaying"));
    session->Wait(1);
    EXPECT_EQ(panel.IsShown(), !free);
  }
  EXPECT_EQ(Prefs().GetInt("SNAKE_rewarded"), 1);
}

TEST_F(Frame, AnAidIsFreeOnceAndThenWaitsForAnAdvertisementThatIsLoaded) {
  Play();
  const RewardedAid aid("Frame_rewarded");
  auto& button = Scenes::Root().Child("Aid").Add<AidButton>("icons/hint", Action{});
  EXPECT_TRUE(PressAidButton(aid, button, Noting("aid")));
  EXPECT_THAT(Calls(), ElementsAre("aid"));
  EXPECT_TRUE(button.Shown());
  EXPECT_TRUE(button.AdMark().ActiveSelf());

  ASSERT_TRUE(session->WaitUntil(ads::RewardedReady));
  // False means that the aid is not given yet: it is noted once the advertisement has been watched
  // and closed.
  EXPECT_FALSE(PressAidButton(aid, button, Noting("aid")));
  EXPECT_FALSE(button.Shown()) << "no second press while the advertisement plays";

  // While it plays no other is loaded: a press is refused, and leaves a shown button as it is.
  ASSERT_FALSE(ads::RewardedReady());
  auto& other = Scenes::Root().Child("Other").Add<AidButton>("icons/hint", Action{});
  EXPECT_FALSE(PressAidButton(aid, other, Noting("refused")));
  EXPECT_FALSE(PressAid(aid, Noting("refused")));
  EXPECT_TRUE(other.Shown());
  EXPECT_FALSE(other.AdMark().ActiveSelf());

  session->Wait(6);
  ASSERT_TRUE(session->Tap("Close"));
  session->Step(2);
  // One aid for the advertisement watched, and no trace of the refused presses, which are not kept
  // for later.
  EXPECT_THAT(Calls(), ElementsAre("aid"));
}

TEST(Badges, EachGameHasItsOwnIdeaOfAGoodResult) {
  using enum MiniGames;
  // The score decides for two_four_eight, where 2047 fails in a win and 2048 passes in a loss. The
  // result decides for AJEDREZ, where a draw with 9000 fails and a win with -1 passes. HANGMAN
  // rejects a win with 6 and accepts a loss with 10.
  const std::tuple<MiniGames, Result, int, bool> cases[] = {
      {HANGMAN, Result::win, 0, false},           {HANGMAN, Result::win, 6, false},
      {HANGMAN, Result::lose, 10, true},          {two_four_eight, Result::win, 2047, false},
      {two_four_eight, Result::lose, 2048, true}, {ONET, Result::lose, -1, true},
      {AJEDREZ, Result::draw, 9000, false},       {AJEDREZ, Result::win, -1, true}};
  for (const auto& [game, type, score, good] : cases) {
    EXPECT_EQ(IsGoodResult(game, type, score), good) << NameOf(game) << " " << score;
  }
}

}  // namespace
}  // namespace merivalo
