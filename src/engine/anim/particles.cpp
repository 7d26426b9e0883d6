/*
 * Simulates and draws two kinds of decoration. Particles emits short-lived shapes or sprites,
 * moves them in Update and drops them when their age reaches their lifetime; Play, Emit and the
 * rate all feed the same vector. FlyingParticles keeps a list of departure times instead and
 * derives each position from one shared clock at drawing time, so its Update only advances that
 * clock and reports arrivals. Random values come from the effects generator, and both kinds take
 * their time step from StepSeconds.
 */
#include "engine/anim/particles.h"

#include "engine/anim/curve.h"
#include "engine/anim/ease.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/painter.h"

namespace merivalo {
namespace {

// The last part of its life, in which a particle fades.
constexpr float kFadingPart = 0.35f;
// After a stall, particles go on from where they were.
constexpr float kLongestStep = 0.1f;

float Pick(Between range) { return EffectsRandom().Range(range.min, range.max); }

// In real time a stall of 2 seconds advances the particles by only 0.1; the other clock's delta is
// used as it comes.
float StepSeconds(bool real_time) {
  return real_time ? std::min(Time::RealDelta(), kLongestStep) : Time::Delta();
}

void FillDiamond(Painter& painter, Vec2 center, Vec2 length, Vec2 width, Color color) {
  const Vec2 corners[] = {center + length, center + width, center - length, center - width};
  painter.FillConvex(corners, color);
}

void DrawShape(Painter& painter, ParticleShape shape, Vec2 center, float size, float angle,
               Color color) {
  // Half the size along the angle, with `across` the same length at a right angle to it, so a
  // shape spans `size` from end to end.
  const Vec2 along = Vec2::FromAngle(angle) * size / 2;
  const Vec2 across{-along.y, along.x};
  switch (shape) {
    case ParticleShape::Dot:
      return painter.FillCircle(center, size / 2, color);
    // The factor runs from 0.2 to 0.6, so a strip of size 10 is between 2 and 6 wide. The 1.7
    // keeps the tumbling out of step with the turning.
    case ParticleShape::Strip: {
      // It narrows and widens as it turns, like paper that tumbles.
      const Vec2 width = across * (0.2f + 0.4f * std::abs(std::cos(Radians(angle * 1.7f))));
      const Vec2 corners[] = {center - along - width, center + along - width,
                              center + along + width, center - along + width};
      return painter.FillConvex(corners, color);
    }
    case ParticleShape::Sparkle:
      FillDiamond(painter, center, along, across * 0.3f, color);
      // The minus sign makes the corners of this second diamond run the same way round as those of
      // the first.
      return FillDiamond(painter, center, across, along * -0.3f, color);
  }
}

}  // namespace

// Drag balances gravity at about 380 / 2.4, or 158 units a second, so strips that live long enough
// drift down near that speed however hard they were thrown.
ParticleStyle ParticleStyle::Confetti(std::vector<Color> colors) {
  return {.colors = std::move(colors),
          .shape = ParticleShape::Strip,
          .burst = 60,
          .lifetime = {1.8f, 2.8f},
          .size = {8, 12},
          .speed = {180, 620},
          .direction = {45, 135},
          .spin = {-420, 420},
          .gravity = 380,
          .drag = 2.4f};
}

// Without gravity, a drag of 4 stops even the fastest spark within 220 / 4 = 55 units of its
// start.
ParticleStyle ParticleStyle::Sparks(Color color) {
  return {.colors = {color, color.Lighter(0.6f)},
          .shape = ParticleShape::Sparkle,
          .burst = 12,
          .size = {10, 18},
          .speed = {120, 220},
          .spin = {-160, 160},
          .drag = 4,
          .end_scale = 0.3f};
}

ParticleStyle ParticleStyle::Burst(Color color) {
  return {.colors = {color, color.Lighter(0.3f), color.Darker(0.15f)},
          .burst = 14,
          .speed = {70, 190},
          .gravity = 420,
          .drag = 1.5f,
          .end_scale = 0.4f};
}

// The returned reference is good only while the child lives: it is destroyed once its particles
// are gone, or as soon as it stops running.
Particles& Particles::PlayOnce(Object& parent, Vec2 point, ParticleStyle style) {
  Object& holder = parent.Child("Particles");
  holder.SetLocalPosition(point);
  Particles& particles = holder.Add<Particles>(std::move(style));
  particles.remove_when_done_ = true;
  return particles;
}

// Particles still in the air are kept, so playing again adds to them. With a rate of 0 only the
// burst is emitted.
void Particles::Play() {
  emitting_ = style.rate > 0;
  elapsed_ = owed_ = 0;
  Emit(style.burst);
}

void Particles::Clear() {
  Stop();
  particles_.clear();
}

void Particles::Emit(int count) {
  const Rect area = object().LocalRect();
  for (int i = 0; i < count; ++i) {
    // Called without arguments, this zeroes the plain numbers, which is how the age starts at 0.
    Particle& particle = particles_.emplace_back();
    particle.position = area.At({Pick({0, 1}), Pick({0, 1})});
    particle.velocity = Vec2::FromAngle(Pick(style.direction));
    particle.velocity *= Pick(style.speed);
    particle.color = style.colors.empty() ? kWhite : EffectsRandom().Pick(style.colors);
    particle.size = Pick(style.size);
    particle.spin = Pick(style.spin);
    // Shapes that do not spin stay upright; the others start at random angles so that they do not
    // turn in unison.
    particle.angle = particle.spin == 0 ? 0 : Pick({0, 360});
    // Draw divides by the lifetime, so it must stay above 0.
    particle.lifetime = std::max(Pick(style.lifetime), 0.001f);
  }
}

void Particles::OnEnable() {
  if (play_on_enable_) Play();
}

void Particles::OnDisable() {
  Clear();
  if (remove_when_done_) object().Destroy();
}

void Particles::Update() {
  if (!Playing()) {
    if (remove_when_done_) object().Destroy();
    return;
  }
  const float seconds = StepSeconds(style.real_time);
  // Exponential decay gives the same loss of speed for one long step as for two halves of it. With
  // a drag of 2.4, a step of 0.1 seconds keeps about 79 percent.
  const float speed_kept = std::exp(-style.drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * speed_kept - Vec2{0, style.gravity * seconds};
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  // Runs before the emission below, so new particles are first drawn at age 0, and Draw sees only
  // ages below the lifetime.
  std::erase_if(particles_, [](const Particle& each) { return each.age >= each.lifetime; });

  if (!emitting_) return;
  // At a rate of 30 and steps of 1/60 second, half a particle is owed each time, so one is emitted
  // every second step and the remainder carries over.
  owed_ += style.rate * seconds;
  const float due = std::floor(owed_);
  owed_ -= due;
  Emit(static_cast<int>(due));
  elapsed_ += seconds;
  if (style.duration > 0 && elapsed_ >= style.duration) Stop();
}

void Particles::Draw(Painter& painter) const {
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    const float size = particle.size * Lerp(1.f, style.end_scale, life);
    // Opacity is full until 65 percent of the life has passed, then falls evenly: at 82.5 percent
    // it is half.
    const Color tint =
        particle.color.WithAlpha(particle.color.a * Clamp01((1 - life) / kFadingPart));
    if (style.sprite) {
      painter.DrawSprite(style.sprite, Rect::Around(particle.position, {size, size}),
                         {.tint = tint, .rotation = particle.angle});
    } else {
      DrawShape(painter, style.shape, particle.position, size, particle.angle, tint);
    }
  }
}

void FlyingParticles::AddBurst(float at) {
  const float reach = Pick({0.5f, 1});
  bursts_.push_back({at, Vec2::FromAngle(Pick({0, 360})) * reach});
}

void FlyingParticles::AddBursts(int count, float interval) {
  // OnEnable sets the clock back to 0, so bursts added beforehand count from there. Added 2
  // seconds into a run, three bursts 0.5 apart leave at 2, 2.5 and 3.
  const float now = Running() ? elapsed_ : 0;
  for (int i = 0; i < count; ++i) AddBurst(now + static_cast<float>(i) * interval);
}

int FlyingParticles::StillToLand() const {
  return static_cast<int>(std::ranges::count(bursts_, false, &Burst::landed));
}

void FlyingParticles::OnEnable() {
  elapsed_ = 0;
  for (Burst& burst : bursts_) burst.landed = false;
}

// By index: an arrival may add bursts or hide the object. The clock waits for the
// first burst, so that bursts added later still fly their whole way.
void FlyingParticles::Update() {
  if (bursts_.empty()) return;
  elapsed_ += StepSeconds(real_time);
  for (size_t i = 0; i < bursts_.size() && Running(); ++i) {
    if (bursts_[i].landed || elapsed_ < bursts_[i].at + flight_seconds) continue;
    // Marked before the event, so a listener that asks StillToLand no longer finds this one
    // counted.
    bursts_[i].landed = true;
    OnArrival();
  }
}

void FlyingParticles::Draw(Painter& painter) const {
  static const Curve kGrowth{{0, 0}, {0.2f, 1.1f}, {0.6f, 1}, {1, 0.7f}};
  const Vec2 start = object().LocalRect().Center();
  // Worked out at each draw, so the flight follows a target that moves.
  const Vec2 end = target ? object().WorldToLocal(target->WorldRect().Center()) : start;
  for (const Burst& burst : bursts_) {
    if (burst.landed || elapsed_ <= burst.at) continue;
    const float t = (elapsed_ - burst.at) / flight_seconds;
    // Thrown out first, then pulled in ever faster.
    const Vec2 thrown = start + burst.swing * scatter * Evaluate(Ease::OutQuart, t);
    // Halfway through, the swing is about 94 percent out but the pull only 12.5 percent in, which
    // bends the path into an arc.
    const Vec2 position = Lerp(thrown, end, Evaluate(Ease::InCubic, t));
    painter.DrawSprite(sprite, Rect::Around(position, Vec2{size, size} * kGrowth.Evaluate(t)));
  }
}

}  // namespace merivalo
