#pragma once

#include <vector>

#include "engine/core/math.h"

namespace merivalo::carrom {

// The owner of a token: 0 the human's orange ones, 1 the computer's blue ones.
enum class TokenColor { Orange = 0, Blue = 1, Queen = 2, Striker = 3 };

// The board in its own units: 336 across, the origin in the middle, y up.
inline constexpr float kHalf = 168;
inline constexpr float kTokenRadius = 10;
inline constexpr float kStrikerRadius = 13;
inline constexpr float kPocketRadius = 20;
inline constexpr float kBaseline = 124;
inline constexpr float kBaselineHalf = 84;
inline constexpr int kTokensEach = 9;

// Where the tokens start: the queen in the middle, the others in two rings about her.
struct StartPlace {
  TokenColor color;
  Vec2 at;
};
std::vector<StartPlace> StartingLayout();

// The four pockets' middles.
std::vector<Vec2> Pockets();

// The striker's place on a baseline for a pointer at `x`.
Vec2 OnBaseline(float x, bool human);

// The impulse of a shot: from the release point through the striker, in proportion to the pull,
// but never so strong that a body could leave the board.
Vec2 ShotImpulse(Vec2 striker, Vec2 aim, float strength, float limit);

}  // namespace merivalo::carrom
