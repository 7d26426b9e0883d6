#include "engine/anim/tween_state.h"

#include <limits>

#include "engine/core/time.h"

namespace merivalo {
namespace {

// Frame times do not add up exactly; a tween this close to its end is there.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

double TweenState::Length() const {
  if (duration == 0) return delay;
  return loops == kForever ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

void TweenState::AddStep(double at, std::shared_ptr<TweenState> step) {
  step->nested = true;
  duration = std::max(duration, at + step->Length());
  steps.insert(std::ranges::upper_bound(steps, at, {}, &Step::at), {at, std::move(step)});
}

void TweenState::Advance(double seconds) { Seek(time_ + seconds); }

void TweenState::Complete() {
  if (std::isfinite(Length())) Seek(Length());
  Kill();
}

void TweenState::Kill() {
  if (rewinds_when_killed) Rewind();
  ended_ = true;
  for (const Step& step : steps) step.tween->Kill();
}

void TweenState::KillAllOf(const Tracked& owner) {
  if (target == &owner) return Kill();
  for (const Step& step : steps) step.tween->KillAllOf(owner);
}

void TweenState::Seek(double time) {
  if (!Live()) return;
  if (time < delay - kTimeTolerance) {
    Rewind();
    time_ = time;
    return;
  }
  const bool at_end = time >= Length() - kTimeTolerance;
  if (at_end && Finished()) return;
  if (!std::exchange(begun_, true)) {
    on_start();
    if (!Live()) return;
  }

  const double played = std::max(time - delay, 0.0);
  const long round = at_end ? std::max(loops - 1, 0) : static_cast<long>(played / duration);
  // A sequence plays out every round that it passes, so that no callback is missed.
  for (; !apply && round_ < round; ++round_) {
    ShowRound(round_, duration);
    if (!Live()) return;
    if (loop != Loop::Yoyo) ShowSteps(-1);
  }
  round_ = round;
  const double round_start = round == 0 ? 0 : static_cast<double>(round) * duration;
  ShowRound(round, at_end ? duration : played - round_start);
  if (!Live()) return;

  time_ = at_end ? Length() : time;
  if (!at_end) return;
  ended_ = !nested;
  on_complete();
}

void TweenState::Rewind() {
  if (!Live() || !std::exchange(begun_, false)) return;
  time_ = 0;
  round_ = 0;
  apply ? apply(0) : ShowSteps(-1);
}

void TweenState::ShowRound(long round, double time) {
  const double fraction = duration > 0 ? time / duration : 1;
  const float progress =
      Evaluate(ease, static_cast<float>(Reversed(round) ? 1 - fraction : fraction));
  if (apply) {
    apply(loop == Loop::Incremental ? static_cast<float>(round) + progress : progress);
  } else if (ease == Ease::Linear || std::isinf(duration)) {
    ShowSteps(Reversed(round) ? duration - time : time);
  } else {
    ShowSteps(std::clamp(progress * duration, 0.0, duration));
  }
}

// Backwards, the steps are undone in reverse order, so that the earliest start value wins.
void TweenState::ShowSteps(double time) {
  const bool forward = time >= std::exchange(steps_time_, time);
  for (size_t i = 0; i < steps.size() && Live(); ++i) {
    const Step step = steps[forward ? i : steps.size() - 1 - i];
    step.tween->Seek(time - step.at);
  }
}

std::shared_ptr<TweenState> Tweens::Make(const Tracked& target, float seconds) {
  const auto& tween = tweens_.emplace_back(std::make_shared<TweenState>());
  tween->target = target;
  tween->duration = std::max(seconds, 0.f);
  return tween;
}

void Tweens::KillAllOf(const Tracked& target) {
  for (const auto& tween : tweens_) tween->KillAllOf(target);
}

// Those that a callback makes wait for the next frame.
double Tweens::SecondsUntilDue() const {
  for (const auto& tween : tweens_) {
    if (tween->nested || tween->paused || !tween->Live()) continue;
    // What it moves is not on the screen, and nothing waits for it: the first frame that shows it
    // again finds it where it would have been.
    const bool unseen = tween->shown_on && !tween->shown_on->Active();
    if (unseen && !tween->on_start && !tween->on_complete) continue;
    if (tween->real_time || Time::Scale() > 0) return 0;
  }
  return Engine::kNeverDue;
}

void Tweens::AfterUpdate() {
  const float game_seconds = Time::Delta();
  for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
    TweenState& tween = *tweens_[i];
    const float seconds = tween.real_time ? Time::RealDelta() : game_seconds;
    if (!tween.nested && !tween.paused && seconds > 0) tween.Advance(seconds);
  }
  std::erase_if(tweens_, [](const auto& tween) {
    if (tween->nested) return true;
    if (!tween->target) tween->Kill();
    return !tween->Live();
  });
}

}  // namespace merivalo
