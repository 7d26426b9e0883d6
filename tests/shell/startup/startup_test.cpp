/*
 * Follows the app from launch to the menu and checks the order of scenes, the length of the
 * loading screen and the tolerance for odd stored values. Each Launch within a test is a further
 * start over the same stored data, which is what makes the loading time alternate.
 */
#include "engine/prefs/prefs.h"
#include "engine/render/label.h"
#include "shell/root/game_manager.h"
#include "shell/startup/startup_scenes.h"
#include "support/app_test.h"

namespace merivalo {
namespace {

class StartupTest : public AppTest {
 protected:
  bool Reach(std::string_view scene) {
    return session->DismissUntil([scene] { return Scenes::ActiveName() == scene; });
  }

  // Launches, and tells how long the loading screen stays.
  double LoadingSeconds() {
    Launch();
    // An ASSERT would not compile here, since it returns without a value and this function returns
    // a double.
    EXPECT_TRUE(Reach(kRootScene));
    const double start = session->Seconds();
    const Object& overlay = *Scenes::Root().Find("Loading");
    EXPECT_TRUE(session->WaitUntil([&overlay] { return !overlay.Active(); }));
    return session->Seconds() - start;
  }
};

TEST_F(StartupTest, GoesThroughItsScenesToTheMenuOnce) {
  std::vector<std::string> scenes;
  Launch();
  // Added between Launch and the walk to the menu, so that the list begins with Start. Comparing
  // the whole list also rules out a scene that loads twice.
  Scenes::OnLoaded().Add(Callback<const std::string&>::Unowned(
      [&scenes](const std::string& scene) { scenes.push_back(scene); }));
  ASSERT_TRUE(session->ReachMenu());
  EXPECT_EQ(scenes, (std::vector<std::string>{"Start", "SplashMerivalo", "Game", "Menu"}));
  EXPECT_TRUE(GameManager::Instance->canShowInterstitial_firstSelectedGame);
  EXPECT_TRUE(Scenes::Exists("Merivalo/Scenes/Menu"));
}

TEST_F(StartupTest, TheLoadingScreenAlternatesItsWait) {
  // The wait depends on the stored count of starts: the first and third take 1 second, the second
  // 2.5.
  EXPECT_NEAR(LoadingSeconds(), 1, 0.05);
  EXPECT_EQ(Prefs().GetInt("veces_abierto"), 1);
  EXPECT_NEAR(LoadingSeconds(), 2.5, 0.05);
  EXPECT_NEAR(LoadingSeconds(), 1, 0.05);
  EXPECT_EQ(Scenes::Root().Find("Intro/Count/Number")->Get<Label>()->Text(), "29 in 1");
}

TEST_F(StartupTest, ReachesTheMenuWhateverIsStored) {
  const char* const kKeys[] = {"Launched", "SoundAndMusic",         "Language",
                               "Rated",    GameManager::PP_SESIONS, "veces_abierto"};
  for (const int value : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
    Launch();
    // The values are set after Launch but before the startup scenes run. The largest int leaves no
    // room to count one more start, and Language gets a number where a text normally stands.
    for (const char* key : kKeys) Prefs().SetInt(key, value);
    EXPECT_TRUE(session->ReachMenu());
  }
}

}  // namespace
}  // namespace merivalo
