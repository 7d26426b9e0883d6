/*
 * Plays brick breaker in a running session and checks the ball, the wall, the power-ups, the score
 * and the end of the game. The fixture starts a fresh game for each test and finds the live
 * objects by searching the field. Tests act through taps and keys, through the game's events, or
 * by placing a ball or a power-up directly, and then let session time pass. A ball is served
 * before it is thrown, because until then the paddle holds it. Positions are in the field's own
 * coordinates, except for those of taps and moves, which OnTrack converts to the world's.
 */
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "games/brick_breaker/controller.h"
#include "games/brick_breaker/drifters.h"
#include "games/brick_breaker/paddle.h"
#include "games/brick_breaker/spawner.h"
#include "shell/kit/counters.h"
#include "support/challenge_test.h"

namespace merivalo::brick_breaker {
namespace {

class BrickBreakerMatch : public AppTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartGame("Arkanoid"));
    // Bricks then drop nothing by chance, so a test meets the power-ups that it drops itself. The
    // star's drop is not held back by this.
    Game().tuning.maxPowerUps = 0;
  }

  template <class T>
  static std::vector<T*> All() {
    return Game().field.object().GetAllInChildren<T>();
  }
  // The search runs anew on each call, and front() needs at least one match, so these helpers work
  // only while such an object is in the field.
  static Player& Paddle() { return *All<Player>().front(); }
  static Ball& TheBall() { return *All<Ball>().front(); }
  static BrickSpawner& Spawner() { return *All<BrickSpawner>().front(); }
  static Vec2 OnTrack(float x) { return Game().field.object().ToWorld()({x, kPaddleY}); }
  static std::vector<Brick*> InRow(int row) {
    std::vector<Brick*> bricks = All<Brick>();
    std::erase_if(bricks, [row](const Brick* brick) { return brick->Row() != row; });
    return bricks;
  }

  void Serve() { session->Tap(OnTrack(0)); }
  void Throw(Vec2 from, Vec2 direction) {
    TheBall().Launch(direction);
    TheBall().object().At(from);
  }
  void Catch(PowerUpKind kind) {
    // Dropped right on the paddle, the power-up is caught within the three steps, with no fall to
    // wait for.
    PowerUp::Drop(kind, Paddle().object().position);
    session->Step(3);
  }
};

TEST_F(BrickBreakerMatch, OnlyABeatenRecordIsAWin) {
  // The record carries over from round to round: 30 beats the empty record, a second 30 only
  // equals it and loses, and 31 beats it.
  for (const auto& [score, result, record] : {std::tuple{30, EndGamePopUpType::win, 30},
                                              {30, EndGamePopUpType::lose, 30},
                                              {31, EndGamePopUpType::win, 31}}) {
    Events().BrickBroken(score);
    Serve();
    // Far to the side of the paddle and heading down, the ball is lost at once, which ends the
    // game.
    Throw({140, kPaddleY}, {0, -1});
    ASSERT_TRUE(session->WaitUntil(EndPopUp, 1));
    EXPECT_EQ(EndPopUp()->Type(), result);
    EXPECT_EQ(Prefs().GetInt(kRecordKey), record);
    ASSERT_TRUE(StartGame("Arkanoid"));
  }
}

TEST_F(BrickBreakerMatch, ACrownRushStageIsWonOnceAtFortyPointsAndKeepsNoRecord) {
  CrownRushManager& rush = *CrownRushManager::Instance;
  rush.activo = true;
  // SetUp started an ordinary game, so the scene is loaded again with the flag set to begin as a
  // stage.
  Scenes::Reload();
  session->Wait(5);
  Time::SetScale(0);
  Serve();
  EXPECT_TRUE(Paddle().HoldsBall()) << "a tap while the stage is frozen";
  Time::SetScale(1);
  Events().BrickBroken(39);
  EXPECT_EQ(Scenes::Find("Score")->Get<StatBox>()->Value().Text(), "39/40");
  EXPECT_EQ(rush.iJuego, 0);
  Events().BrickBroken(1);
  EXPECT_EQ(rush.iJuego, 1);
  // The stage is already won here. Neither another point nor a brick at the bottom may count it
  // again or open the end pop-up.
  Events().BrickBroken(1);
  Events().BrickArrivedDown();
  session->Wait(1);
  EXPECT_EQ(rush.iJuego, 1);
  EXPECT_FALSE(EndPopUp());
  EXPECT_EQ(Prefs().GetInt(kRecordKey), 0);
}

TEST_F(BrickBreakerMatch, UnloadingTheSceneIsNoGameOver) {
  Events().BrickBroken(30);
  Scenes::Reload();
  session->Wait(1);
  EXPECT_EQ(Prefs().GetInt(kRecordKey), 0);
}

