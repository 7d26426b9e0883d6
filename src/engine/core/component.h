#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace merivalo {

class Object;

// A behaviour on an Object, made with Object::Add. Designer values and the parts that it drives
// come in through the constructor; the object is known from OnCreate on.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  Object& object() const { return *object_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy.
  bool Running() const { return running_; }

  // Removes this component alone, at the end of the frame.
  void DestroyComponent();

  // Runs `routine` at once to its first wait. It stops when the object is deactivated or destroyed,
  // but not when this component is disabled. On an inactive object nothing starts.
  RoutineHandle StartRoutine(Routine routine);
  // Likewise, but only destruction stops it.
  RoutineHandle StartLastingRoutine(Routine routine);
  // A delayed call; only destruction stops it. `Invoke(Seconds(3), [this] { ... })`.
  RoutineHandle Invoke(Wait delay, std::function<void()> call);
  // Stops all of the above.
  void StopAllRoutines();

 protected:
  Component() = default;

  // Inside Object::Add, also on an inactive object.
  virtual void OnCreate() {}
  // Each time that Running() changes; the first OnEnable follows OnCreate at once.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before the first frame in which it runs, after its creator has finished setting it up.
  virtual void Start() {}
  virtual void OnDestroy() {}

  // The window was minimised or restored, or a full-screen advertisement came or went.
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}

 private:
  friend class Object;
  friend class World;

  // The steps of a frame, in order. A component that does not override one drops out of its list.
  virtual void FixedUpdate() { wants_fixed_update_ = false; }
  virtual void Update() { wants_update_ = false; }
  virtual void LateUpdate() { wants_late_update_ = false; }

  void RefreshRunning();
  void End();

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool ending_ = false;
  bool has_routines_ = false;
  bool wants_fixed_update_ = true;
  bool wants_update_ = true;
  bool wants_late_update_ = true;
};

}  // namespace merivalo
