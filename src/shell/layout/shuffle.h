#pragma once

#include "engine/core/random.h"

namespace merivalo {

namespace ThreadSafeRandom {
// The calling thread's own generator, made on its first use there. The main thread's depends on
// the engine's seed alone, so a run can be repeated.
Rng& ThisThreadsRandom();
}  // namespace ThreadSafeRandom

namespace MyExtensions {
// Safe on any thread.
template <class List>
void Shuffle(List& list) {
  ThreadSafeRandom::ThisThreadsRandom().Shuffle(list);
}
}  // namespace MyExtensions

namespace IListExtensions {
// Fisher-Yates from the front. Main thread only.
template <class List>
void MyShuffle(List& list) {
  const int count = static_cast<int>(std::size(list));
  for (int i = 0; i + 1 < count; ++i) {
    using std::swap;
    swap(list[i], list[Random().Range(i, count)]);
  }
}
}  // namespace IListExtensions

}  // namespace merivalo
