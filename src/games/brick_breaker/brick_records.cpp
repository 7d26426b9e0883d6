/*
 * Describes the kinds of brick as data: their states, colours, scores and the difficulty at which
 * each state comes in. A new brick asks StartingState where to begin and counts down from there.
 * Gradient kinds get their tint through ColorRamp.
 */
#include "games/brick_breaker/brick_records.h"

#include "shell/kit/theme.h"

namespace merivalo::brick_breaker {

Color ColorRamp::Evaluate(float t) const {
  // Needs at least one stop, as the size is unsigned. With seven stops, 0.25 gives place 1.5,
  // halfway between stops 1 and 2; at 1 the min keeps the index in range.
  const size_t last = stops.size() - 1;
  const float place = Clamp01(t) * last;
  const auto below = static_cast<size_t>(place);
  return Lerp(stops[below], stops[std::min(below + 1, last)], place - below);
}

int ScriptableBrick::StartingState(int difficulty) const {
  // Goes down from the strongest state. A game brick starts in state 1 at difficulty 1 or 2, state
  // 2 at 3 or 4, and state 3 from 5 on.
  int state = static_cast<int>(States.size()) - 1;
  while (state > 0 && States[state].Dificulty > difficulty) --state;
  return state;
}

BrickRecords::BrickRecords() {
  using namespace theme;
  using enum ScriptableBrick::BrickType;
  constexpr Color kPink = Color::Hex(0xFF7AC8), kTeal = Color::Hex(0x2AD4C8),
                  kSteel = Color::Hex(0x9AA6CC), kIce = Color::Hex(0x7FE3FF, 0.6f);

  _startBrick = {StartBrick,
                 {{.Gradient = {{kViolet, kSky, kGreen, kGold, kOrange, kCoral, kPink}},
                   .Sprite = "brick_breaker/face_1",
                   .Score = 2}}};
  _gameBrick = {normal,
                {{.color = kTeal, .Sprite = "brick_breaker/face_1", .Score = 4},
                 {.color = kPink, .Sprite = "brick_breaker/face_2", .Score = 4},
                 {.color = kOrange, .Sprite = "brick_breaker/face_3", .Score = 5, .Dificulty = 3},
                 {.color = kSteel, .Sprite = "brick_breaker/face_4", .Score = 5, .Dificulty = 5}}};
  _shieldBrick = {normal, {{.color = kIce, .Sprite = "brick_breaker/face_shield", .Static = true}}};
  _starBrick = {PowerBrick,
                {{.Gradient = {{kCoral, kOrange, kPink, kViolet, kCoral}},
                  .Sprite = "brick_breaker/face_star",
                  .Score = 5}}};
}

}  // namespace merivalo::brick_breaker
