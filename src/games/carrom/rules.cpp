/*
 * Sets out the carrom board's geometry and keeps the score of a match. The free functions work
 * from their arguments and the board's constants alone. A `Tally` carries state between calls:
 * pocketed pieces are reported during a shot, then `EndShot` settles the turn and clears that
 * shot's flags, while a waiting queen may last into the next shot.
 */
#include "games/carrom/rules.h"

#include <algorithm>
#include <cmath>

namespace merivalo::carrom {

// The inner ring deals three tokens to each side and the outer six, which makes nine each. Inner
// neighbours lie 21 units apart, just over a token's width of 20, so none overlap.
std::vector<StartPlace> StartingLayout() {
  std::vector<StartPlace> places{{TokenColor::Queen, {0, 0}}};
  const float inner = kTokenRadius * 2.1f;
  const float outer = kTokenRadius * 4.2f;
  for (int i = 0; i < 6; ++i) {
    const float angle = Radians(60.f * static_cast<float>(i));
    places.push_back({i % 2 == 0 ? TokenColor::Orange : TokenColor::Blue,
                      Vec2{std::cos(angle), std::sin(angle)} * inner});
  }
  for (int i = 0; i < 12; ++i) {
    const float angle = Radians(30.f * static_cast<float>(i) + 15);
    places.push_back({i % 2 == 0 ? TokenColor::Blue : TokenColor::Orange,
                      Vec2{std::cos(angle), std::sin(angle)} * outer});
  }
  return places;
}

std::vector<Vec2> Pockets() {
  const float corner = kHalf - kPocketRadius - 2;
  return {{-corner, corner}, {corner, corner}, {corner, -corner}, {-corner, -corner}};
}

Vec2 OnBaseline(float x, bool human) {
  return {std::clamp(x, -kBaselineHalf, kBaselineHalf), human ? -kBaseline : kBaseline};
}

Vec2 ShotImpulse(Vec2 striker, Vec2 aim, float strength, float limit) {
  const Vec2 pull = aim - striker;
  const float length = pull.Length() * strength;
  // A zero pull has no direction to normalize, so it gives no impulse.
  if (length <= 0) return {};
  return pull.Normalized() * std::min(length, limit);
}

Pot Tally::Token(int owner, int shooter) {
  // Set before the queen is looked at; a queen foul below clears it again.
  if (owner == shooter) _scored = true;
  if (_scoredQueen != shooter) {
    points_.at(owner) += 1;
    return Pot::kPoint;
  }
  if (owner != shooter) {
    QueenFoul(shooter);
    return Pot::kQueenFoul;
  }
  _scoredQueen = -1;
  _queenCovered = true;
  points_.at(shooter) += 3;
  return Pot::kCover;
}

Pot Tally::Queen(int shooter) {
  if (points_.at(shooter) == 0) {
    QueenFoul(shooter);
    return Pot::kQueenFoul;
  }
  _scored = true;
  _scoredQueen = shooter;
  points_.at(shooter) += 1;
  return Pot::kQueenScored;
}

Pot Tally::Striker(int shooter) {
  points_.at(shooter) -= 1;
  _whiteScored = true;
  return Pot::kStrikerFoul;
}

void Tally::QueenFoul(int shooter) {
  _scoredQueen = -1;
  _scored = false;
  points_.at(shooter) -= 1;
}

Tally::ShotEnd Tally::EndShot(int shooter) {
  // Read before the flags are reset. From 3 points, a pocketed queen makes 4 and earns another
  // shot; a miss then brings it back to 3.
  ShotEnd end{.again = _scored && !_whiteScored};
  if (!end.again && _scoredQueen == shooter) {
    QueenFoul(shooter);
    end.queen_lost = true;
  }
  _scored = _whiteScored = false;
  return end;
}

// This charges the refill points itself, so a second call with the same empty side costs another
// point.
Tally::Completion Tally::Check(int orange, int blue) {
  Completion completion;
  if (_queenCovered) {
    completion.over = orange == 0 || blue == 0;
    return completion;
  }
  completion.refill = {orange == 0, blue == 0};
  for (int side = 0; side < 2; ++side) {
    if (completion.refill.at(side)) points_.at(side) -= 1;
  }
  return completion;
}

}  // namespace merivalo::carrom
