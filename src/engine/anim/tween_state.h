#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/engine.h"

namespace merivalo {

// The timeline behind a Tween: a delay, then rounds that either drive `apply` or play `steps`.
// Callbacks may kill it or destroy its target, so it checks Live() after each one.
struct TweenState {
  struct Step {
    double at;
    std::shared_ptr<TweenState> tween;
  };

  Ref<const Tracked> target;
  // Set when it only changes how this object looks.
  Ref<const Object> shown_on;
  std::function<void(float)> apply;
  // In the order of their times.
  std::vector<Step> steps;
  double last_appended_at = 0;

  double delay = 0;
  // Of one round.
  double duration = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  Loop loop = Loop::Restart;
  bool real_time = false;
  bool paused = false;
  bool rewinds_when_killed = false;
  // A sequence drives it.
  bool nested = false;
  Action on_start, on_complete;

  bool Live() const { return !ended_ && target; }
  bool Finished() const { return begun_ && time_ >= Length(); }
  // With the delay and all rounds; infinite if it loops for ever.
  double Length() const;

  void AddStep(double at, std::shared_ptr<TweenState> step);
  void Advance(double seconds);
  void Complete();
  void Kill();
  void KillAllOf(const Tracked& owner);

 private:
  // Callbacks run only on the way forward.
  void Seek(double time);
  void Rewind();
  void ShowRound(long round, double time);
  void ShowSteps(double time);
  bool Reversed(long round) const { return loop == Loop::Yoyo && round % 2 == 1; }

  bool begun_ = false;
  bool ended_ = false;
  double time_ = 0;
  long round_ = 0;
  double steps_time_ = 0;
};

// Owns the tweens that are in no sequence, and advances them in the order of their making.
class Tweens : public Subsystem {
 public:
  std::shared_ptr<TweenState> Make(const Tracked& target, float seconds);
  void KillAllOf(const Tracked& target);

  void AfterUpdate() override;
  double SecondsUntilDue() const override;

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace merivalo
