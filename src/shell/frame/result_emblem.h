#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "shell/root/mini_games.h"

namespace merivalo {

// The picture above the pop-up's card: a crown, a sad face or crossing swords.
class ResultEmblem : public Component {
 public:
  explicit ResultEmblem(EndGamePopUpType type) : type_(type) {}

  // Plays the result's sound and starts its endless animation.
  void Animate();
  void StopSwords() { _swordsClashSequence.Kill(); }

 private:
  void OnCreate() override;

  EndGamePopUpType type_;
  std::vector<Object*> _shakes;
  Object* _sweat = nullptr;
  Object* _angry = nullptr;
  Object* _leftSword = nullptr;
  Object* _rightSword = nullptr;
  Tween _swordsClashSequence;
};

}  // namespace merivalo
