/*
 * Builds tweens and edits them through weak handles. The engine's Tweens makes the state, and the
 * setters reach it through Changed, so a call on a tween that has ended is harmless and a chain of
 * calls still works. A sequence is a tween whose state holds steps at set times; last_appended_at
 * marks where the latest appended item began, which is where Join places its step. The functions
 * in the inner namespace express moves, scales, fades and tints in these terms.
 */
#include "engine/anim/tween.h"

#include "engine/anim/tween_state.h"
#include "engine/render/graphic.h"
#include "engine/ui/canvas_group.h"

namespace merivalo {
namespace {

// Applies a change only while the tween is live. The locked pointer keeps the state in existence
// until the change returns, and the same handle comes back either way.
template <class Change>
Tween Changed(const std::weak_ptr<TweenState>& handle, Change change) {
  if (const auto state = handle.lock(); state && state->Live()) change(*state);
  return Tween(handle);
}

// The step has no motion of its own: the action runs as its completion, under the sequence's
// target.
void AddCallback(TweenState& sequence, double at, Action action) {
  auto step = std::make_shared<TweenState>();
  step->target = sequence.target;
  step->on_complete = std::move(action);
  sequence.AddStep(at, std::move(step));
}

// `start` is called when the tween begins, and gives the function to call from then on.
template <class Start>
Tween Deferred(const Tracked& target, float seconds, Start start) {
  // `apply` stays empty until the first progress call, which fills it from `start`; the lambda is
  // mutable so that it can keep the function between calls.
  return tween::Progress(target, seconds,
                         [start, apply = std::function<void(float)>()](float t) mutable {
                           if (!apply) apply = start();
                           apply(t);
                         });
}

}  // namespace

Tween Tween::Eased(Ease ease) const {
  return Changed(state_, [&](TweenState& state) { state.ease = ease; });
}

Tween Tween::Delay(float seconds) const {
  return Changed(state_, [&](TweenState& state) { state.delay = std::max(seconds, 0.f); });
}

Tween Tween::Loops(int count, Loop kind) const {
  return Changed(state_, [&](TweenState& state) {
    // A count of -1 loops forever, 0 becomes 1, and 3 stays 3.
    state.loops = count < 0 ? kForever : std::max(count, 1);
    state.loop = kind;
  });
}

Tween Tween::Drives(const Object& object) const {
  return Changed(state_, [&](TweenState& state) { state.shown_on = &object; });
}

Tween Tween::RealTime(bool real) const {
  return Changed(state_, [&](TweenState& state) { state.real_time = real; });
}

Tween Tween::OnStart(Action action) const {
  return Changed(state_, [&](TweenState& state) { state.on_start = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
  return Changed(state_, [&](TweenState& state) { state.on_complete = std::move(action); });
}

Tween Tween::Append(const Tween& next) const {
  return Changed(state_, [&](TweenState& state) {
    // The mark must move before Join reads it, so that the new step begins at the duration reached
    // so far. Tweens joined later then start together with this one.
    state.last_appended_at = state.duration;
    Join(next);
  });
}

Tween Tween::Join(const Tween& next) const {
  return Changed(state_, [&](TweenState& state) {
    // An empty or expired handle adds no step, which lets a clip append a tween that was never
    // made.
    if (auto step = next.state_.lock()) state.AddStep(state.last_appended_at, std::move(step));
  });
}

// The mark stays where it is, so a later Join still lines up with the last appended item, not with
// this one.
Tween Tween::Insert(float at, const Tween& next) const {
  return Changed(state_, [&](TweenState& state) {
    if (auto step = next.state_.lock()) state.AddStep(std::max(at, 0.f), std::move(step));
  });
}

Tween Tween::AppendInterval(float seconds) const {
  return Changed(state_, [&](TweenState& state) {
    // The mark goes to the start of the pause. With a duration of 0.5, an interval of 0.2 puts the
    // mark at 0.5 and the duration at 0.7, so Join starts its step at 0.5 and Append at 0.7.
    state.last_appended_at = state.duration;
    state.duration += std::max(seconds, 0.f);
  });
}

Tween Tween::AppendCallback(Action action) const {
  return Changed(state_, [&](TweenState& state) {
    state.last_appended_at = state.duration;
    AddCallback(state, state.duration, std::move(action));
  });
}

Tween Tween::InsertCallback(float at, Action action) const {
  return Changed(
      state_, [&](TweenState& state) { AddCallback(state, std::max(at, 0.f), std::move(action)); });
}

bool Tween::Active() const {
  const auto state = state_.lock();
  return state && state->Live() && !state->Finished();
}

void Tween::Pause() const {
  Changed(state_, [](TweenState& state) { state.paused = true; });
}

void Tween::Play() const {
  Changed(state_, [](TweenState& state) { state.paused = false; });
}

void Tween::Kill() const {
  Changed(state_, [](TweenState& state) { state.Kill(); });
}

void Tween::Complete() const {
  Changed(state_, [](TweenState& state) { state.Complete(); });
}

Wait Tween::AsWait() const {
  // The wait holds a copy of the weak handle, so it does not keep the tween alive. It ends alike
  // on completion and on a kill; the waiting code cannot tell them apart.
  return Until([tween = *this] { return !tween.Active(); });
}

namespace tween {

Tween Progress(const Tracked& target, float seconds, std::function<void(float)> apply) {
  const auto state = Engine::Get<Tweens>().Make(target, seconds);
  state->apply = std::move(apply);
  return Tween(state);
}

Tween Sequence(const Tracked& target) {
  // Linear easing keeps the sequence's own clock even, so that steps begin at their set times
  // while each follows its own ease. The duration starts at 0 and grows as items are added.
  return Tween(Engine::Get<Tweens>().Make(target, 0)).Eased(Ease::Linear);
}

void KillAll(const Tracked& target) { Engine::Get<Tweens>().KillAllOf(target); }

Tween Move(Object& object, Vec2 to, float seconds) {
  return To(object, object.position, to, seconds).Drives(object);
}

Tween MoveX(Object& object, float to, float seconds) {
  return To(object, object.position.x, to, seconds).Drives(object);
}

Tween MoveY(Object& object, float to, float seconds) {
  return To(object, object.position.y, to, seconds).Drives(object);
}

// The starting position is read when the tween begins, so two moves by 10 in one sequence end 20
// away. Each update writes the position from that start, overriding other changes made meanwhile.
Tween MoveBy(Object& object, Vec2 offset, float seconds) {
  return Deferred(object, seconds, [&object, offset] {
    return
        [&object, offset, from = object.position](float t) { object.position = from + offset * t; };
  });
}

Tween Resize(Object& object, Vec2 to, float seconds) {
  return To(object, object.size, to, seconds).Drives(object);
}

Tween MoveInWorld(Object& object, Vec2 to, float seconds) {
  // With no jumps and no height the lift is 0, which leaves a straight path.
  return Jump(object, to, 0, 0, seconds);
}

Tween Jump(Object& object, Vec2 to, float height, int jumps, float seconds) {
  const Tween jump = Deferred(object, seconds, [=, &object] {
    return [=, &object, from = object.WorldPosition()](float t) {
      // Each jump runs through 0 to 1 once. With 2 jumps of height 50, a progress of 0.25 gives an
      // arc of 0.5 and a lift of 50, and a progress of 0.5 is back on the line. The clamp matters
      // for eases that overshoot.
      const float arc = std::fmod(Clamp01(t) * static_cast<float>(jumps), 1.f);
      const Vec2 lift{0, 4 * height * arc * (1 - arc)};
      // The end is set exactly, free of rounding in the interpolation.
      object.SetWorldPosition(t == 1 ? to : Lerp(from, to, t) + lift);
    };
  });
  // Linear progress gives the jumps equal lengths; a plain move keeps the ease it was made with.
  return jumps > 0 ? jump.Eased(Ease::Linear) : jump;
}

Tween Scale(Object& object, float to, float seconds) { return Scale(object, {to, to}, seconds); }
Tween Scale(Object& object, Vec2 to, float seconds) {
  return To(object, object.scale, to, seconds).Drives(object);
}

Tween PopIn(Object& object, float seconds) {
  // Scaled(0) runs while the tween is being built, before any delay passes. OutBack carries the
  // progress to about 1.1 before it settles at 1.
  return Scale(object.Scaled(0), 1, seconds).Eased(Ease::OutBack);
}

Tween PopOut(Object& object, float seconds) {
  // InBack first takes the progress down to about -0.1, the mirror image of PopIn.
  return Scale(object, 0, seconds).Eased(Ease::InBack);
}

Tween Rotate(Object& object, float to_degrees, float seconds) {
  return To(object, object.rotation, to_degrees, seconds).Drives(object);
}

Tween Fade(CanvasGroup& group, float to, float seconds) {
  return To(group, group.alpha, to, seconds).Drives(group.object());
}

Tween Fade(Graphic& graphic, float to, float seconds) {
  // Only the alpha is animated, so the other channels can change meanwhile; Tint takes the whole
  // colour, alpha included.
  return To(graphic, graphic.color.a, to, seconds).Drives(graphic.object());
}

Tween Tint(Graphic& graphic, Color to, float seconds) {
  return To(graphic, graphic.color, to, seconds).Drives(graphic.object());
}

}  // namespace tween
}  // namespace merivalo