TEST_F(BrickBreakerMatch, TheWallEndsTheGameWithItsTwelfthStep) {
  ASSERT_EQ(All<Brick>().size(), 54u);
  ASSERT_TRUE(session->WaitUntil(EndPopUp, 200));
  EXPECT_EQ(InRow(-12).size(), 9u);
  session->Wait(20);
  // The wall starts as six rows of nine. Eleven steps each add a line, the twelfth ends the game
  // without one, and the wait shows that none follows: 54 + 99 = 153.
  EXPECT_EQ(All<Brick>().size(), 54u + 11 * 9);
  EXPECT_EQ(std::ranges::count_if(All<Brick>(), &Brick::IsStar), 1);
}

TEST_F(BrickBreakerMatch, ABrickThatBreaksDuringItsLastStepEndsNothing) {
  // This line is one step above the row that ends the game. Its bricks are hit while that step is
  // still under way, so none is left to arrive.
  Spawner().SpawnLine(-11, Spawner().records._startBrick);
  Events().BringAllBrickDown();
  session->Wait(0.5f);
  for (Brick* brick : InRow(-11)) brick->CheckBallCollision();
  session->Wait(2);
  EXPECT_FALSE(EndPopUp());
}

TEST_F(BrickBreakerMatch, EachHitScoresTheStateBeforeItAndAShieldScoresNothing) {
  // A brick starts in its last state and works down to the first: the first hit scores 20, the
  // second 10, 30 in all.
  const ScriptableBrick record{.States = {{.Score = 10}, {.Score = 20}}};
  Brick& brick = Game().field.Bricks().Child("Brick").Add<Brick>(record);
  brick.CheckBallCollision();
  EXPECT_EQ(Game().CurrentScore(), 20);
  brick.CheckBallCollision();
  EXPECT_EQ(Game().CurrentScore(), 30);

  Catch(PowerUpKind::Shield);
  Events().BringAllBrickDown();
  session->Wait(2);
  ASSERT_EQ(InRow(kShieldRow).size(), 9u);
  Serve();
  // The ball comes down clear of the paddle, so only a shield brick can turn it back up.
  Throw({148, -100}, {0, -1});
  session->Wait(0.4f);
  EXPECT_GT(TheBall().Velocity().y, 0);
  EXPECT_EQ(InRow(kShieldRow).size(), 8u);
  EXPECT_EQ(Game().CurrentScore(), 30);
}

TEST_F(BrickBreakerMatch, TheStarAlwaysDropsAndAMissedDropFreesItsPlace) {
  session->Move(OnTrack(-150));
  const std::vector<Brick*> bricks = All<Brick>();
  const auto found = std::ranges::find_if(bricks, &Brick::IsStar);
  ASSERT_NE(found, bricks.end());
  Brick& star = **found;
  star.object().At(100, -100);
  star.CheckBallCollision();
  EXPECT_EQ(Game().currentPowerBlocks, 0);
  EXPECT_EQ(Game().PowerUpsFalling(), 1);
  session->Wait(4);
  EXPECT_EQ(Game().PowerUpsFalling(), 0);
  EXPECT_FALSE(TheBall().Superball());
}

TEST_F(BrickBreakerMatch, RepeatedPausesAndResumesLeaveTheBallItsVelocity) {
  Serve();
  PowerUp::Drop(PowerUpKind::Shots, {});
  const Vec2 velocity = TheBall().Velocity();
  const Vec2 place = TheBall().object().position;
  // Unpausing a running game must change nothing, and the second Pause must not store the halted
  // ball's velocity over the real one, or the last Unpause would leave it standing.
  Game().Unpause();
  Game().Pause();
  Game().Pause();
  session->Wait(3);
  EXPECT_LT(Distance(TheBall().object().position, place), kUnit);
  EXPECT_EQ(All<PowerUp>().front()->object().position, Vec2());
  Game().Unpause();
  EXPECT_EQ(TheBall().Velocity(), velocity);
  EXPECT_GT(velocity.y, 0);
}

// Neither the wait for the wall's next step nor a step under way goes on in the pause menu.
TEST_F(BrickBreakerMatch, TheWallStandsStillWhileThePauseMenuIsOpen) {
  const auto wall = [] {
    std::vector<Vec2> at;
    for (const Brick* brick : All<Brick>()) at.push_back(brick->object().position);
    return at;
  };
  const std::vector<Vec2> start = wall();
  ASSERT_TRUE(session->TapWhenReady("Pause"));
  // Longer than a whole interval between steps: if the pause counted, the wall would move soon
  // after Resume.
  session->Wait(Game().RespawnTime() + 5);
  ASSERT_TRUE(session->TapWhenReady("Resume"));
  session->Wait(2);
  EXPECT_EQ(wall(), start) << "the pause counted towards the next step";

  Events().BringAllBrickDown();
  session->Wait(0.3f);
  const std::vector<Vec2> stepping = wall();
  ASSERT_NE(stepping, start);
  ASSERT_TRUE(session->TapWhenReady("Pause"));
  session->Wait(3);
  EXPECT_EQ(wall(), stepping);
  ASSERT_TRUE(session->TapWhenReady("Resume"));
  session->Wait(3);
  EXPECT_EQ(InRow(-1).size(), 9u);
}

