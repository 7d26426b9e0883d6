#pragma once

#include "engine/core/object.h"
#include "shell/root/so_game.h"

namespace merivalo {

class CanvasGroup;
class GameIcon;
class Label;
class SetText;
class Slab;

// One row of the crown road: a threshold, and the game or the end of advertisements that it buys.
// Its parent has exactly one child before the rows.
class CrownGoal : public Component {
 public:
  static constexpr float kHeight = 72;
  // From the row's left edge to the middle of its threshold, where the road runs.
  static constexpr float kRoadX = 44;
  static constexpr float kCelebrateSeconds = 0.25f;

  void Initialize(const SO_Game& game);
  void InitializeNoAds();

  bool Reached(int crowns) const { return crowns >= threshold_; }
  bool IsGame() const { return _game != nullptr; }
  // It is reached, and has not been celebrated yet.
  bool Unlocks(int crowns) const;
  // Shows it as reached, if it is. With `update` it celebrates, and the first time announces it.
  void FillInfo(int crowns, bool update);

 private:
  void OnCreate() override;

  void SetGoal(int threshold, std::string name);
  void Announce();
  std::string AchievedKey() const;

  const SO_Game* _game = nullptr;
  int threshold_ = 0;
  int _goalIndex = 0;

  Slab* marker_ = nullptr;
  Label* _goalText = nullptr;
  Slab* card_ = nullptr;
  SetText* _nameText = nullptr;
  SetText* missing_ = nullptr;
  GameIcon* _gameImage = nullptr;
  CanvasGroup* _grayEffects = nullptr;
  Object* lock_ = nullptr;
  Object* _achievedIcon = nullptr;
};

}  // namespace merivalo
