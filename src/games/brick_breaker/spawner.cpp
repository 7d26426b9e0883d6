/*
 * Lays the bricks, row by row. The starting wall goes up at once, then a routine repeats one
 * cycle: wait, tell the bricks to step down, fill the top row again. The catch of a shield adds a
 * row near the paddle. Each row passes through SpawnLine, where a star block may take the place of
 * an ordinary brick.
 */
#include "games/brick_breaker/spawner.h"

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "games/brick_breaker/controller.h"

namespace merivalo::brick_breaker {
namespace {

constexpr int kLowestStarRow = -12;
constexpr float kAppearSeconds = 0.25f;
constexpr float kAppearDelayPerColumn = 0.03f;

}  // namespace

void BrickSpawner::OnEnable() {
  Events().CastShield.Add(this, &BrickSpawner::SpawnShieldLine);
  Events().AddGameOver({this, &BrickSpawner::GameOver});
}

void BrickSpawner::Start() {
  StartSpawn();
  // The handle lets GameOver stop the otherwise endless cycle.
  _newSapwnCycle = StartRoutine(NewSpawnCycle());
}

void BrickSpawner::StartSpawn() {
  for (int line = 0; line < Game().tuning.maxHeight; ++line) SpawnLine(line, records._startBrick);
}

Routine BrickSpawner::NewSpawnCycle() {
  const Tuning& tuning = Game().tuning;
  const int top = tuning.maxHeight - 1;
  for (;;) {
    co_await UntilPlaying();
    // The number of balls is read as the wait begins; a change during it counts from the next
    // cycle.
    co_await SecondsOfPlay(Game().RespawnTime());
    co_await UntilPlaying();
    Events().BringAllBrickDown();
    // Gives the old top row time to move off before new bricks are laid in its cells.
    co_await SecondsOfPlay(tuning.GoingDownAnimationTime() + top * kStepDelayPerRow);
    SpawnLine(top, records._gameBrick);
  }
}

void BrickSpawner::SpawnLine(int line, const ScriptableBrick& brickData) {
  for (const int column : Columns(Game().tuning.width)) {
    if (!SpawnStarBlock(column, line)) Lay(column, line, brickData);
  }
}

bool BrickSpawner::SpawnStarBlock(int column, int line) {
  // The shield row, -15, lies below this limit and so never holds a star.
  if (line < kLowestStarRow) return false;
  // A reference, so the increment below changes the controller's own count.
  int& stars = Game().currentPowerBlocks;
  Log("Arkanoid_GameManager.Instance.currentPowerBlocks: {}", stars);
  // No new star while one is still counted; otherwise each cell has a chance of about one in ten.
  if (stars > 0 || Random().Value() > Game().tuning.superBallFrequency) return false;
  Lay(column, line, records._starBrick);
  ++stars;
  return true;
}

void BrickSpawner::SpawnShieldLine() { SpawnLine(kShieldRow, records._shieldBrick); }

// In real time, since crown rush shows the starting wall with the game's clock stopped.
void BrickSpawner::Lay(int column, int line, const ScriptableBrick& brickData) {
  Object& brick = object().Child("Brick").At(CellCenter(column, line));
  brick.Add<Brick>(brickData);
  // Starts at nothing and grows from the middle outwards: column 0 at once, columns 4 and -4 after
  // 0.12 seconds.
  BrickView& view = *brick.Get<BrickView>();
  view.grown = 0;
  tween::To(brick, view.grown, 1, kAppearSeconds)
      .Delay(std::abs(column) * kAppearDelayPerColumn)
      .Eased(Ease::OutBack)
      .RealTime();
}

}  // namespace merivalo::brick_breaker
