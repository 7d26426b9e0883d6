/*
 * Runs the app one frame at a time. Frame advances the clock, delivers work from other threads,
 * and then takes objects, routines and subsystems through fixed steps, update and late update
 * before it destroys what is doomed. Subsystems share one list, to which Engine::Get adds each on
 * first use. Between frames, SecondsUntilDue tells how long the next one can wait.
 */
#include "engine/core/engine.h"

#include <mutex>

#include "engine/core/camera.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/main_loop_wake.h"
#include "engine/core/scene_loader.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace merivalo {
namespace {

Engine* g_current = nullptr;

}  // namespace

double Subsystem::SecondsUntilDue() const { return Engine::kNeverDue; }

struct Mailbox::Queue {
  mutable std::mutex mutex;
  std::vector<std::function<void()>> work;
};

Mailbox::Mailbox() : queue_(std::make_shared<Queue>()) {}

void Mailbox::Post(std::function<void()> work) const {
  {
    const std::lock_guard lock(queue_->mutex);
    queue_->work.push_back(std::move(work));
  }
  WakeMainLoop();
}

bool Mailbox::Empty() const {
  const std::lock_guard lock(queue_->mutex);
  return queue_->work.empty();
}

void Mailbox::Deliver() const {
  std::vector<std::function<void()>> due;
  {
    const std::lock_guard lock(queue_->mutex);
    // The work is swapped out and run without the lock, so that it can itself call Post without a
    // deadlock. What it posts waits for the next delivery.
    due.swap(queue_->work);
  }
  for (const auto& work : due) work();
}

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  if (g_current) Fatal("only one engine can run at a time");
  // Must come before the first Get, which registers each new subsystem through Current().
  g_current = this;
  // Made first, so that they outlive every other subsystem.
  Get<Clock>();
  Get<Scheduler>();
  Get<World>();
  Get<SceneLoader>();
  Camera::SetScreenSize(options_.screen_size);
}

Engine::~Engine() {
  Get<World>().Shutdown();
  while (!subsystems_.empty()) {
    // Taken off the list before it is destroyed at the end of the pass, so its destructor meets a
    // consistent list. g_current stays set until the last one is gone, as destructors may still
    // call Get.
    const auto youngest = std::move(subsystems_.back());
    subsystems_.pop_back();
  }
  g_current = nullptr;
}

Engine& Engine::Current() {
  if (!g_current) Fatal("no engine is running");
  return *g_current;
}

void Engine::Frame(double seconds, double waited) {
  Clock& clock = Get<Clock>();
  World& world = Get<World>();
  Scheduler& scheduler = Get<Scheduler>();
  // Read once, so a modal screen that opens or closes during the frame changes its clock, fixed
  // steps and routines only from the next frame on.
  const bool suspended = Modal() != nullptr;

  // Cleared before any component runs, so that requests made through DueIn hold for one frame
  // only.
  asked_due_ = kNeverDue;
  clock.Advance(seconds, waited, suspended);
  if (!suspended) {
    Get<SceneLoader>().LoadIfDue();
    mailbox_.Deliver();
  }
  world.RunStarts();
  Notify(&Subsystem::BeginFrame);

  while (!suspended && clock.TakeFixedStep()) {
    // Within the step Time::Delta() gives the fixed step; the frame's own delta is back before
    // waiting routines resume.
    const double frame_delta = std::exchange(clock.delta, Time::kFixedStep);
    world.RunStarts();
    world.RunFixedUpdate();
    Notify(&Subsystem::AfterFixedUpdate);
    clock.delta = frame_delta;
    scheduler.Resume(Scheduler::Moment::FixedStep);
  }

  // Repeated before each stage, so that components made in the one before get their Start first.
  world.RunStarts();
  world.RunUpdate();
  if (!suspended) {
    scheduler.Resume(Scheduler::Moment::Update);
    Notify(&Subsystem::AfterUpdate);
  }

  world.RunLateUpdate();
  Notify(&Subsystem::AfterLateUpdate);

  if (!suspended) scheduler.Resume(Scheduler::Moment::EndOfFrame);
  // What this frame made is about to be drawn.
  world.RunStarts();
  world.DestroyDoomed();
  Notify(&Subsystem::EndFrame);
}

double Engine::SecondsUntilDue() const {
  if (!mailbox_.Empty()) return 0;
  double due = asked_due_;
  for (const auto& subsystem : subsystems_) due = std::min(due, subsystem->SecondsUntilDue());
  // The earliest wish wins: 0.5 s asked through DueIn and a subsystem due in 2 s give 0.5. With no
  // wish at all the result stays infinite.
  return std::max(due, 0.0);
}

void Engine::DueIn(double seconds) { asked_due_ = std::min(asked_due_, seconds); }

void Engine::SetModal(Object* screen) { modal_ = screen; }

// An inactive screen does not suspend the app but stays set, so activating it again brings the
// standstill back.
Object* Engine::Modal() const { return modal_ && modal_->Active() ? modal_.Get() : nullptr; }

void Engine::SetAppPaused(bool paused) {
  Get<World>().NotifyPause(paused);
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->OnAppPause(paused);
}

void Engine::SetAppFocused(bool focused) { Get<World>().NotifyFocus(focused); }

// By index: a step may be the first to use another subsystem.
void Engine::Notify(void (Subsystem::*step)()) {
  for (size_t i = 0; i < subsystems_.size(); ++i) (*subsystems_[i].*step)();
}

}  // namespace merivalo
