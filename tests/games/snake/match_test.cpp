/*
 * Plays the snake scene in real steps, from its tutorial pager to the result pop-up. Begin opens
 * the scene and returns with the snake running down column 6, so tests feed it by placing items on
 * that column and waiting for the head to reach a row. Head names the cell being entered, not the
 * one last left: an item is surely eaten once the head has moved on to the next row. Unsteered,
 * the snake ends at the bottom wall, which is how several tests get their crash.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/render/label.h"
#include "games/common/plain_tutorial.h"
#include "games/snake/controller.h"
#include "shell/frame/ads.h"
#include "shell/kit/counters.h"
#include "support/challenge_test.h"

namespace merivalo::snake {
namespace {

class SnakeMatch : public ChallengeTest {
 protected:
  // Returns as the snake sets out, down the middle column.
  void Begin() {
    // Launches only when the test has not, so a test can first launch and set a record, a
    // challenge or a mode. It also lets Begin be called again within one test.
    if (!session) Launch();
    Prefs().SetInt("snake_tutorial", 0);
    ASSERT_TRUE(session->Open("Snake"));
    // Waits for the advertisement before the run starts, as the snake would not stand still for it
    // later.
    ASSERT_TRUE(session->WaitUntil(ads::RewardedReady));
    ASSERT_TRUE(session->DismissUntil([] { return Game().Playing(); }));
  }

  // Looked up at each call, because reopening or restarting the scene replaces the game.
  static Ctrl_GameSnake& Game() { return *Scenes::FindComponent<Ctrl_GameSnake>(); }
  static const Ctrl_SnakeCasillaController& Snake() { return *Game().Snake(); }
  bool ReachRow(int row) {
    return session->WaitUntil([row] { return Snake().Head().row == row; });
  }
  // An empty result means that no pop-up came; it equals no type, so the caller's comparison
  // fails.
  std::optional<EndGamePopUpType> WaitForResult() {
    if (!session->WaitUntil(EndPopUp)) return std::nullopt;
    return EndPopUp()->Type();
  }
};

TEST_F(SnakeMatch, AnAppleGrowsTheSnakeAndAPizzaOnlyTheNextOne) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  const float speed = Snake().Speed();
  Game().PlaceItem(ItemKind::Apple, {6, 4});
  ASSERT_TRUE(ReachRow(5));
  EXPECT_EQ(Game().Points(), 1);
  // The head is already on its way into row 5, and the pizza there is still eaten on arrival.
  Game().PlaceItem(ItemKind::Pizza, {6, 5});
  ASSERT_TRUE(ReachRow(6));
  // One point for the apple and 21 for a pizza eaten with almost all its time left.
  EXPECT_EQ(Game().Points(), 22);
  EXPECT_EQ(Snake().Size(), 4);
  EXPECT_EQ(Snake().Speed(), speed + 2);

  ASSERT_TRUE(session->TapWhenReady("KeepPlaying"));
  // The pizza's segment arrives only with the continued snake, which takes back the starting speed
  // but keeps the points.
  EXPECT_EQ(Snake().Size(), 5);
  EXPECT_EQ(Snake().Speed(), speed);
  EXPECT_EQ(Game().Points(), 22);
}

TEST_F(SnakeMatch, TheScoresAppleBouncesAtEveryRefresh) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  const Object& apple = *FindAll("Apple").at(0);
  for (const int points : {1, 2}) {
    session->Wait(1);
    // Also shows, in the second round, that the first bounce has come back to rest.
    ASSERT_EQ(apple.scale.x, 1.f);
    Game().PlaceItem(ItemKind::Apple, Snake().Next());
    ASSERT_TRUE(session->WaitUntil([points] { return Game().Points() == points; }));
    session->Wait(0.1f);
    EXPECT_NE(apple.scale.x, 1.f) << points;
  }
}

TEST_F(SnakeMatch, APauseFreezesTheSnakeAndItsPizzas) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  Game().PlaceItem(ItemKind::Pizza, {0, 0});
  // The reference turns false once the pizza is gone, so it can be tested without touching a dead
  // object.
  const Ref<Ctrl_ManzanaSnake> pizza = Game().Items().back();
  ASSERT_TRUE(ReachRow(5));
  ASSERT_TRUE(session->Tap("Pause"));
  const Vec2 head = Snake().PointAt(0);
  // Longer than a pizza lives, so it would be gone if its time ran on during the pause.
  session->Wait(10);
  EXPECT_EQ(Snake().PointAt(0), head);
  ASSERT_TRUE(pizza);

  ASSERT_TRUE(session->Tap("Resume"));
  ASSERT_TRUE(ReachRow(17));
  // Turning off the column and then up keeps the snake from the bottom wall while the pizza's
  // remaining time runs out.
  session->Key(Key::Right);
  session->Wait(1);
  session->Key(Key::Up);
  EXPECT_TRUE(session->WaitUntil([&] { return !pizza; }, 2));
}

TEST_F(SnakeMatch, APizzasTimeRunsOnWhileACrashWaitsForItsAnswer) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  ASSERT_TRUE(session->WaitUntil([&] { return session->CanTap("KeepPlaying"); }));
  Game().PlaceItem(ItemKind::Pizza, Snake().Head());
  const Ref<Ctrl_ManzanaSnake> pizza = Game().Items().back();
  const int points = Game().Points();
  // Half a second past the pizza's whole life. It lies on the head's own cell, so unchanged points
  // show that it timed out and was not eaten.
  session->Wait(tiempoTotal + 0.5f);
  EXPECT_FALSE(pizza);
  EXPECT_EQ(Game().Points(), points);
  EXPECT_TRUE(session->CanTap("KeepPlaying"));
}

TEST_F(SnakeMatch, ThereAreThreeContinuesEvenOntoAnItem) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  for (int used = 0; used < 3; ++used) {
    ASSERT_TRUE(session->WaitUntil([&] { return session->CanTap("KeepPlaying"); })) << used;
    // Put where the continued snake sets out, so the points must rise right after the restart.
    Game().PlaceItem(ItemKind::Apple, kStartCell);
    const int points = Game().Points();
    ASSERT_TRUE(session->Tap("KeepPlaying"));
    // The first continue is free; the second and third each cost an advertisement.
    if (used > 0) {
      ASSERT_TRUE(session->WatchAd());
    }
    ASSERT_TRUE(ReachRow(3));
    EXPECT_GT(Game().Points(), points);

    // The pause holds the snake while the next advertisement loads; otherwise it could crash
    // before one is ready.
    ASSERT_TRUE(session->TapWhenReady("Pause"));
    ASSERT_TRUE(session->WaitUntil(ads::RewardedReady));
    ASSERT_TRUE(session->TapWhenReady("Resume"));
  }
  EXPECT_EQ(WaitForResult(), EndGamePopUpType::win);
  EXPECT_EQ(Prefs().GetInt("record_snake"), Game().Points());
}

TEST_F(SnakeMatch, DecliningEndsTheGameAndAnUnbeatenRecordIsALoss) {
  Launch();
  // Set between the launch and the opening, so that the scene reads it for its label and its
  // result.
  Prefs().SetInt("record_snake", 40);
  ASSERT_NO_FATAL_FAILURE(Begin());
  EXPECT_EQ(FindAll("Best")[0]->GetInChildren<Label>()->Text(), "Best: 40");
  ASSERT_TRUE(session->TapWhenReady("RewardedPanel/Window/Close"));
  EXPECT_EQ(WaitForResult(), EndGamePopUpType::lose);
  EXPECT_EQ(Prefs().GetInt("record_snake"), 40);
}

TEST_F(SnakeMatch, AChallengeIsMetByExactlyItsPoints) {
  StartWithChallenge(MiniGames::SNAKE, Reto::etipoReto::snake_puntos, 2);
  for (const int apples : {1, 2}) {
    ASSERT_NO_FATAL_FAILURE(Begin());
    // Nothing moves between the two calls, so both apples land on the same next cell and are eaten
    // together.
    for (int i = 0; i < apples; ++i) Game().PlaceItem(ItemKind::Apple, Snake().Next());
    ASSERT_TRUE(session->WaitUntil([&] { return Game().Points() == apples; }));
    Game().Finish();
    // One point must leave the challenge of two open, and two must complete it: 0, then 1.
    EXPECT_EQ(RetosManager::Instance->CompletedToday(), apples - 1);
  }
}

// Every opening, also after the first play: the scene's own pager, and the run once it closes.
TEST_F(SnakeMatch, TheSceneOpensWithItsPagerWhoseCloseStartsTheRun) {
  Launch();
  Prefs().SetInt("snake_tutorial", 1);
  ASSERT_TRUE(session->Open("Snake"));
  session->Wait(2);
  const auto& pager = *Scenes::Root().GetInChildren<Ctrl_TutorialBuscaminas>();
  ASSERT_TRUE(pager.Shown());
  EXPECT_FALSE(Game().Playing());
  // Cleared so that the 1 read at the end can only have been written by closing the pager.
  Prefs().SetInt("snake_tutorial", 0);
  ASSERT_TRUE(session->DismissUntil([] { return Game().Playing(); }));
  EXPECT_FALSE(pager.Shown());
  EXPECT_EQ(Prefs().GetInt("snake_tutorial"), 1);
}

TEST_F(SnakeMatch, ThePagerDoesNotStartARunningGameAgain) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  ASSERT_TRUE(ReachRow(4));
  Scenes::Root().GetInChildren<Ctrl_TutorialBuscaminas>()->CerrarTutorial();
  // A second start would have put the head back at the top.
  EXPECT_EQ(Snake().Head().row, 4);
  EXPECT_EQ(Game().Items().size(), 1u);
}

TEST_F(SnakeMatch, HomeAndReplayRestoreTheTimeScale) {
  for (const char* button : {"Restart", "Leave"}) {
    ASSERT_NO_FATAL_FAILURE(Begin());
    ASSERT_TRUE(ReachRow(5));
    Time::SetScale(0);
    ASSERT_TRUE(session->Tap(button));
    // Read before the scene change settles, so the tap itself must have restored the scale.
    EXPECT_EQ(Time::Scale(), 1) << button;
    ASSERT_TRUE(session->Settle());
  }
}

TEST_F(SnakeMatch, CrownRushPaysCrownsAndIsPassedAtTwentyPoints) {
  ASSERT_TRUE(Launch().ReachMenu());
  CrownRushManager& rush = *CrownRushManager::Instance;
  // Switched on before the scene opens; the menu is reached first, so that the manager exists.
  rush.activo = true;
  ASSERT_NO_FATAL_FAILURE(Begin());
  Game().PlaceItem(ItemKind::Crown, {6, 3});
  ASSERT_TRUE(ReachRow(10));
  EXPECT_EQ(rush.iCrowns, 1);
  EXPECT_EQ(Snake().Size(), 4);

  // A pizza just old enough to make it 19: apples would strew new ones in the way.
  Game().PlaceItem(ItemKind::Pizza, Snake().Head());
  // Takes P + 1.7 twentieths off the pizza's life, P being the points so far. With 1 point, 17.3
  // twentieths remain; that rounds to 17 and is worth 18, making 19. The 0.3 allows for the glide
  // before the bite.
  Game().Items().back()->Age(tiempoTotal / 20 * (Game().Points() + 1.7f));
  ASSERT_TRUE(ReachRow(12));
  ASSERT_EQ(Game().Points(), 19);
  EXPECT_EQ(rush.iJuego, 0);
  Game().PlaceItem(ItemKind::Apple, {6, 12});
  session->Wait(1);
  EXPECT_EQ(rush.iJuego, 1);
  // One of the apples that appeared at random may be eaten along with the last.
  EXPECT_THAT(FindAll("BoardArea/Score")[0]->Get<StatBox>()->Value().Text(),
              ::testing::AnyOf("20/20", "21/20"));
}

}  // namespace
}  // namespace merivalo::snake
