/*
 * Moves parts of a screen, either by working out a new state from the elapsed time each frame or
 * by starting a looping tween once. ShinyEffect runs on a timer: when the wait is over, PlaceShine
 * makes a shine and draws the next wait.
 */
#include "shell/layout/decorations.h"

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/image.h"

namespace merivalo {
namespace {

constexpr float kMinShineDelay = 2;
constexpr float kMaxShineDelay = 5;
constexpr float kShineSeconds = 0.7f;

}  // namespace

void RotateUI::Update() {
  object().rotation = std::fmod(object().rotation + rotationSpeed * Time::Delta(), 360.f);
}

void RotateUIyAxis::Update() {
  angle_ = std::fmod(angle_ + rotationSpeed * Time::Delta(), 360.f);
  // The width follows the cosine: half at 60 degrees, nothing at 90, mirrored at 180.
  object().scale.x = object().scale.y * std::cos(Radians(angle_));
}

void ShinyEffect::Twinkle(Object& point) {
  Object& shine = point.Child("Shine").Sized(20, 20).Scaled(0);
  shine.Add<Image>("icons/sparkle");
  // Growing and shrinking take 0.35 seconds each, together as long as the turn whose end destroys
  // the star.
  tween::Scale(shine, 1, kShineSeconds / 2).Loops(2, Loop::Yoyo);
  tween::Rotate(shine, 90, kShineSeconds).OnComplete({&shine, &Object::Destroy});
}

void ShinyEffect::Start() {
  // Listed once, so children added later get no shine.
  shinePointList = object().Children();
  CreateShineDelay();
}

void ShinyEffect::Update() {
  if (Time::Now() - startTime >= delay) PlaceShine();
}

void ShinyEffect::PlaceShine() {
  if (!shinePointList.empty()) shine_(*EffectsRandom().Pick(shinePointList));
  CreateShineDelay();
}

void ShinyEffect::CreateShineDelay() {
  startTime = Time::Now();
  delay = EffectsRandom().Range(kMinShineDelay, kMaxShineDelay);
}

void TiledScroll::OnCreate() {
  tween::MoveY(object(), _target, _time).Eased(Ease::Linear).Loops(kForever);
}

void RotateIcon::Start() {
  const Tween wag = tween::Sequence(*this);
  // The last angle, 0, brings the object upright before the rest.
  for (const float angle : {_rot, -_rot, _rot, -_rot, 0.f}) {
    wag.Append(tween::Rotate(object(), angle, _rotTime));
  }
  wag.AppendInterval(_interval).Loops(kForever).Delay(_interval / 2);
}

void NewGameHUEShift::Update() {
  _time += Time::Delta() * _speed;
  // The last colour jumps to the first without a blend; a smooth cycle needs a gradient that ends
  // on its first colour.
  if (_time > 1) _time = 0;
  if (_gradient.empty()) return;
  const std::size_t last = _gradient.size() - 1;
  // With three colours and _time at 0.75, place is 1.5: halfway between the second and the third.
  const float place = Clamp01(_time) * static_cast<float>(last);
  const auto from = static_cast<std::size_t>(place);
  image_.color =
      Lerp(_gradient[from], _gradient[std::min(from + 1, last)], place - std::floor(place));
}

}  // namespace merivalo
