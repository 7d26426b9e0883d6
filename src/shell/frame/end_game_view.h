#pragma once

#include "engine/core/object.h"
#include "shell/root/mini_games.h"

namespace merivalo {

class CanvasGroup;
class FlyingParticles;
class GameIcon;
class Label;
class PillCounter;
class ResultEmblem;
class SetText;
class SlabButton;

// Which of the pop-up's seven looks to build. Only a win without a challenge can be `doubled`.
struct EndGameTemplate {
  EndGamePopUpType type = EndGamePopUpType::draw;
  bool challenge = false;
  bool doubled = false;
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
