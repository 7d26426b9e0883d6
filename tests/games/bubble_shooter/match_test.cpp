/*
 * Plays the real bubble scene through a session of pointer, key and time input, then reads the
 * outcome from the gun, the board and the log. The fixture starts the game and waits until the gun
 * can shoot, so its tests begin in a running match. Where the board must reach a certain shape,
 * helpers land bubbles straight through the game instead of shooting them. The first-play and
 * challenge tests start their sessions in their own way, since they depend on saved data or on a
 * set challenge.
 */
#include <set>

#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "games/bubble_shooter/controller.h"
#include "games/bubble_shooter/gun.h"
#include "games/bubble_shooter/views.h"
#include "games/bubble_shooter/zones.h"
#include "shell/frame/ads.h"
#include "shell/frame/pause_menu.h"
#include "support/challenge_test.h"

namespace merivalo::bubble_shooter {
namespace {

// Tolerance in seconds when the times of two rows are compared.
constexpr float kSlack = 0.05f;

BubblePuzzleGun& Gun() { return *Scenes::FindComponent<BubblePuzzleGun>(); }
// Takes a point in the gun object's local space and gives the world point that the session's
// pointer calls expect.
Vec2 OnField(Vec2 point) { return Gun().object().ToWorld()(point); }

// A colour that none of the cell's neighbours has.
BubbleColors Lonely(int spot) {
  const Honeycomb& board = Game().Board();
  std::set<BubbleColors> near;
  for (const int next : board.Spot(spot).ady) {
    if (next != kNoSpot && board.Spot(next).bubble) near.insert(board.Spot(next).bubble->color);
  }
  // Counts up to the first colour missing among the neighbours: with 0, 1 and 3 around the cell,
  // the result is 2.
  int color = 0;
  while (near.contains(static_cast<BubbleColors>(color))) ++color;
  return static_cast<BubbleColors>(color);
}

// Lays bubbles, each in the free cell nearest to the gun and of a colour that none of its
// neighbours has, so that nothing pops, until `done`.
void StackDown(const std::function<bool()>& done) {
  const Honeycomb& board = Game().Board();
  // The cap of 40 ends the loop even if neither the condition nor the end of the game comes.
  for (int bubble = 0; bubble < 40 && !done() && !Game().GameEnded(); ++bubble) {
    // The board measures in bubble diameters from the ceiling, so the gun's place is shifted by
    // the ceiling and then scaled. This is worked out anew for each bubble, because the last one
    // may have changed which cell is nearest.
    const auto spot = board.NearestQualifying((kGunPlace - Vec2{0, Game().CeilingY()}) / kDiameter);
    ASSERT_TRUE(spot);
    Game().Land(*spot, Game().PlaceOf(*spot), {Lonely(*spot)});
  }
}
void StackDown() {
  StackDown([] { return false; });
}

// The first cell below a bubble of the lowest row, and that bubble's colour.
std::pair<int, BubbleColors> BelowTheLowest() {
  // Walks the lowest row from the left and takes the first bubble whose lower right cell exists
  // and may hold a bubble. When there is none the cell is kNoSpot and the blue means nothing, so
  // callers must test the cell first.
  const Honeycomb& board = Game().Board();
  const int row = board.LowestFilledRow();
  for (int column = 0; column < board.RowWidth(row); ++column) {
    const auto& bubble = board.Spot(board.SpotAt(row, column)).bubble;
    if (!bubble) continue;
    const int below = board.Spot(board.SpotAt(row, column)).ady[kLowerRight];
    if (below != kNoSpot && board.Qualifies(below)) return {below, bubble->color};
  }
  return {kNoSpot, BubbleColors::blue};
}

class BubbleShooterMatch : public AppTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartGame("BubblePuzzle"));
    // The scene is loaded before the gun is ready; a shot made earlier would be lost and the test
    // would fail for the wrong reason.
    ASSERT_TRUE(session->WaitUntil([] { return Gun().CanShoot(); }));
  }

  // Holds at `point` of the field for a moment, then lets go at `release`.
  void Shoot(Vec2 point, std::optional<Vec2> release = {}) {
    // Without a release point the pointer is let go where it was pressed, which makes a plain
    // aimed shot.
    session->Drag(OnField(point), OnField(release.value_or(point)), 0.1f);
    session->Step(2);
  }

  static float WhenRowsReach(Session& session, int rows) {
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(session.WaitUntil([rows] { return Game().Board().RowsAdded() >= rows; }, 30));
    return Time::Now();
  }
};

