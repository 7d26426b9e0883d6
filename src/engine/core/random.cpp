/*
 * Gives the engine separate random streams, each seeded in turn from the one engine seed, so draws
 * from one leave the others' sequences unmoved.
 */
#include "engine/core/random.h"

#include "engine/core/engine.h"

namespace merivalo {
namespace {

struct Generators : Subsystem {
  // Members initialise in declaration order: `seeds` must stay first, and reordering the rest
  // changes their seeds.
  Rng seeds{Engine::Current().Options().seed};
  Rng common{seeds.Next()};
  Rng strong{seeds.Next()};
  Rng effects{seeds.Next()};
};

}  // namespace

// SplitMix64. The standard's distributions differ between libraries, and a seed must not.
std::uint64_t Rng::Next() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int Rng::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since `max - min` can overflow an int. Range(-2, 3) has span 5, remainders 0 to
  // 4, results -2 to 2.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Rng::Range(float min, float max) {
  constexpr std::uint64_t kSteps = (1 << 24) - 1;
  return Lerp(min, max, static_cast<float>(Next() & kSteps) / kSteps);
}

Rng& Random() { return Engine::Get<Generators>().common; }
Rng& StrongRandom() { return Engine::Get<Generators>().strong; }
Rng& EffectsRandom() { return Engine::Get<Generators>().effects; }

}  // namespace merivalo
