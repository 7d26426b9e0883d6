/*
 * Paints bubbles, the honeycomb and the dead line, and moves the bubbles that have left the board.
 * The honeycomb view reads the board anew at each draw and stores only the times at which bubbles
 * began to grow. Falling bubbles live apart from the board: they are copied in by Add, moved by
 * Update and forgotten when their time is up.
 */
#include "games/bubble_shooter/views.h"

#include <array>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/painter.h"
#include "shell/kit/theme.h"

namespace merivalo::bubble_shooter {
namespace {

constexpr float kGrowSeconds = 0.25f;
constexpr float kMarkShare = 0.62f;

constexpr float kShiverSeconds = 0.5f;
// Four fifths of the honeycomb's own shake before a new row.
constexpr float kShiverStrength = 4;
// Counted from Add, the shiver included, so 2.5 seconds remain for the fall. That is long enough
// to drop thousands of dp, far past a field 560 high.
constexpr float kFallSeconds = 3;
constexpr float kGravity = 1800;
constexpr float kThrowSide = 160;
constexpr float kThrowUpLeast = 160;
// Against this gravity a bubble thrown up at 260 rises 260 * 260 / 3600, or about 19 dp, before it
// falls.
constexpr float kThrowUpMost = 260;

// Indexed by the value of BubbleColors, so the order must follow that enum.
constexpr std::array<const char*, kColorCount> kSprites{
    "bubble_shooter/bubble_blue", "bubble_shooter/bubble_yellow", "bubble_shooter/bubble_purple",
    "bubble_shooter/bubble_red",  "bubble_shooter/bubble_green",  "bubble_shooter/bubble_white"};

}  // namespace

Sprite BubbleSprite(BubbleColors color) { return kSprites[static_cast<int>(color)]; }

void DrawBubble(Painter& painter, Vec2 center, Bubble bubble, float scale) {
  // A bubble whose growth has not begun has scale 0 and is skipped, its mark included.
  if (scale <= 0) return;
  const float size = kDiameter * scale;
  painter.DrawSprite(BubbleSprite(bubble.color), Rect::Around(center, {size, size}));
  if (bubble.special == Special::None) return;
  const float mark = size * kMarkShare;
  painter.DrawSprite(
      bubble.special == Special::Star ? "bubble_shooter/star" : "bubble_shooter/bomb",
      Rect::Around(center, {mark, mark}));
}

Vec2 HoneycombView::PlaceOf(int spot) const {
  // Center counts in diameters with y up: a cell at y = -0.866 in the resting honeycomb lies at
  // 263 - 29.4 = 233.6.
  return board_->Center(spot) * kDiameter + Vec2{0, kTopY + offset};
}

void HoneycombView::GrowIn(int spot, float delay) {
  // Cells not told to grow get a start so long ago that Draw shows them at full size.
  if (static_cast<int>(grown_from_.size()) <= spot) grown_from_.resize(spot + 1, -1e9f);
  // With a delay of 0.1 the bubble stays hidden for 0.1 seconds and is half grown at 0.225.
  grown_from_[spot] = Time::Now() + delay;
}

void HoneycombView::Draw(Painter& painter) const {
  const float now = Time::Now();
  const float bottom = -kFieldSize.y / 2 - kDiameter;
  for (int id = 0; id < board_->SpotCount(); ++id) {
    const auto& bubble = board_->Spot(id).bubble;
    if (!bubble) continue;
    const Vec2 place = PlaceOf(id);
    // Rows that lie more than a whole diameter under the field's lower edge are not painted.
    if (place.y < bottom) continue;
    float scale = 1;
    if (id < static_cast<int>(grown_from_.size())) {
      scale = std::clamp((now - grown_from_[id]) / kGrowSeconds, 0.f, 1.f);
    }
    DrawBubble(painter, place, *bubble, scale);
  }
}

void FallingBubbles::Add(Vec2 from, Bubble bubble) {
  Rng& rng = EffectsRandom();
  falling_.push_back(
      {.home = from,
       .position = from,
       .velocity = {rng.Range(-0.5f, 0.5f) * kThrowSide, rng.Range(kThrowUpLeast, kThrowUpMost)},
       .bubble = bubble});
}

void FallingBubbles::Update() {
  const float delta = Time::Delta();
  Rng& rng = EffectsRandom();
  for (Falling& each : falling_) {
    each.age += delta;
    if (each.age < kShiverSeconds) {
      const float strength = kShiverStrength * (1 - each.age / kShiverSeconds);
      // Shakes around home, not around the last position, so the bubble does not wander. Halfway
      // through the shiver the strength is down to 2 dp.
      each.position = each.home + Vec2{rng.Range(-1.f, 1.f), rng.Range(-1.f, 1.f)} * strength;
      continue;
    }
    each.velocity.y -= kGravity * delta;
    each.position += each.velocity * delta;
  }
  // Done after the loop, since erasing inside it would upset the iteration.
  std::erase_if(falling_, [](const Falling& each) { return each.age > kFallSeconds; });
}

void FallingBubbles::Draw(Painter& painter) const {
  for (const Falling& each : falling_) {
    // This is a scale, not an opacity: once it falls, the bubble shrinks to 28.9 dp.
    const float fade = each.age < kShiverSeconds ? 1 : 0.85f;
    DrawBubble(painter, each.position, each.bubble, fade);
  }
}

void DeadLine::Draw(Painter& painter) const {
  const Rect rect = object().LocalRect();
  constexpr float kDash = 10, kGap = 7, kThickness = 3;
  for (float x = rect.min.x; x < rect.max.x; x += kDash + kGap) {
    const float end = std::min(x + kDash, rect.max.x);
    painter.FillRect({{x, -kThickness / 2}, {end, kThickness / 2}}, kThickness / 2,
                     theme::kCoral.WithAlpha(0.75f));
  }
}

}  // namespace merivalo::bubble_shooter
