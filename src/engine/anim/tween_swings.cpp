// Shakes and punches: swings around a value's resting place.
#include "engine/anim/tween_state.h"
#include "engine/core/random.h"

namespace merivalo::tween {
namespace {

// A value that swings are displacing. They share it, so that none mistakes another's displacement
// for the resting place.
template <class T>
class Displaced {
 public:
  Displaced(Object& object, T& value) : object_(object), value_(value) {}

  // Compares addresses, not contents. The object is checked first, since a new value may sit where
  // a destroyed object's value was.
  bool Is(const T& value) const { return object_ && &value_ == &value; }

  // The index stays good for as long as this lives, because offsets are never removed; a finished
  // swing just leaves a zero.
  size_t AddSwing() {
    offsets_.emplace_back();
    return offsets_.size() - 1;
  }

  // Nothing is written before the first call, so that call always takes the current value as the
  // resting place.
  void Set(size_t swing, T offset) {
    // Whoever else has written the value has moved its resting place.
    if (value_ != written_) rest_ = value_;
    offsets_[swing] = offset;
    // Rebuilt from rest each time rather than adjusted: resting at 10 with offsets 3 and -1 it
    // shows 12, and exactly 10 once both are zero.
    value_ = rest_;
    for (const T& each : offsets_) value_ += each;
    written_ = value_;
  }

 private:
  Ref<Object> object_;
  T& value_;
  T rest_{};
  std::optional<T> written_;
  std::vector<T> offsets_;
};

template <class T>
class DisplacedValues : public Subsystem {
 public:
  std::shared_ptr<Displaced<T>> For(Object& object, T& value) {
    // With the expired entries gone first, each lock below yields a live pointer.
    std::erase_if(values_, [](const auto& entry) { return entry.expired(); });
    for (const auto& entry : values_) {
      if (auto displaced = entry.lock(); displaced->Is(value)) return displaced;
    }
    auto displaced = std::make_shared<Displaced<T>>(object, value);
    values_.push_back(displaced);
    return displaced;
  }

 private:
  // Weak, because the swings' tweens own the entries through their `apply`.
  std::vector<std::weak_ptr<Displaced<T>>> values_;
};

// Swings out to each offset that `next` gives, less far each time, and back to rest.
template <class T, class Next>
Tween Swing(Object& object, T& value, float seconds, int vibrato, Next next) {
  // One second at a vibrato of 6 gives 5 swings, scaled by 1, 0.8, 0.6, 0.4 and 0.2. The first and
  // last turns stay at rest, which makes 6 legs.
  const int swings = std::max(RoundToEven(seconds * static_cast<float>(vibrato)) - 1, 1);
  std::vector<T> turns(swings + 2);
  for (int i = 0; i < swings; ++i) {
    turns[i + 1] = next() * (static_cast<float>(swings - i) / static_cast<float>(swings));
  }

  const auto displaced = Engine::Get<DisplacedValues<T>>().For(object, value);
  const auto state = Engine::Get<Tweens>().Make(object, seconds);
  // Killing it calls `apply(0)`, which zeroes this swing's offset and leaves the others'.
  state->rewinds_when_killed = true;
  state->shown_on = &object;
  state->apply = [displaced, swing = displaced->AddSwing(), turns, swings](float t) {
    const float along = Clamp01(t) * static_cast<float>(swings + 1);
    // At t = 1 `along` is swings + 1; the cap keeps `leg + 1` inside `turns` and ends on the final
    // rest.
    const int leg = std::min(static_cast<int>(along), swings);
    const float eased = Evaluate(Ease::InOutSine, along - static_cast<float>(leg));
    displaced->Set(swing, Lerp(turns[leg], turns[leg + 1], eased));
  };
  // Linear overall, so that every leg takes equally long; each is eased by itself.
  return Tween(state).Eased(Ease::Linear);
}

template <class T>
Tween Punch(Object& object, T& value, T amount, float seconds, int vibrato) {
  // Hands out the amount and flips it for the next swing. Swing calls this only before it returns,
  // so capturing by reference is enough.
  return Swing(object, value, seconds, vibrato, [&] { return std::exchange(amount, -amount); });
}

}  // namespace

Tween Shake(Object& object, float seconds, float strength, int vibrato, float randomness) {
  float angle = EffectsRandom().Range(0.f, 360.f);
  return Swing(object, object.position, seconds, vibrato, [&] {
    // Half a turn plus the stray; with a randomness of 0 it swings along one line.
    angle += 180 + EffectsRandom().Range(-randomness, randomness);
    return Vec2::FromAngle(angle) * strength;
  });
}

Tween ShakeRotation(Object& object, float seconds, float degrees, int vibrato) {
  return PunchRotation(object, EffectsRandom().Chance(0.5f) ? degrees : -degrees, seconds, vibrato);
}

Tween PunchScale(Object& object, float amount, float seconds, int vibrato) {
  return Punch(object, object.scale, {amount, amount}, seconds, vibrato);
}

Tween PunchRotation(Object& object, float degrees, float seconds, int vibrato) {
  return Punch(object, object.rotation, degrees, seconds, vibrato);
}

Tween PunchPosition(Object& object, Vec2 offset, float seconds, int vibrato) {
  return Punch(object, object.position, offset, seconds, vibrato);
}

}  // namespace merivalo::tween
