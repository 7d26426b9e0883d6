#pragma once

#include "engine/anim/tween.h"
#include "shell/root/mini_games.h"

namespace merivalo {

class FlyingParticles;
class GameIcon;
class Label;
class PillCounter;
class SetText;
class SlabButton;

// Which of the pop-up's seven looks to build. Only a win without a challenge can be `doubled`.
struct EndGameTemplate {
  EndGamePopUpType type = EndGamePopUpType::draw;
  bool challenge = false;
  bool doubled = false;
};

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

// The objects of the end-of-game pop-up, built below `root`.
struct EndGameView {
  EndGameView(Object& root, EndGameTemplate look);

  // Makes the card as tall as the rows that are active.
  void Fit() const;

  CanvasGroup* _group;
  Object* _window;
  Object* rows;
  ResultEmblem* emblem;
  // Each of the two stands on a plate, its parent.
  Label* _score;
  Label* _hiScore;
  Object* _newHiScore;
  Label* _reward;
  PillCounter* _crowns;

  Object* challenge_row;
  GameIcon* _imageReto;
  SetText* _textReto;
  Label* _rewardReto;

  FlyingParticles* _particles;
  FlyingParticles* _particlesReto;
  Object* _particlesStart;
  Object* confetti;

  SlabButton* double_button;
  // The row for AddHomeAndReplay.
  Object* ways;
};

// Fills `row` with the two ways on from a result: the buttons "Home" and "PlayAgain".
void AddHomeAndReplay(Object& row, Action home, Action replay);

}  // namespace merivalo
