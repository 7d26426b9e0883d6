/*
 * Draws the moving art of the waiting screens anew in every frame, from the real-time clock and
 * fixed numbers. The drawing methods store nothing between frames, so a picture depends only on
 * the moment, the object and the few public values set from outside. The emblem paints in layers:
 * halo first, then the pieces, then the crown on top.
 */
#include "shell/startup/waiting_art.h"

#include <array>

#include "engine/anim/ease.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/painter.h"

namespace merivalo {
namespace {

const std::array<Sprite, 8> kPieces{"pieces/die",  "pieces/cross", "pieces/card",   "pieces/block",
                                    "pieces/pawn", "pieces/ring",  "pieces/domino", "pieces/disc"};
const Sprite kCrown = "kit/crown";
const Sprite kRays = "kit/soft_rays";
const Sprite kGlow = "kit/glow";

// Swings between -1 and 1, once in `period` seconds; `phase` is in whole swings.
float Swing(float period, float phase = 0) {
  return std::sin(2 * kPi * (Time::RealNow() / period + phase));
}

Rect Square(Vec2 center, float side) { return Rect::Around(center, {side, side}); }

}  // namespace

void FloatingPieces::Draw(Painter& painter) const {
  constexpr int kCount = 14;
  constexpr float kAlpha = 0.11f;
  // A piece is out of sight when it wraps round.
  const Rect room = object().LocalRect().Inset(Insets::Sides(0, -40));
  // The same draws in every frame give each piece its lasting character.
  Rng character(7);
  for (int i = 0; i < kCount; ++i) {
    const float lane = (static_cast<float>(i) + 0.5f) / kCount;
    // As 5 and 14 share no factor, the 14 pieces get 14 different starting heights, and neighbours
    // lie far apart: pieces 2 and 3 start at 10/14 and 1/14.
    const float start = static_cast<float>(i * 5 % kCount) / kCount;
    const float side = character.Range(28.f, 46.f);
    // Larger pieces rise faster, from 12.6 units a second at side 28 to 20.7 at side 46. Dividing
    // by the height turns that into a share of the room.
    const float rise = std::fmod(start + Time::RealNow() * side * 0.45f / room.Height(), 1.f);
    // Both draws must happen for each piece and in this order, or the following pieces change
    // their character.
    const float phase = character.Value();
    painter.DrawSprite(kPieces[i % kPieces.size()],
                       Square(room.At({lane, rise}) + Vec2{8 * Swing(7, phase), 0}, side),
                       {.tint = kWhite.WithAlpha(kAlpha), .rotation = 28 * Swing(9, phase)});
  }
}

void Halo::Draw(Painter& painter) const {
  constexpr float kDegreesPerSecond = -12;
  painter.DrawSprite(
      kRays, Square({}, 296),
      {.tint = light.WithAlpha(0.7f), .rotation = kDegreesPerSecond * Time::RealNow()});
  painter.DrawSprite(kGlow, Square({}, 240), {.tint = light.WithAlpha(0.4f)});
}

void Emblem::Draw(Painter& painter) const {
  constexpr float kOrbit = 100;
  constexpr float kDegreesPerSecond = 16;
  constexpr float kFall = 460;
  Halo::Draw(painter);

  const auto count = static_cast<float>(kPieces.size());
  float turn = 0;
  for (const Sprite& piece : kPieces) {
    // A piece grows over two ninths of the range of `pieces`. The first goes from 0 to 2/9, and
    // the last, with turn 7, from 7/9 to exactly 1.
    const float grown = Evaluate(Ease::OutBack, Clamp01((pieces * (count + 1) - turn) / 2));
    const float angle = 90 - 360 * turn / count - kDegreesPerSecond * Time::RealNow();
    if (grown > 0) {
      painter.DrawSprite(piece, Square(Vec2::FromAngle(angle) * kOrbit, 46 * grown),
                         {.rotation = 14 * Swing(2.6f, turn * 3 / count)});
    }
    ++turn;
  }

  // At crown 0 it hangs 460 above its place; at 1 only the gentle sway of 4 is left.
  const float height = kFall * (1 - Evaluate(Ease::OutBounce, crown)) + 4 * Swing(2.2f);
  painter.DrawSprite(kCrown, Square({0, 4 + height}, 116), {.rotation = 3 * Swing(3.1f)});
}

void HoppingDots::Draw(Painter& painter) const {
  constexpr std::array kColors{theme::kCoral, theme::kGold, theme::kGreen, theme::kSky};
  constexpr float kSpacing = 24;
  // Four dots get the places -1.5, -0.5, 0.5 and 1.5, which centres the row on the pivot.
  float place = -(static_cast<float>(kColors.size()) - 1) / 2;
  for (const Color dot : kColors) {
    // Each dot lags its left neighbour by 0.14 * 0.9 = 0.126 s. Cutting off the negative half
    // keeps a dot on the ground for half of the time.
    const float hop = std::max(0.f, Swing(0.9f, -0.14f * place));
    painter.FillCircle({place * kSpacing, 14 * hop}, 7, dot);
    ++place;
  }
}

}  // namespace merivalo
