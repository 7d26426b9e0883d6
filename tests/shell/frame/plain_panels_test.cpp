/*
 * Exercises the top bar, the tutorial closer and the sliding end panel in an empty scene named
 * Dice. Prefs hold what outlasts a panel: the flag of the closed tutorial, and the best score
 * under the name of the scene.
 */
#include "engine/prefs/prefs.h"
#include "engine/render/label.h"
#include "engine/render/shape.h"
#include "shell/frame/end_game_panel.h"
#include "shell/frame/navigation.h"
#include "shell/frame/simple_tutorials.h"
#include "shell/root/mini_games.h"
#include "support/pointer_test.h"

namespace merivalo {
namespace {

// The frame's panels for scenes that do without the pause menu and the pop-up.
class PlainPanels : public PointerTest {
 protected:
  PlainPanels() {
    Scenes::Register(std::string(kMenuScene), [](Object&) {});
    Scenes::Register("Dice", [](Object&) {});
    Scenes::Load("Dice");
    Step();
  }
};

TEST_F(PlainPanels, TheTopMenuOpensThePanelsThatItHasAndLeavesTheScene) {
  // Held by a Ref, so that the test can ask after the replay whether the object is gone.
  const Ref<Object> tutorial = Root().Child("Tutorial").Inactive();
  auto& bar = Root().Add<TopMenu>(tutorial.Get(), nullptr);
  // This bar was given no second panel, and the call must pass without one.
  bar.OpenSettilng();
  bar.OpenTutorial();
  EXPECT_TRUE(tutorial->Active());
  Root().Add<TutorialManager>(*tutorial).CloseTutorial();
  EXPECT_FALSE(tutorial->Active());
  EXPECT_EQ(Prefs().GetInt("FirstPlay"), 1);

  bar.Replay();
  Run(1);
  EXPECT_FALSE(tutorial);
  EXPECT_EQ(Scenes::ActiveName(), "Dice");
  // The replay has destroyed the objects of the scene, so the old bar can no longer be used.
  Root().Add<TopMenu>(nullptr, nullptr).GoMenu();
  Run(1);
  EXPECT_EQ(Scenes::ActiveName(), kMenuScene);
}

TEST_F(PlainPanels, TheEndPanelSlidesInAndKeepsTheBestScoreOfItsScene) {
  // The first 5 sets the record, an equal 5 is none, and 3 leaves the best at 5. Each round builds
  // a new panel, so the best score has to come from Prefs.
  for (const auto& [score, is_record] : {std::pair{5, true}, {5, false}, {3, false}}) {
    Object& root = Root().Child("End").At(0, 30);
    Object& lose_text = root.Child("Lose").Inactive();
    Object& new_score = root.Child("NewScore").Inactive();
    Shape& background = root.Add<Shape>(kWhite);
    Label& score_text = root.Add<Label>("");
    auto& panel = root.Add<EndGamePanel>(
        EndGamePanel::Parts{nullptr, nullptr, lose_text, new_score, background, score_text});
    panel.SetScore(score);
    EXPECT_EQ(new_score.Active(), is_record);
    EXPECT_EQ(score_text.Text(), std::to_string(score));
    EXPECT_EQ(Prefs().GetInt("Dice"), 5);

    panel.Lose();
    EXPECT_TRUE(lose_text.Active());
    EXPECT_EQ(background.color, theme::kCoral);
    panel.Win();
    EXPECT_FALSE(lose_text.Active());

    Step();
    // The slide starts more than 400 units below zero and must end exactly where the panel was
    // placed.
    EXPECT_LT(root.position.y, -400);
    Run(0.6f);
    EXPECT_EQ(root.position.y, 30);
  }
}

}  // namespace
}  // namespace merivalo