TEST_F(BubbleShooterMatch, TheRowsComeATenthSoonerEachTimeAndAPauseHoldsTheirTime) {
  const float first = WhenRowsReach(*session, 1);
  // The interval read after a row is the wait for the next one. It shrinks by a tenth, 9 to 8.1,
  // and each row comes half a second later than the bare interval.
  EXPECT_FLOAT_EQ(Game().StepInterval(), 9);
  const float second = WhenRowsReach(*session, 2);
  EXPECT_NEAR(second - first, 9 + 0.5f, kSlack);
  EXPECT_FLOAT_EQ(Game().StepInterval(), 8.1f);

  // The menu holds the match from the tap on Pause until it has closed.
  session->Wait(2);
  ASSERT_TRUE(session->Tap("Pause"));
  const float paused = Time::Now();
  // The pause alone outlasts the 8.1 s interval, so a row timer that kept running would bring the
  // third row too early and fail the sum below.
  session->Wait(8.5f);
  EXPECT_TRUE(session->Tap("Resume"));
  ASSERT_TRUE(session->WaitUntil([] { return !PauseMenu::MatchPaused(); }));
  const float resumed = Time::Now();
  const float third = WhenRowsReach(*session, 3);
  EXPECT_NEAR(third - second, 8.1f + 0.5f + (resumed - paused), 0.1f);
  // Each added row switches the top row between wide and narrow, so after three it is narrow.
  EXPECT_EQ(Game().Board().RowWidth(0), kNarrow);
}

TEST_F(BubbleShooterMatch, TheGunAimsWithinSixtyDegreesAndShootsOnlyAboveItself) {
  const Vec2 above = kGunPlace + Vec2{0, 120};
  // The press is well above the gun but the release is just 5 above it: the release point decides,
  // and the bubble stays in the gun.
  Shoot(above, kGunPlace + Vec2{0, 5});
  EXPECT_FALSE(Gun().Flying()) << "a release below the gun";
  EXPECT_TRUE(Gun().Active());

  // This point lies about 77 degrees from straight up, so the angle is held at the limit. Aiming
  // to the right gives a negative angle.
  session->Press(OnField(kGunPlace + Vec2{170, 40}));
  session->Step(2);
  EXPECT_FLOAT_EQ(Gun().Angle(), -BubblePuzzleGun::kMaxAngle);
  session->Release();
  session->Step(2);
  EXPECT_TRUE(Gun().Flying());
  EXPECT_FALSE(Gun().Active());

  // The next shot is ready half a second later.
  Shoot(above);
  // Two waits bracket the half second: not ready after 0.3 s, ready within the next 0.3 s.
  session->Wait(0.3f);
  EXPECT_FALSE(Gun().CanShoot());
  ASSERT_TRUE(session->WaitUntil([] { return Gun().CanShoot(); }, 0.3f));
}

TEST_F(BubbleShooterMatch, ThePointerTurnsTheGunOnlyFromALittleAboveIt) {
  session->Press(OnField(kGunPlace + Vec2{0, 120}));
  session->Step(2);
  ASSERT_TRUE(Gun().Aiming());
  // Below the margin the gun keeps its last angle, here 0, although the pointer is far to the
  // side.
  session->Move(OnField(kGunPlace + Vec2{150, BubblePuzzleGun::kTurnMargin / 2}));
  session->Step(2);
  EXPECT_FLOAT_EQ(Gun().Angle(), 0) << "level with the gun";
  // Twice the margin is high enough to turn the gun but still too low to shoot, so the release
  // further down leaves the bubble in place.
  session->Move(OnField(kGunPlace + Vec2{150, BubblePuzzleGun::kTurnMargin * 2}));
  session->Step(2);
  EXPECT_FLOAT_EQ(Gun().Angle(), -BubblePuzzleGun::kMaxAngle);
  session->Release();
  session->Step(2);
  EXPECT_FALSE(Gun().Flying()) << "let go below the aiming line";

  const PlayZone& zone = *Scenes::FindComponent<PlayZone>();
  // The zone follows the bare pointer: nothing is pressed here and no step is needed between the
  // move and the check.
  session->Move(OnField(kGunPlace + Vec2{0, 200}));
  EXPECT_TRUE(zone.Inzone());
  session->Move(OnField({0, -kFieldSize.y}));
  EXPECT_FALSE(zone.Inzone());
}

