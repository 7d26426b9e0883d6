/*
 * Runs the physics world through simulated frames: tests place balls, walls and trigger zones
 * under one field, let game time pass, then check positions, velocities or the string of marks
 * left by contacts. Balls carry a body and bounce fully; walls and zones have a collider only.
 * Velocities are in the field's own units, so its scale shows only where a test reads world
 * positions.
 */
#include "engine/core/time.h"
#include "engine/physics/physics_world.h"
#include "support/engine_test.h"

namespace merivalo {
namespace {

// A scaled, off-centre playfield with 40 units to the metre.
class PhysicsTest : public EngineTest {
 protected:
  Collider& Ball(Vec2 at, Vec2 velocity) {
    Object& ball = field.Child("Ball").At(at);
    ball.Add<Body>().velocity = velocity;
    Collider& collider = ball.Add<CircleCollider>(5);
    collider.bounce = 1;
    return collider;
  }
  Collider& Wall(Vec2 at, Vec2 size = {2, 400}) {
    return field.Child("Wall").At(at).Add<BoxCollider>(size);
  }
  Collider& Zone(Vec2 at, Vec2 size = {20, 20}) {
    Collider& zone = Wall(at, size);
    zone.is_trigger = true;
    return zone;
  }
  // Notes a collision as !, and enter and exit as < and >.
  void Listen(Collider& collider) {
    collider.OnCollision.Add(&field, [this](const Collision&) { heard += '!'; });
    collider.OnTriggerEnter.Add(&field, [this](Collider&) { heard += '<'; });
    collider.OnTriggerExit.Add(&field, [this](Collider&) { heard += '>'; });
  }
  static Body& BodyOf(const Collider& collider) { return *collider.object().Get<Body>(); }

