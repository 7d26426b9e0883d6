/*
 * Runs the fades between scenes on a bare engine and checks when the scene changes and how long
 * the screen stays covered. The tests step time by hand to either side of each limit.
 */
#include "engine/core/time.h"
#include "engine/input/pointer_area.h"
#include "shell/root/root_test.h"

namespace merivalo {
namespace {

using enum MiniGames;

class TransitionTest : public RootTest {
 protected:
  TransitionTest() { CreateRoot({SNAKE, AJEDREZ}); }
  static AddressableSceneLoader& Loader() { return *AddressableSceneLoader::Instance; }
  // The registered scenes are empty, so anything hit at this point is taken for the cover.
  static bool Covered() { return HitTest({}) != nullptr; }
};

TEST_F(TransitionTest, CoversTheScreenForThreeRealSeconds) {
  // With game time stopped, the fade can only finish if it counts real time.
  Time::SetScale(0);
  Loader().FadeToGame(AJEDREZ);
  EXPECT_TRUE(Covered());
  Run(2.9f);
  EXPECT_NE(Scenes::ActiveName(), "Ajedrez");
  Run(0.2f);
  EXPECT_EQ(Scenes::ActiveName(), "Ajedrez");
  EXPECT_FALSE(Loader().Leaving());
  Run(0.4f);
  EXPECT_FALSE(Covered());

  Loader().ReloadMenu();
  Step();
  // The scene that comes back is the last game, not the menu that was just loaded.
  Loader().ReloadActualScene();
  Step();
  EXPECT_EQ(Scenes::ActiveName(), "Ajedrez");
  EXPECT_FALSE(Covered());
}

TEST_F(TransitionTest, TheLaterOfTwoWinsAndKeepsTheScreenCovered) {
  Loader().FadeToGame(AJEDREZ);
  Run(2);
  Loader().FadeToGame(SNAKE);
  Run(2);
  // Four seconds in, the first fade would be over, but the second began at 2 and runs until 5.
  EXPECT_TRUE(Covered());
  Run(2);
  EXPECT_EQ(Scenes::ActiveName(), "Snake");
  EXPECT_FALSE(Covered());
}

TEST_F(TransitionTest, AMissingSceneLeadsToTheMenu) {
  Loader().FadeToGame(LUDO);
  Run(4);
  EXPECT_EQ(Scenes::ActiveName(), kMenuScene);
  EXPECT_FALSE(Covered());
  EXPECT_EQ(log.Count("no scene \"Ludo\""), 1);
}

}  // namespace
}  // namespace merivalo
