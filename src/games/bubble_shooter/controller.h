#pragma once

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "games/bubble_shooter/rules.h"

namespace merivalo {
class AidButton;
class StatBox;
}  // namespace merivalo

namespace merivalo::bubble_shooter {

class FallingBubbles;
class HoneycombView;

inline constexpr char kRecordKey[] = "BubblePuzzleRecord";

// The rows of the starting board; a bubble fixed in row kDeadRow ends the game, and one in
// kWarningRow offers the clean.
inline constexpr int kStartRows = 14;
inline constexpr int kDeadRow = 12;
inline constexpr int kWarningRow = 9;

// The numbers that shape a game, in seconds.
struct Tuning {
  float firstStepInterval = 10;
  float shortestStepInterval = 4;
  float shakeSeconds = 0.5f;
  float descentSeconds = 0.05f;
  // How long the clean's button stays after the latest warning: twice this.
  float rewardedHalfSeconds = 5;
};

// Runs a game: the honeycomb, its descent and new rows, the clean, the start, the pause and the
// hand-off to the shell.
class BubblePuzzleManager : public Component {
 public:
  static inline Ref<BubblePuzzleManager> Instance;

  struct Parts {
    HoneycombView& honeycomb;
    FallingBubbles& falling;
    Object& effects;
    StatBox& score;
    StatBox& best;
    AidButton& clean;
  };
  explicit BubblePuzzleManager(Parts parts) : parts_(parts), board_(kStartRows) {}

  Tuning tuning;

  // Play runs: started, neither paused nor over.
  bool GameActive() const { return _gameActive; }
  bool GameEnded() const { return _gameEnded; }
  const Honeycomb& Board() const { return board_; }
  int Score() const { return board_.Score(); }
  float StepInterval() const { return _topStepTime; }
  // The ceiling and the cells, in the field's dp.
  float CeilingY() const;
  Vec2 PlaceOf(int spot) const;
  // A colour for a new bubble of the gun.
  BubbleColors GetValidColor() { return board_.ValidColor(Random()); }

  // A shot bubble stops at `place`; it sticks in `spot` when that still takes it, else in the
  // nearest cell that does. Without one it falls away.
  void Land(std::optional<int> spot, Vec2 place, Bubble bubble);

  // The clean's button.
  void UseRewarded();
  // Ends the game as the dead zone does.
  void Lose() { Endgame(); }
  // Notes in the log when the top row has emptied.
  void CheckCompleted() const;

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;

  void LateStart();
  void Pause() { _gameActive = false; }
  void Resume();
  Routine TopDown();
  void NewLine();
  void ShowRewardedButton();
  Routine HideRewarded();
  void CleanBubbles();
  void Fall(const std::vector<Popped>& bubbles);
  void ShowPoints(int points, Vec2 at);
  // After the honeycomb changed: the warning and the dead zone.
  void Watch();
  void Endgame();

  Parts parts_;
  Honeycomb board_;
  float _topStepTime = 0;
  int lowest_row_ = -1;
  bool _gameActive = false;
  bool _gameEnded = false;
  bool started_ = false;
  bool _refreshedRewarded = false;
  int warnings_ = 0;
};

inline BubblePuzzleManager& Game() { return *BubblePuzzleManager::Instance; }

}  // namespace merivalo::bubble_shooter
