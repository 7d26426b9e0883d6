#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace merivalo::brick_breaker {

// Colours spread evenly from 0 to 1.
struct ColorRamp {
  std::vector<Color> stops;

  Color Evaluate(float t) const;
};

// A kind of brick.
struct ScriptableBrick {
  enum class BrickType { normal, StartBrick, PowerBrick };

  struct BrickStates {
    // For the normal type; the other two take theirs from the gradient.
    Color color;
    ColorRamp Gradient;
    // Drawn over the coloured block.
    merivalo::Sprite Sprite;
    // For a hit in this state.
    int Score = 0;
    // It neither steps down, nor scores, nor drops power-ups.
    bool Static = false;
    // The lowest difficulty at which a new brick starts in this state.
    int Dificulty = 1;
  };

  BrickType Type = BrickType::normal;
  // From the weakest up: a brick in state k takes k + 1 hits.
  std::vector<BrickStates> States;

  int StartingState(int difficulty) const;
};

// The four kinds of the game.
struct BrickRecords {
  BrickRecords();

  ScriptableBrick _startBrick, _gameBrick, _shieldBrick, _starBrick;
};

}  // namespace merivalo::brick_breaker