TEST_F(BrickBreakerMatch, ABallThatWasKnockedLevelAndSlowStillComesDown) {
  Serve();
  // A level ball would go from wall to wall for ever, so the game has to restore both its speed
  // and some slope.
  Throw({0, 0}, {0.1f, 0});
  session->Wait(0.1f);
  EXPECT_GT(TheBall().Velocity().Length(), Game().tuning.BallSpeed() * kUnit / 2);
  EXPECT_TRUE(session->WaitUntil([] { return TheBall().object().position.y < -150; }, 5));
}

TEST_F(BrickBreakerMatch, MultiballSplitsUntilThereAreSix) {
  Serve();
  session->Wait(0.2f);
  // Each catch adds two balls while fewer than six are in play, so 5 still becomes 7, and 7 stays.
  for (const int balls : {3, 5, 7, 7}) {
    Catch(PowerUpKind::Multiball);
    EXPECT_EQ(Game().CurrentBallsInGame(), balls);
  }
}

TEST_F(BrickBreakerMatch, ASuperballCutsThroughTheWallButNotTheCeilingOrThePaddle) {
  Serve();
  Throw({0, 0}, {0, 1});
  Catch(PowerUpKind::SuperBall);
  // Ten seconds of pause would outlast the superball. It is still on after 5.5 seconds of play and
  // gone 0.6 later, so paused time does not count.
  Game().Pause();
  session->Wait(10);
  Game().Unpause();
  session->Wait(5.5f);
  EXPECT_TRUE(TheBall().Superball());
  for (const Brick* brick : All<Brick>()) {
    if (brick->Row() < 5) EXPECT_NE(brick->object().position.x, 0);
  }
  session->Wait(0.6f);
  EXPECT_FALSE(TheBall().Superball());
}

TEST_F(BrickBreakerMatch, ASecondLongBarRestartsItsTimeAndThePaddleStaysInTheField) {
  session->Move(OnTrack(170));
  Catch(PowerUpKind::LongBar);
  session->Wait(4);
  Catch(PowerUpKind::LongBar);
  // By now 8.5 seconds have passed since the first catch but 4.5 since the second. The bar is
  // still long, so the second catch started its time afresh.
  session->Wait(4.5f);
  EXPECT_FLOAT_EQ(Paddle().Width(), 5 * kUnit);
  EXPECT_FLOAT_EQ(Paddle().object().position.x, kFieldSize.x / 2 - 2.5f * kUnit);
  session->Wait(1.5f);
  EXPECT_FLOAT_EQ(Paddle().Width(), 3 * kUnit);

  session->Key(Key::Left, 1);
  session->Wait(0.2f);
  EXPECT_FLOAT_EQ(Paddle().object().position.x, 1.5f * kUnit - kFieldSize.x / 2);
}

TEST_F(BrickBreakerMatch, EightVolleysHitOneBrickAShotAndAreFreed) {
  // Twenty states outlast the eight hits that each brick takes. Two shots a volley at one point
  // each make 16; a shot that hit twice would give more.
  const ScriptableBrick record{.States =
                                   std::vector<ScriptableBrick::BrickStates>(20, {.Score = 1})};
  for (const int column : {-1, 1}) {
    Game().field.Bricks().Child("Brick").At(CellCenter(column, -5)).Add<Brick>(record);
  }
  session->Move(OnTrack(0));
  Catch(PowerUpKind::Shots);
  session->Wait(7);
  EXPECT_EQ(Game().CurrentScore(), 16);
  EXPECT_TRUE(All<Bullet>().empty());
}

TEST_F(BrickBreakerMatch, APaddleThatSlamsTheBallIntoAWallCannotPushItOut) {
  Serve();
  Rng rng(5);
  for (int slam = 0; slam < 100; ++slam) {
    const float side = slam % 2 == 0 ? 1 : -1;
    // The ball starts just inside a wall, level with the paddle or slightly above, and the paddle
    // is then driven at that same wall to squeeze it.
    Throw({side * rng.Range(140.f, 159.f), kPaddleY + rng.Range(0.f, 20.f)}, {side, -1});
    for (int frame = 0; frame < 6; ++frame) {
      session->Move(OnTrack(side * 170));
      ASSERT_LT(std::abs(TheBall().object().position.x), kFieldSize.x / 2) << slam;
    }
  }
}

using BrickBreakerChallenge = ChallengeTest;

TEST_F(BrickBreakerChallenge, IsMetOnceAndOnlyAboveItsTarget) {
  StartWithChallenge(MiniGames::ARKANOID, Reto::etipoReto::arkanoid_points, 300);
  // Exactly 300 is not enough, 301 meets the challenge, and the next point does not count it
  // again.
  for (const auto& [points, completed] : {std::pair{300, 0}, {1, 1}, {1, 1}}) {
    Events().BrickBroken(points);
    EXPECT_EQ(RetosManager::Instance->CompletedToday(), completed);
  }
}

}  // namespace
}  // namespace merivalo::brick_breaker
