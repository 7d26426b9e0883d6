#pragma once

#include <functional>
#include <memory>

#include "engine/anim/ease.h"
#include "engine/core/object.h"

namespace merivalo {

class CanvasGroup;
class Graphic;
struct TweenState;

// Incremental goes on from where the last round ended; a sequence treats it as Restart.
enum class Loop { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

// A handle on an animation of a value, or on a sequence of them. A tween starts by itself with the
// next advance and reads its start value then. It outlives its target's deactivation and ends
// quietly, without callbacks, with its target. A handle on an ended tween, or a default one, does
// nothing.
//
//   tween::Scale(window, 1, 0.25f).Eased(Ease::OutBack).OnComplete({this, &Panel::Unlock});
//   co_await tween::Fade(group, 0, 0.5f);
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  // OutQuad unless set.
  Tween Eased(Ease ease) const;
  Tween Delay(float seconds) const;
  Tween Loops(int count, Loop kind = Loop::Restart) const;
  // It ignores the time scale. In a sequence, the sequence decides.
  Tween RealTime(bool real = true) const;
  // Names the object whose looks it drives: while that object is inactive, no frame has to show
  // the tween, which goes on all the same.
  Tween Drives(const Object& object) const;
  Tween OnStart(Action action) const;
  Tween OnComplete(Action action) const;

  // For sequences: after everything so far, together with the last one appended, or at a time.
  Tween Append(const Tween& next) const;
  Tween Join(const Tween& next) const;
  Tween Insert(float at, const Tween& next) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Action action) const;
  Tween InsertCallback(float at, Action action) const;

  // Neither ended nor killed.
  bool Active() const;
  void Pause() const;
  void Play() const;
  // Ends it where it stands, without callbacks.
  void Kill() const;
  // Jumps to the end, with callbacks. One that loops for ever is killed.
  void Complete() const;
  Wait AsWait() const;

 private:
  std::weak_ptr<TweenState> state_;
};

namespace tween {

// Calls `apply` with the eased progress, 0 to 1. The base of all the others.
Tween Progress(const Tracked& target, float seconds, std::function<void(float)> apply);

// Animates `value`, which must live as long as `target`.
template <class T>
Tween To(const Tracked& target, T& value, std::type_identity_t<T> to, float seconds) {
  return Progress(target, seconds, [&value, to, from = std::optional<T>()](float t) mutable {
    if (!from) from = value;
    value = t == 1 ? to : Lerp(*from, to, t);
  });
}

// Object::position, and Object::size.
Tween Move(Object& object, Vec2 to, float seconds);
Tween MoveX(Object& object, float to, float seconds);
Tween MoveY(Object& object, float to, float seconds);
Tween MoveBy(Object& object, Vec2 offset, float seconds);
Tween Resize(Object& object, Vec2 to, float seconds);
// To a world position; Jump goes there in `jumps` arcs of `height` dp.
Tween MoveInWorld(Object& object, Vec2 to, float seconds);
Tween Jump(Object& object, Vec2 to, float height, int jumps, float seconds);

Tween Scale(Object& object, float to, float seconds);
Tween Scale(Object& object, Vec2 to, float seconds);
// From nothing, at once, to its full size with a little overshoot; and from any size to nothing.
Tween PopIn(Object& object, float seconds);
Tween PopOut(Object& object, float seconds);
Tween Rotate(Object& object, float to_degrees, float seconds);
Tween Fade(CanvasGroup& group, float to, float seconds);
Tween Fade(Graphic& graphic, float to, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);

// These fade out and end where they began, also when they overlap or are killed. `vibrato` is
// swings a second; `randomness` is how many degrees a swing may stray from straight back.
Tween Shake(Object& object, float seconds, float strength, int vibrato = 10, float randomness = 90);
Tween ShakeRotation(Object& object, float seconds, float degrees, int vibrato = 10);
Tween PunchScale(Object& object, float amount, float seconds, int vibrato = 6);
Tween PunchRotation(Object& object, float degrees, float seconds, int vibrato = 6);
Tween PunchPosition(Object& object, Vec2 offset, float seconds, int vibrato = 6);

// An empty sequence that ends with `target`. Its own ease is linear.
Tween Sequence(const Tracked& target);

// Kills every tween of `target`.
void KillAll(const Tracked& target);

}  // namespace tween
}  // namespace merivalo
