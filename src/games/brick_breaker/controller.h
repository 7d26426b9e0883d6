#pragma once

#include "games/brick_breaker/field.h"
#include "games/brick_breaker/rules.h"
#include "shell/rush/crown_rush_manager.h"

namespace merivalo::brick_breaker {

inline constexpr char kRecordKey[] = "Record_Arkanoid";

// Runs a game: the score, the counts that set its pace, pausing, and the hand-off to the shell.
class Arkanoid_GameManager : public Component, public ICrownRushGame {
 public:
  static inline Ref<Arkanoid_GameManager> Instance;

  explicit Arkanoid_GameManager(Field& field) : field(field) {}

  Field& field;
  Tuning tuning;
  // The star blocks in the wall.
  int currentPowerBlocks = 0;

  // The tutorial has closed and the game is not paused. It keeps its value at the end.
  bool GameState() const { return _gameState; }
  bool ModoCrownRush() const { return modoCrownRush; }
  int CurrentScore() const { return score_; }
  int CurrentDificulty() const { return tuning.Dificulty(score_); }
  float RespawnTime() const { return tuning.RespawnTime(currentBallsInGame); }

  // The ball on the paddle counts too.
  int CurrentBallsInGame() const { return currentBallsInGame; }
  void AddBall() { ++currentBallsInGame; }
  void RemoveBall();

  int PowerUpsFalling() const { return _currentPowerUpsFalling; }
  void AddPowerUpFalling() { ++_currentPowerUpsFalling; }
  void RemovePowerUpFalling() { --_currentPowerUpsFalling; }

  void Pause();
  void Unpause();

  // The sparks of a catch, at a point of the field.
  void CrearParticulaPowerUp(Vec2 vPos, Color color) const;

 private:
  void OnCreate() override;
  void Start() override;

  void AddScore(int scoreToAdd);
  void CheckRetos();
  void GameOver();

  int score_ = 0;
  int currentBallsInGame = 0;
  int _currentPowerUpsFalling = 0;
  bool modoCrownRush = false;
  bool _challengeCompleted = false;
  bool _gameState = false;
  bool _gameOver = false;
};

inline Arkanoid_GameManager& Game() { return *Arkanoid_GameManager::Instance; }

// Waits for play to begin or go on.
Wait UntilPlaying();
// Waits for `seconds` of play: a pause does not count.
Routine SecondsOfPlay(float seconds);

}  // namespace merivalo::brick_breaker
