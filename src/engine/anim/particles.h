#pragma once

#include <vector>

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace merivalo {

// Each particle draws its own value between the two.
struct Between {
  float min = 0;
  float max = 0;
};

enum class ParticleShape { Dot, Strip, Sparkle };

// Lengths are in the emitter's local units, angles in degrees, times in seconds.
struct ParticleStyle {
  // Each particle takes one at random.
  std::vector<Color> colors{kWhite};
  ParticleShape shape = ParticleShape::Dot;
  // When set, it is drawn in place of the shape.
  Sprite sprite;

  // Emitted at once by Play.
  int burst = 16;
  // Emitted each second after Play, for `duration`; a duration of 0 goes on until Stop.
  float rate = 0;
  float duration = 0;

  Between lifetime{0.4f, 0.7f};
  Between size{5, 9};
  Between speed{60, 160};
  Between direction{0, 360};
  Between spin;
  // Downwards.
  float gravity = 0;
  // How quickly speed is lost, per second.
  float drag = 0;
  // The part of its size that is left at the end of a particle's life.
  float end_scale = 1;
  bool real_time = false;

  // Paper strips that are thrown up and flutter down.
  static ParticleStyle Confetti(std::vector<Color> colors);
  // A ring of twinkles.
  static ParticleStyle Sparks(Color color);
  // Crumbs that fly apart and fall.
  static ParticleStyle Burst(Color color);
};

// Decoration that is born at random points of its object's rectangle and fades away. By default it
// plays each time that it begins to run; it is cleared when it stops running.
class Particles : public Graphic {
 public:
  explicit Particles(ParticleStyle style, bool play_on_enable = true)
      : style(std::move(style)), play_on_enable_(play_on_enable) {}

  // Plays `style` once at a point of `parent`'s local space, in a child that removes itself.
  static Particles& PlayOnce(Object& parent, Vec2 point, ParticleStyle style);

  ParticleStyle style;

  void Play();
  // No more are emitted; those in the air live on.
  void Stop() { emitting_ = false; }
  void Clear();
  void Emit(int count);

  int Count() const { return static_cast<int>(particles_.size()); }
  bool Playing() const { return emitting_ || !particles_.empty(); }

  void Draw(Painter& painter) const override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Color color;
    float size, angle, spin, lifetime, age;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  bool play_on_enable_;
  bool remove_when_done_ = false;
  bool emitting_ = false;
  float elapsed_ = 0;
  // The fraction of a particle that the rate has built up.
  float owed_ = 0;
  std::vector<Particle> particles_;
};

// Pictures that leave its object one by one, at set times, and fly in an arc to a target, as coins
// do to a counter. The times count from when it begins to run, so it replays on reactivation.
class FlyingParticles : public Graphic {
 public:
  FlyingParticles(Sprite sprite, float size, Object& target)
      : sprite(sprite), size(size), target(target) {}

  Sprite sprite;
  float size;
  // Without it, particles land where they started.
  Ref<Object> target;
  float flight_seconds = 0.8f;
  // How far, in local units, an arc swings out.
  float scatter = 70;
  bool real_time = false;

  // Once for each particle.
  Event<> OnArrival;

  // One particle, `at` seconds from the start. The clock stands at 0 while there are no bursts.
  void AddBurst(float at);
  // `count` particles, `interval` apart, the first one now.
  void AddBursts(int count, float interval);
  // Those in the air and those not yet sent. Landed ones count again once it runs anew.
  int StillToLand() const;

  void Draw(Painter& painter) const override;

 private:
  struct Burst {
    float at;
    // The direction in which it sets out.
    Vec2 swing;
    bool landed = false;
  };

  void OnEnable() override;
  void Update() override;

  float elapsed_ = 0;
  std::vector<Burst> bursts_;
};

}  // namespace merivalo
