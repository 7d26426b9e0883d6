#include "shell/layout/shuffle.h"

#include <thread>

#include "engine/core/engine.h"

namespace merivalo {
namespace {

const std::thread::id kMainThread = std::this_thread::get_id();

Rng SeededFor(std::uint64_t thread_number) {
  return Rng(Rng(Engine::Current().Options().seed * 31 + thread_number).Next());
}

// The main thread outlives an engine, so its generator belongs to the engine instead.
struct MainThreadRandom : Subsystem {
  Rng generator = SeededFor(1);
};

}  // namespace

Rng& ThreadSafeRandom::ThisThreadsRandom() {
  const std::thread::id thread = std::this_thread::get_id();
  if (thread == kMainThread) return Engine::Get<MainThreadRandom>().generator;
  thread_local Rng Local = SeededFor(std::hash<std::thread::id>{}(thread));
  return Local;
}

}  // namespace merivalo