TEST_F(BubbleShooterMatch, EveryShotIsNotedAsItEntersAndLeavesTheTrigger) {
  const BubbleTrigger& trigger = *Scenes::FindComponent<BubbleTrigger>();
  Shoot(kGunPlace + Vec2{0, 200});
  ASSERT_TRUE(session->WaitUntil([&trigger] { return trigger.Ocupated(); }, 1));
  EXPECT_EQ(trigger.Slot(), 1);
  EXPECT_EQ(log.Count("TriggerTrigger"), 1);
  ASSERT_TRUE(session->WaitUntil([] { return !Gun().Flying(); }, 2));
  EXPECT_FALSE(trigger.Ocupated());
  // The slot must be emptied along with the flag when the bubble leaves.
  EXPECT_FALSE(trigger.Slot());
  EXPECT_EQ(log.Count("TriggerExit"), 1);
}

TEST_F(BubbleShooterMatch, TheScenesOwnControlsNoteAnEmptyTopRowAndLose) {
  Game().CheckCompleted();
  EXPECT_EQ(log.Count("Deberiamos spawnear otra fila"), 0) << "the top row is full";
  Game().Lose();
  ASSERT_TRUE(session->WaitUntil(EndPopUp, 2));
  EXPECT_TRUE(Game().GameEnded());
}

TEST_F(BubbleShooterMatch, TheSwapWorksOnceForEachBubbleAndOnlyWhileBothAreInTheGun) {
  // Copies, since the swap and the shots below change what the gun holds.
  const Bubble active = *Gun().Active(), next = *Gun().Next();
  ASSERT_TRUE(session->Tap("Swap"));
  session->Step(2);
  EXPECT_FALSE(Gun().Flying()) << "the button shot";
  EXPECT_EQ(Gun().Active()->color, next.color);
  EXPECT_EQ(Gun().Next()->color, active.color);
  // A second swap of the same pair is refused, so the colours must stay as the first one left
  // them.
  EXPECT_FALSE(session->Tap("Swap"));
  EXPECT_EQ(Gun().Active()->color, next.color);

  // After a shot: the shot bubble flies on in its colour, and what comes up is the one in waiting.
  Shoot(kGunPlace + Vec2{0, 200});
  ASSERT_TRUE(session->WaitUntil([] { return Gun().CanShoot() && Gun().CanSwap(); }));
  const Bubble waiting = *Gun().Next();
  Shoot(kGunPlace + Vec2{0, 200});
  ASSERT_FALSE(Gun().Active());
  // While the shot bubble is away neither the button nor the Down key may change which bubble
  // comes up next.
  EXPECT_FALSE(session->Tap("Swap"));
  session->Key(Key::Down);
  ASSERT_TRUE(session->WaitUntil([] { return Gun().Active().has_value(); }, 0.6f));
  EXPECT_EQ(Gun().Active()->color, waiting.color);
  EXPECT_EQ(Gun().Active()->special, waiting.special);
}

int Bubbles() {
  int count = 0;
  for (int id = 0; id < Game().Board().SpotCount(); ++id) {
    count += Game().Board().Spot(id).bubble.has_value();
  }
  return count;
}

TEST_F(BubbleShooterMatch, AShotWhoseCellWasTakenSticksInTheNearestFreeOne) {
  const Honeycomb& board = Game().Board();
  const int taken = board.SpotAt(1, 4);
  const Bubble before = *board.Spot(taken).bubble;
  // Asked before the landing, while the board is still as Land will find it. The colour has no
  // match beside that cell, so nothing pops and the count grows by exactly one.
  const std::optional<int> nearest = board.NearestQualifying(board.Center(taken));
  ASSERT_TRUE(nearest);
  const BubbleColors color = Lonely(*nearest);
  const int count = Bubbles();
  Game().Land(taken, Game().PlaceOf(taken), {color});
  EXPECT_EQ(board.Spot(taken).bubble->color, before.color);
  EXPECT_EQ(board.Spot(*nearest).bubble->color, color);
  EXPECT_EQ(Bubbles(), count + 1);
}

