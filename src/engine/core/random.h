#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace merivalo {

// A small seedable generator. It needs no engine, so rules and opponents take one as an argument.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next();

  // From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  // From `min` to `max`, both included.
  float Range(float min, float max);
  float Value() { return Range(0.f, 1.f); }
  bool Chance(float probability) { return probability >= 1 || Value() < probability; }

  // `items` must not be empty.
  template <class List>
  auto Pick(const List& items) {
    return items[Range(0, static_cast<int>(std::size(items)))];
  }

  // Fisher-Yates, from the end.
  template <class List>
  void Shuffle(List& items) {
    for (int n = static_cast<int>(std::size(items)); n > 1; --n) {
      using std::swap;
      swap(items[Range(0, n)], items[n - 1]);
    }
  }

 private:
  std::uint64_t state_;
};

// The running engine's generators, all derived from its seed. Main thread only.
Rng& Random();
// A stream of its own for shuffles that must not be predictable from other draws.
Rng& StrongRandom();
// For decoration, so that an added sparkle never changes a deal.
Rng& EffectsRandom();

}  // namespace merivalo
