/*
 * Puts every challenge and mission text, in every language, into the label that shows it and
 * checks that it fits and stays readable. Both tests start in the menu and share one helper, which
 * finds the label by its place in the scene.
 */
#include "engine/render/label.h"
#include "shell/challenges/reto.h"
#include "shell/frame/end_game_pop_up.h"
#include "shell/root/game_manager.h"
#include "shell/rush/crown_rush_manager.h"
#include "shell/texts/translate.h"
#include "support/app_test.h"

namespace merivalo {
namespace {

// An audit sees only the challenge and the mission that happen to be drawn.
class GoalTexts : public AppTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Launch().ReachMenu()); }

  static void ExpectFit(std::string_view place, const std::string& code, int target = 0) {
    const std::vector<Object*> found = FindAll(place);
    // A failure here leaves only this helper, so the caller's loop goes on to the next text.
    ASSERT_EQ(found.size(), 1u) << place;
    Label& label = *found.front()->Get<Label>();
    for (const Texts::LanguageCode language : Texts::kLanguages) {
      GameManager::Instance->SetLanguage(language);
      label.SetText(Translate(code, {target}));
      EXPECT_FALSE(label.Overflows()) << place << ": " << label.Text();
      // Fitting is not enough: the size shown must also be at least 11.
      EXPECT_GE(label.ShownSize(), 11) << place << ": " << label.Text();
    }
  }
};

TEST_F(GoalTexts, EveryChallengeFitsTheCardAndTheEndPopUp) {
  // Opened over the menu, so that one loop can measure both labels.
  CreateEndGamePopUp({.challenge = true});
  for (const Reto& reto : LoadRetos()) {
    ExpectFit("Challenge/Description", reto.sExplicacion, reto.iNumVariable);
    ExpectFit("Challenge/Text", reto.sExplicacion, reto.iNumVariable);
  }
}

TEST_F(GoalTexts, EveryMissionFitsTheScreenOfCrownRush) {
  ASSERT_TRUE(session->Tap("CrownRush"));
  for (const SO_Game* game : CrownRushGames()) ExpectFit("Mission/Goal", game->sMisionCrownRush);
}

}  // namespace
}  // namespace merivalo
