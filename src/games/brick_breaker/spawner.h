#pragma once

#include "games/brick_breaker/brick.h"

namespace merivalo::brick_breaker {

// Builds the wall among its object's children, and keeps it coming down.
class BrickSpawner : public Piece {
 public:
  void SpawnLine(int line, const ScriptableBrick& brickData);

  const BrickRecords records;

 private:
  void OnEnable() override;
  void Start() override;

  void StartSpawn();
  Routine NewSpawnCycle();
  bool SpawnStarBlock(int column, int line);
  void SpawnShieldLine();
  void Lay(int column, int line, const ScriptableBrick& brickData);
  void GameOver() { _newSapwnCycle.Stop(); }

  RoutineHandle _newSapwnCycle;
};

}  // namespace merivalo::brick_breaker
