/*
 * Draws a die from rectangles and circles and animates a roll whose result the caller has already
 * chosen. Roll starts the Tumble routine, which flips at an even step or hands over to Slow when a
 * slowing pace is set; both finish in Settle. The rolling flag ties them to the tap handler, which
 * ignores taps until Settle or SetFace clears it.
 */
#include "shell/kit/die_view.h"

#include <algorithm>
#include <array>

#include "engine/anim/tween.h"
#include "engine/core/match_hold.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/input/pointer_area.h"
#include "engine/render/painter.h"
#include "shell/audio/audio_manager.h"

namespace merivalo {
namespace {

// This and the next three are fractions of the die's side, so the drawing scales with it: a die
// 100 across has pips of radius 9, set 27 from the middle.
constexpr float kCornerRadius = 0.2f;
constexpr float kPipRadius = 0.09f;
constexpr float kPipSpread = 0.27f;
constexpr float kLip = 0.07f;
constexpr float kTumbleStep = 0.06f;
constexpr float kTumbleDegrees = 24;

// The pips of each face, in steps of kPipSpread from the middle.
constexpr std::array<std::array<Vec2, 6>, 6> kPips{{
    {{{0, 0}}},
    {{{-1, 1}, {1, -1}}},
    {{{-1, 1}, {0, 0}, {1, -1}}},
    {{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}},
    {{{-1, 1}, {1, 1}, {0, 0}, {-1, -1}, {1, -1}}},
    {{{-1, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}}},
}};
constexpr std::array<int, 6> kPipCount{1, 2, 3, 4, 5, 6};

}  // namespace

void DieFace::Draw(Painter& painter) const {
  const Rect rect = object().LocalRect();
  const float side = std::min(rect.Width(), rect.Height());
  const Vec2 middle = (rect.min + rect.max) / 2;
  const Rect square = Rect::Around(middle, {side, side});
  const Vec2 lip{0, side * kLip};
  // A darker lip below, as every slab of the app has.
  painter.FillRect({square.min - lip, square.max - lip}, side * kCornerRadius,
                   Color{body.r * 0.78f, body.g * 0.78f, body.b * 0.78f, body.a});
  painter.FillRect(square, side * kCornerRadius, body);
  // Besides leaving the body blank, this keeps face - 1 within the pip tables.
  if (face < 1 || face > 6) return;
  for (int pip = 0; pip < kPipCount[face - 1]; ++pip) {
    painter.FillCircle(middle + kPips[face - 1][pip] * (side * kPipSpread), side * kPipRadius,
                       pips);
  }
}

void DieView::OnCreate() {
  Object& face = object().Child("Face").Stretch();
  face_ = &face.Add<DieFace>(body_, pips_);
  area_ = &object().GetOrAdd<PointerArea>();
  area_->OnTap.Add(this, [this](const PointerEvent&) {
    if (!rolling_) OnTapped();
  });
}

int DieView::Face() const { return face_->face; }

void DieView::SetFace(int face) {
  // A stopped routine never reaches Settle, so the flag and the tilt are reset here.
  tumble_.Stop();
  rolling_ = false;
  face_->face = face;
  face_->object().rotation = 0;
}

void DieView::Roll(int face, float seconds) {
  // Two routines running at once would both write the face and the rolling flag.
  tumble_.Stop();
  tumble_ = StartRoutine(Tumble(face, seconds));
}

void DieView::SetTappable(bool tappable) { area_->interactable = tappable; }

void DieView::SetColors(Color body, Color pips, float seconds) {
  body_ = body;
  pips_ = pips;
  if (seconds <= 0) {
    face_->body = body;
    face_->pips = pips;
    return;
  }
  tween::To(*face_, face_->body, body, seconds);
  tween::To(*face_, face_->pips, pips, seconds);
}

float DieView::Slowing::Seconds() const {
  float wait = first, total = 0;
  for (int flip = 0; flip < flips; ++flip) {
    total += wait;
    // Slow must grow its waits by the same step, or this length would no longer match the roll.
    // Three flips from 0.05 wait 0.05, 0.0525 and about 0.0553, about 0.158 seconds in all.
    wait *= wait + 1;
  }
  return total;
}

void DieView::ShowTumbling(int also_not) {
  // A barred draw steps on to the next face, and 6 wraps to 1: with 3 shown and 4 barred, a draw
  // of 3 becomes 5. At most two of the six faces are barred, so the loop ends; an also_not of 0
  // bars none.
  int shown = EffectsRandom().Range(1, 7);
  while (shown == face_->face || shown == also_not) shown = shown % 6 + 1;
  face_->face = shown;
  face_->object().rotation = EffectsRandom().Range(-kTumbleDegrees, kTumbleDegrees);
}

void DieView::Settle(int face) {
  face_->face = face;
  face_->object().rotation = 0;
  tween::PunchScale(face_->object(), 0.18f, 0.25f);
  rolling_ = false;
}

Routine DieView::Tumble(int face, float seconds) {
  rolling_ = true;
  // With a pace set, `seconds` is ignored. The pace is passed by value, so changing `slowing`
  // during a roll leaves that roll as it was.
  if (slowing) {
    co_await Slow(face, *slowing);
    co_return;
  }
  int flips = 0;
  for (float left = seconds; left > 0; left -= kTumbleStep) {
    co_await Until([] { return !MatchHeld(); });
    // The max keeps a flips_per_sound of 0 from being a divisor. At 3, the sound plays on flips 0,
    // 3 and 6.
    if (flip_sound && flips++ % std::max(flips_per_sound, 1) == 0) {
      PlaySound(flip_sound);
    }
    ShowTumbling(0);
    co_await Seconds(kTumbleStep);
  }
  Settle(face);
}

// Each wait comes before its change, so the die rests longest just before it lands. A frame that
// ends a wait late takes as much from the next one, so the roll keeps its length.
Routine DieView::Slow(int face, Slowing pace) {
  float wait = pace.first, late = 0;
  for (int flip = 0; flip < pace.flips; ++flip) {
    co_await Until([] { return !MatchHeld(); });
    if (flip_sound && flip % std::max(flips_per_sound, 1) == 0) PlaySound(flip_sound);
    // If a wait of 0.05 ends after 0.06, late is 0.01 and the next wait is 0.0525 - 0.01 = 0.0425.
    // Lateness is taken before the second check for a hold, so time spent in that check is not
    // charged to the next wait.
    const float begun = Time::Now(), due = std::max(0.f, wait - late);
    co_await Seconds(due);
    late = Time::Now() - begun - due;
    co_await Until([] { return !MatchHeld(); });
    wait *= wait + 1;
    // The last change belongs to Settle. With 15 flips, the pass at index 13 keeps the thrown face
    // back and the one at 14 shows nothing itself.
    if (flip + 1 < pace.flips) {
      // The change before the last keeps the thrown face back, so that landing on it shows.
      ShowTumbling(flip + 2 == pace.flips ? face : 0);
    }
  }
  Settle(face);
}

}  // namespace merivalo
