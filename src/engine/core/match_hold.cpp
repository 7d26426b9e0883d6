/*
 * Keeps the question as one function pointer in an engine subsystem; while it is null, no match is
 * held.
 */
#include "engine/core/match_hold.h"

#include "engine/core/engine.h"

namespace merivalo {
namespace {

struct MatchHold : Subsystem {
  bool (*held)() = nullptr;
};

}  // namespace

bool MatchHeld() {
  const auto held = Engine::Get<MatchHold>().held;
  return held && held();
}

void SetMatchHold(bool (*held)()) { Engine::Get<MatchHold>().held = held; }

}  // namespace merivalo