TEST_F(BubbleShooterMatch, ABubbleInTheDeadZoneEndsItAndNothingResumesAfterwards) {
  // With no condition of its own the stacking goes on until the game has ended.
  StackDown();
  ASSERT_TRUE(session->WaitUntil(EndPopUp, 2));
  EXPECT_GE(Game().Board().LowestFilledRow(), kDeadRow);
  const int rows = Game().Board().RowsAdded();
  // Far longer than the row waits measured above, so a timer still running would add rows.
  session->Wait(25);
  EXPECT_FALSE(Game().GameActive());
  EXPECT_EQ(Game().Board().RowsAdded(), rows);
}

TEST_F(BubbleShooterMatch, TheCleanTakesTheLowestRowsForAWatchedAdvertisement) {
  // With an advertisement ready, the missing Clean button can be put down to the board, which has
  // not reached the warning rows.
  ASSERT_TRUE(session->WaitUntil(ads::RewardedReady));
  EXPECT_FALSE(session->CanTap("Clean"));
  // Down to the warning rows, but not to the dead zone.
  StackDown([] { return Game().Board().LowestFilledRow() >= kWarningRow; });
  const int score = Game().Score();
  const int lowest = Game().Board().LowestFilledRow();
  session->Step(20);
  ASSERT_TRUE(session->Tap("Clean"));
  ASSERT_TRUE(session->WatchAd());
  EXPECT_FALSE(Gun().Flying()) << "the button shot";
  // The rows above the lowest are filled, so taking four of them moves the lowest filled row up by
  // four.
  EXPECT_EQ(Game().Board().LowestFilledRow(), lowest - 4);
  EXPECT_EQ(Game().Score(), score);
  // It goes ten seconds after the latest warning.
  session->Wait(11);
  EXPECT_FALSE(session->CanTap("Clean"));
}

TEST(BubbleShooterFirstPlay, BothBubblesOfTheGunAreBlueBehindTheTutorial) {
  // An empty data folder makes this a first play. It is declared before the session, so it is
  // destroyed after it.
  TempFolder data;
  SessionOptions options;
  options.engine.data_dir = data.Path();
  Session session(options);
  ASSERT_TRUE(session.Open("BubblePuzzle"));
  ASSERT_TRUE(session.WaitUntil([] { return Gun().Next().has_value(); }));
  EXPECT_EQ(Gun().Active()->color, BubbleColors::blue);
  EXPECT_EQ(Gun().Next()->color, BubbleColors::blue);
  EXPECT_FALSE(Game().GameActive());
  LogCapture log;
  // The top row is still empty behind the tutorial, so the note is logged. The capture starts just
  // before the call and counts nothing earlier.
  Game().CheckCompleted();
  EXPECT_EQ(log.Count("Deberiamos spawnear otra fila"), 1);
}

using BubbleShooterChallenge = ChallengeTest;

TEST_F(BubbleShooterChallenge, PointsCountOnlyWhenTheGameEndsAndMustBeatTheTarget) {
  for (const bool pop : {false, true}) {
    // The target is 0 and must be beaten: without a pop the score stays 0 and the challenge is not
    // met.
    StartWithChallenge(MiniGames::BUBBLEPUZZLE, Reto::etipoReto::bubblePuzzle_points, 0);
    if (pop) {
      const auto [below, color] = BelowTheLowest();
      ASSERT_NE(below, kNoSpot);
      // Two bubbles of the lowest bubble's colour are laid in a line below it, which makes the
      // three that a pop needs.
      Game().Land(below, Game().PlaceOf(below), {color});
      const int next = Game().Board().Spot(below).ady[kLowerRight];
      Game().Land(next, Game().PlaceOf(next), {color});
      ASSERT_GT(Game().Score(), 0);
      EXPECT_EQ(RetosManager::Instance->CompletedToday(), 0) << "before the end";
    }
    StackDown();
    ASSERT_TRUE(session->WaitUntil(EndPopUp, 2));
    EXPECT_EQ(RetosManager::Instance->CompletedToday(), pop ? 1 : 0) << Game().Score();
  }
}

}  // namespace
}  // namespace merivalo::bubble_shooter
