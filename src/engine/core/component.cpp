/*
 * Switches a component on and off, starts its routines and ends it. SetEnabled and End both go
 * through RefreshRunning, which works out the state afresh and calls OnEnable or OnDisable only
 * when it differs from running_. Starts are queued in World, and routines are handed to Scheduler.
 */
#include "engine/core/component.h"

#include "engine/core/object.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace merivalo {
namespace {

// Taken by value, both arguments live in the coroutine's frame and so outlast the call to Invoke.
Routine CallAfter(Wait delay, std::function<void()> call) {
  co_await std::move(delay);
  call();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshRunning();
}

void Component::DestroyComponent() { Engine::Get<World>().DestroyLater(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (ending_ || !object_->Active()) return {};
  has_routines_ = true;
  return Engine::Get<Scheduler>().Start(*this, std::move(routine), false);
}

RoutineHandle Component::StartLastingRoutine(Routine routine) {
  if (ending_) return {};
  has_routines_ = true;
  return Engine::Get<Scheduler>().Start(*this, std::move(routine), true);
}

RoutineHandle Component::Invoke(Wait delay, std::function<void()> call) {
  return StartLastingRoutine(CallAfter(std::move(delay), std::move(call)));
}

void Component::StopAllRoutines() {
  if (has_routines_) Engine::Get<Scheduler>().Stop(*this, true);
}

void Component::RefreshRunning() {
  const bool running = created_ && enabled_ && !ending_ && object_->Active();
  if (running == running_) return;
  // Set before the hooks, so that a hook that calls SetEnabled is compared with the new state.
  running_ = running;
  if (running) {
    if (!started_) Engine::Get<World>().QueueStart(*this);
    OnEnable();
  } else {
    OnDisable();
  }
}

void Component::End() {
  if (ending_) return;
  // Set first, so that a nested End returns at once, the hooks can start no routine, and
  // RefreshRunning calls OnDisable on a running component before OnDestroy.
  ending_ = true;
  StopAllRoutines();
  RefreshRunning();
  OnDestroy();
}

}  // namespace merivalo
