#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"

// Components that keep a part of a screen in gentle motion.
namespace merivalo {

class Graphic;

// Spins its object counter-clockwise.
class RotateUI : public Component {
 public:
  explicit RotateUI(float degrees_per_second = 200) : rotationSpeed(degrees_per_second) {}

  float rotationSpeed;

 private:
  void Update() override;
};

// Spins its object about the vertical axis, like a coin on a table.
class RotateUIyAxis : public Component {
 public:
  explicit RotateUIyAxis(float degrees_per_second = 200) : rotationSpeed(degrees_per_second) {}

  float rotationSpeed;

 private:
  void Update() override;

  float angle_ = 0;
};

// Every few seconds, puts a shine on one of its object's children.
class ShinyEffect : public Component {
 public:
  // Makes one shine under `point`. The shine removes itself.
  using ShineTemplate = std::function<void(Object& point)>;

  // A small star that twinkles once.
  static void Twinkle(Object& point);

  explicit ShinyEffect(ShineTemplate shine = Twinkle) : shine_(std::move(shine)) {}

  void PlaceShine();
  void CreateShineDelay();

 private:
  void Start() override;
  void Update() override;

  ShineTemplate shine_;
  std::vector<Object*> shinePointList;
  float startTime = 0;
  float delay = 0;
};

// Slides its object up to a height, over and over: a repeating pattern seems to scroll for ever.
class TiledScroll : public Component {
 public:
  explicit TiledScroll(float target = 48, float seconds = 1.5f) : _target(target), _time(seconds) {}

 private:
  void OnCreate() override;

  float _target;
  float _time;
};

// Wags its object now and then, to catch the eye.
class RotateIcon : public Component {
 public:
  explicit RotateIcon(float degrees = 30, float swing_seconds = 0.25f, float rest_seconds = 1)
      : _rot(degrees), _rotTime(swing_seconds), _interval(rest_seconds) {}

 private:
  void Start() override;

  float _rot;
  float _rotTime;
  float _interval;
};

// Takes a graphic through evenly spaced colours, `speed` times a second.
class NewGameHUEShift : public Component {
 public:
  NewGameHUEShift(Graphic& image, std::vector<Color> gradient, float speed = 1)
      : image_(image), _gradient(std::move(gradient)), _speed(speed) {}

 private:
  void Update() override;

  Graphic& image_;
  std::vector<Color> _gradient;
  float _speed;
  float _time = 0;
};

}  // namespace merivalo