  Object& field = Root().Child("Field").At(30, -70).Scaled(0.5f);
  PhysicsWorld& world = field.Add<PhysicsWorld>(40);
  std::string heard;
};

TEST_F(PhysicsTest, ABodyMovesEvenlyInEveryFrameAndOnlyInGameTime) {
  Object& ball = Ball({}, {60, 0}).object();
  Step(3);
  for (int frame = 0; frame < 12; ++frame) {
    // At 60 units a second, each frame of 1/60 s has to show 1 unit, not just the average over
    // many.
    const float before = ball.position.x;
    Step();
    EXPECT_NEAR(ball.position.x - before, 1, 0.001f);
  }
  const Vec2 stopped_at = ball.position;
  Time::SetScale(0);
  Run(1);
  EXPECT_EQ(ball.position, stopped_at);

  Time::SetScale(1);
  ball.At(0, 100);
  Run(1);
  EXPECT_LT(Distance(ball.position, {60, 100}), 2.5f);
}

TEST_F(PhysicsTest, ABallBouncesOffAThinWallAtAnySpeed) {
  // The wall's near face is at 19, so the ball touches it with its centre at 14. At 8 units a
  // second that takes 1.75 s of the 3 s run; at 3500 the ball covers 58 units a frame, enough to
  // skip a wall 2 thick if only end positions were compared.
  for (const float speed : {8.f, 300.f, 3500.f}) {
    field.DestroyChildren();
    Wall({20, 0});
    Collider& ball = Ball({}, {speed, 0});
    int hits = 0;
    ball.OnCollision.Add(&field, [&](const Collision& hit) {
      ++hits;
      EXPECT_EQ(hit.other.object().name, "Wall");
      EXPECT_NEAR(hit.normal.x, -1, 0.001f);
      EXPECT_NEAR(hit.point.x, 19, 0.5f);
      EXPECT_NEAR(hit.speed, speed, 0.01f);
    });
    Run(3);
    EXPECT_EQ(hits, 1) << speed;
    EXPECT_NEAR(BodyOf(ball).velocity.x, -speed, 0.01f);
  }
}

TEST_F(PhysicsTest, ABallKeepsItsSpeedOnTheSeamsOfABrickWall) {
  for (const int side : {-1, 1}) {
    Wall({side * 100, 0});
    for (int i = -5; i <= 5; ++i) Wall({i * 20, side * 30}, {20, 10});
  }
  const Body& body = BodyOf(Ball({}, Vec2::FromAngle(31) * 500));
  Run(60);
  EXPECT_NEAR(body.velocity.Length(), 500, 1);
}

TEST_F(PhysicsTest, AnImpulsePassesFromBodyToBodyAndDampingEndsIt) {
  Body& striker = BodyOf(Ball({}, {}));
  Body& token = BodyOf(Ball({100, 0}, {}));
  striker.mass = token.mass = 2;
  // 4000 over a mass of 2 gives 2000. Equal masses with full bounce then swap velocities, so the
  // striker stops dead.
  striker.AddImpulse({4000, 0});
  Run(0.2f);
  EXPECT_NEAR(striker.velocity.x, 0, 0.1f);
  EXPECT_NEAR(token.velocity.x, 2000, 0.1f);
  token.damping = 3;
  Run(4);
  EXPECT_LT(token.velocity.Length(), 0.1f);
}

TEST_F(PhysicsTest, GravityPullsOnlyDynamicBodiesWhereverTheyHangInTheTree) {
  world.gravity = {0, -100};
  Collider& ball = Ball({}, {});
  ball.object().SetParent(field.Child("Gun").At(50, 0).Rotated(90));
  const Vec2 start = ball.object().WorldPosition();
  BodyOf(ball).type = BodyType::Kinematic;
  Run(1);
  EXPECT_EQ(ball.object().WorldPosition(), start);
  BodyOf(ball).type = BodyType::Dynamic;
  BodyOf(ball).gravity_scale = 2;
  Run(1);
  // A pull of 100, doubled, moves the ball 100 field units in 1 s, which is 50 in the world at
  // scale 0.5, and straight down although the parent is rotated.
  EXPECT_LT(Distance(ball.object().WorldPosition(), start + Vec2{0, -50}), 2);
}

TEST_F(PhysicsTest, ACapsuleCanBeResizedAndHasRoundEnds) {
  auto& paddle = field.Child("Paddle").Add<CapsuleCollider>(Vec2{40, 20});
  const auto drop_at = [this](float x) {
    const Body& body = BodyOf(Ball({x, 40}, {0, -200}));
    Run(0.5f);
    return body.velocity;
  };
  // The flat top spans -10 to 10, so a ball at 20 meets the round end and is thrown sideways,
  // while one at -35 misses the end at -20. Widened to 100, the flat part reaches -40 and sends
  // the ball straight back.
  EXPECT_GT(drop_at(20).x, 100);
  EXPECT_LT(Distance(drop_at(-35), {0, -200}), 0.1f);
  paddle.size.x = 100;
  EXPECT_LT(Distance(drop_at(-35), {0, 200}), 0.1f);
}

TEST_F(PhysicsTest, TriggersMovedByHandReportEnterStayAndExit) {
  Collider& zone = Zone({});
  Collider& shot = Zone({50, 0});
  Listen(zone);
  int stays = 0;
  shot.OnTriggerStay.Add(&field, [&](Collider&) { ++stays; });
  Run(0.1f);
  shot.object().At(15, 0);
  Run(1);
  EXPECT_EQ(heard, "<");
  EXPECT_NEAR(stays, 49, 1);
  shot.object().At(-50, 0);
  Run(0.1f);
  EXPECT_EQ(heard, "<>");
}

TEST_F(PhysicsTest, WhatIsSwitchedOffOrDestroyedLeavesATriggerAtOnce) {
  Collider& zone = Zone({});
  Listen(zone);
  Collider& token = Ball({}, {});
  Run(0.1f);
  // No frame runs between these two calls, so the exit must come from switching off itself; the
  // new enter waits for the next run.
  token.SetEnabled(false);
  token.SetEnabled(true);
  EXPECT_EQ(heard, "<>");
  Run(0.1f);
  token.object().DestroyAtOnce();
  EXPECT_EQ(heard, "<><>");
  EXPECT_TRUE(zone.Overlaps().empty());
}

TEST_F(PhysicsTest, AFastShotHitsOnlyTheFirstThinTriggerOnItsWay) {
  for (const float direction : {1.f, -1.f}) {
    field.DestroyChildren();
    heard.clear();
    // The farther zone is made first and both directions are tried, so neither creation order nor
    // a fixed axis order can stand in for the order of travel.
    Zone({40 * direction, 0}, {2, 50}).OnTriggerEnter.Add(&field, [&](Collider&) { heard += 'x'; });
    Listen(Zone({20 * direction, 0}, {2, 50}));
    Collider& shot = Ball({}, {3500 * direction, 0});
    shot.OnTriggerEnter.Add(&field, [&](Collider&) { shot.object().DestroyAtOnce(); });
    Run(0.1f);
    EXPECT_EQ(heard, "<>");
  }
}

TEST_F(PhysicsTest, ABrickThatBreaksHearsNoSecondBall) {
  Collider& brick = Wall({20, 0});
  Listen(brick);
  // The balls are mirror images and arrive together, so the second contact must be dropped after
  // the first is reported.
  brick.OnCollision.Add(&field, [&](const Collision&) { brick.SetEnabled(false); });
  Ball({0, 20}, {200, 0});
  Ball({0, -20}, {200, 0});
  Run(0.5f);
  EXPECT_EQ(heard, "!");
}

TEST_F(PhysicsTest, LayersChooseWhatMeets) {
  constexpr Collider::Layers kBricks = 2;
  Wall({20, 0}).layer = Zone({40, 0}).layer = kBricks;
  Wall({80, 0});
  Collider& ball = Ball({}, {200, 0});
  // The XOR takes one layer out of the mask. The ball then turns at 74, before the wall at 80,
  // after 0.37 s and ends near -52.
  ball.touches = Collider::kAllLayers ^ kBricks;
  Listen(ball);
  Run(1);
  EXPECT_EQ(heard, "!");
  EXPECT_LT(ball.object().position.x, -40);
}

TEST_F(PhysicsTest, AContactMayDestroyTheWholeField) {
  Wall({20, 0});
  for (const float y : {-20.f, 20.f}) {
    // The zone reaches to 15, so a ball touching the wall with its centre at 14 is still inside.
    // With the field gone, the other contact and both exits stay silent.
    Listen(Zone({0, y}, {30, 20}));
    Ball({0, y}, {200, 0}).OnCollision.Add(&field, [this](const Collision&) {
      heard += '!';
      field.DestroyAtOnce();
    });
  }
  Run(1);
  EXPECT_EQ(heard, "<<!");
}

}  // namespace
}  // namespace merivalo
