#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace merivalo {
namespace {

// Sums of frame durations fall a hair short of the whole that they should make.
constexpr double kTimeTolerance = 1e-6;

Scheduler::Moment MomentOf(Wait::Kind kind) {
  if (kind == Wait::Kind::FixedStep) return Scheduler::Moment::FixedStep;
  if (kind == Wait::Kind::EndOfFrame) return Scheduler::Moment::EndOfFrame;
  return Scheduler::Moment::Update;
}

}  // namespace

void Routine::WaitAwaiter::await_suspend(Frame frame) {
  const Clock& clock = Engine::Get<Clock>();
  Task& task = *frame.promise().task;
  task.wake_time = (wait.kind == Wait::Kind::RealTime ? clock.real : clock.game) + wait.seconds;
  task.wait_frame = clock.frame;
  task.wait = std::move(wait);
}

void Routine::CallAwaiter::await_suspend(Frame caller) const {
  Task* task = caller.promise().task;
  callee.promise().task = task;
  task->stack.push_back(callee);
}

bool RoutineHandle::Running() const {
  const auto task = task_.lock();
  return task && !task->stopped;
}

void RoutineHandle::Stop() {
  if (const auto task = task_.lock()) task->Stop();
}

Wait RoutineHandle::AsWait() const {
  return Until([handle = *this] { return !handle.Running(); });
}

Task::Task(Component& owner, Routine routine, bool lasting)
    : owner(owner), lasting(lasting), root(std::move(routine)), stack{root->frame_} {
  stack.back().promise().task = this;
}

void Task::Resume() {
  resuming = true;
  wait.reset();
  while (!wait && !stack.empty()) {
    const Routine::Frame innermost = stack.back();
    innermost.resume();
    if (innermost.done()) stack.pop_back();
  }
  resuming = false;
  if (stopped || stack.empty()) Stop();
}

void Task::Stop() {
  stopped = true;
  if (resuming) return;  // Its frames are on the call stack; Resume finishes the job.
  stack.clear();
  root.reset();
}

bool Task::Due() const {
  const Clock& clock = Engine::Get<Clock>();
  if (wait->kind == Wait::Kind::FixedStep || wait->kind == Wait::Kind::EndOfFrame) return true;
  if (clock.frame == wait_frame) return false;
  switch (wait->kind) {
    case Wait::Kind::GameTime:
      return clock.game + kTimeTolerance >= wake_time;
    case Wait::Kind::RealTime:
      return clock.real + kTimeTolerance >= wake_time;
    case Wait::Kind::Condition:
      return wait->condition();
    default:
      return true;
  }
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, bool lasting) {
  const auto task = std::make_shared<Task>(owner, std::move(routine), lasting);
  tasks_.push_back(task);
  task->Resume();
  AfterProgress();
  return RoutineHandle(task);
}

void Scheduler::Stop(const Component& owner, bool also_lasting) {
  // By index: the destructors of a routine's locals may start routines.
  for (size_t i = 0; i < tasks_.size(); ++i) {
    Task& task = *tasks_[i];
    if (task.owner == &owner && (also_lasting || !task.lasting)) task.Stop();
  }
}

void Scheduler::Resume(Moment moment) {
  // Routines that start during this pass have already run to their first wait.
  const size_t count = tasks_.size();
  bool progressed = false;
  for (size_t i = 0; i < count; ++i) {
    Task& task = *tasks_[i];
    if (!task.owner) task.Stop();
    if (task.stopped || MomentOf(task.wait->kind) != moment) continue;
    if (task.Due() && !task.stopped) {
      task.Resume();
      progressed = true;
    }
  }
  std::erase_if(tasks_, [](const auto& task) { return task->stopped; });
  if (progressed) AfterProgress();
}

// What a routine did may be what another one's condition waits for, and a routine that has just
// begun to wait tests its condition from the next frame on: that frame must come however still the
// screen is, or the condition would be seen only when something else wakes the loop.
void Scheduler::AfterProgress() const {
  const bool awaits_condition = std::ranges::any_of(tasks_, [](const auto& task) {
    return !task->stopped && task->wait && task->wait->kind == Wait::Kind::Condition;
  });
  if (awaits_condition) Engine::Current().DueIn(0);
}

double Scheduler::SecondsUntilDue() const {
  const Clock& clock = Engine::Get<Clock>();
  double due = Engine::kNeverDue;
  for (const auto& task : tasks_) {
    if (task->stopped || !task->wait || !task->owner) continue;
    switch (task->wait->kind) {
      case Wait::Kind::GameTime:
        if (clock.scale > 0) due = std::min(due, (task->wake_time - clock.game) / clock.scale);
        break;
      case Wait::Kind::RealTime:
        due = std::min(due, task->wake_time - clock.real);
        break;
      case Wait::Kind::FixedStep:
        if (clock.scale > 0) return 0;
        break;
      // A condition is tested on every frame that runs; what it waits for comes with input, or with
      // something else that falls due.
      case Wait::Kind::Condition:
        break;
      default:
        return 0;
    }
  }
  return due;
}

}  // namespace merivalo
