#include "games/carrom/rules.h"

#include <algorithm>
#include <cmath>

namespace merivalo::carrom {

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
  if (length <= 0) return {};
  return pull.Normalized() * std::min(length, limit);
}

}  // namespace merivalo::carrom
