#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace merivalo {

// A started routine with the routines that it is awaiting.
struct Task {
  Task(Component& owner, Routine routine, bool lasting);

  // Runs until the next wait or the end.
  void Resume();
  void Stop();
  bool Due() const;

  Ref<Component> owner;
  // It goes on while its object is inactive.
  bool lasting;
  bool stopped = false;
  bool resuming = false;
  std::optional<Routine> root;
  // Outermost first. Each frame is owned by the one before it.
  std::vector<Routine::Frame> stack;
  std::optional<Wait> wait;
  double wake_time = 0;
  long wait_frame = 0;
};

// Resumes routines in the order in which they were started.
class Scheduler : public Subsystem {
 public:
  enum class Moment { FixedStep, Update, EndOfFrame };

  RoutineHandle Start(Component& owner, Routine routine, bool lasting);
  void Stop(const Component& owner, bool also_lasting);
  void Resume(Moment moment);
  double SecondsUntilDue() const override;

 private:
  void AfterProgress() const;

  std::vector<std::shared_ptr<Task>> tasks_;
};

}  // namespace merivalo
