/*
 * Checks the frame that the panel games share, with a small game that writes down which of its
 * hooks were called. SetUp brings the app to the menu, then registers and loads a scene that puts
 * this game on a GameScreen. The tests call the frame's button methods directly and look at the
 * notes, the match hold or the active scene as time passes.
 */
#include "games/words/common/panel_game.h"

#include "engine/core/match_hold.h"
#include "games/words/common/animation_functions.h"
#include "services/rating/rate_window_system.h"
#include "shell/frame/game_screen.h"
#include "support/app_test.h"

namespace merivalo::words {
namespace {

// Notes what the frame asks of it.
class NotingGame : public PanelGame {
 public:
  explicit NotingGame(GameScreen& screen) : PanelGame(screen, {.tutorial_key = "tutorial_test"}) {}

  void InitGame() override { asked += "init "; }

  std::string asked;

 private:
  void OpenGame() override { asked += "open "; }
  void Restart() override { asked += "restart "; }
};

class PanelGameTest : public AppTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Launch().ReachMenu());
    Scenes::Register("Noting", [this](Object& root) {
      auto& screen = root.Add<GameScreen>(GameScreenLook{
          .title = "kit_ok", .tutorial = {{"kit_ok", [](Object&) {}}}, .pause_menu = false});
      game = &root.Add<NotingGame>(screen);
    });
    Scenes::Load("Noting");
    // The scene's builder sets `game`, so these steps come before a test uses the pointer.
    session->Step(2);
  }

  NotingGame* game = nullptr;
};

TEST_F(PanelGameTest, EachButtonActsAtOnceOrBehindTheFade) {
  struct Case {
    void (PanelGame::*press)();
    const char* at_once;
    const char* in_the_end;
  };
  // The middle column is compared before time passes and the last one two seconds later. The last
  // holds the whole text, so a hook called twice would show.
  const Case cases[] = {{&PanelGame::PressRestartButton, "restart ", "restart "},
                        {&PanelGame::RestartButtonPressed, "", "restart "},
                        {&PanelGame::NextLevelButtonPressed, "", "init "},
                        {&PanelGame::PressNextLevelButton, "", ""},
                        {&PanelGame::PressPlayButton, "", "open "}};
  for (const auto& [press, at_once, in_the_end] : cases) {
    (game->*press)();
    EXPECT_EQ(game->asked, at_once);
    session->Wait(2);
    // Empties the notes while reading them, so that the next case starts from nothing.
    EXPECT_EQ(std::exchange(game->asked, ""), in_the_end);
  }
}

TEST_F(PanelGameTest, ADueRateWindowOpensOnTheWayToTheNextWord) {
  for (const auto press : {&PanelGame::RestartButtonPressed, &PanelGame::NextLevelButtonPressed}) {
    // Set again for each button, because the press uses it up.
    RateWindowSystem::Instance->rateWindowReadyToShow_ = true;
    (game->*press)();
    EXPECT_FALSE(RateWindowSystem::Instance->rateWindowReadyToShow_);
    EXPECT_TRUE(session->TapWhenReady("Close"));
    session->Wait(2);
  }
}

TEST_F(PanelGameTest, TheSettingsAndTheTutorialHoldTheMatch) {
  EXPECT_FALSE(MatchHeld());
  game->PressSettingsButton();
  session->Wait(1);
  EXPECT_TRUE(MatchHeld());
  game->PressCloseSettingsButton();
  session->Wait(1);
  EXPECT_FALSE(MatchHeld());
  game->ShowTutorial();
  session->Step(2);
  EXPECT_TRUE(MatchHeld());
}

TEST_F(PanelGameTest, TheWayThroughTheIntroEndsInTheMenu) {
  HM_ChangeScene::GoToMenu();
  session->Step(2);
  // The way to the menu leads through the scene "Game" first, and the intro there has to be
  // dismissed before "Menu" becomes active.
  EXPECT_EQ(Scenes::ActiveName(), "Game");
  EXPECT_TRUE(session->DismissUntil([] { return Scenes::ActiveName() == "Menu"; }));
}

}  // namespace
}  // namespace merivalo::words
