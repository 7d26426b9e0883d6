#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace merivalo {

class Object;

struct EngineOptions {
  // Where the preferences and other stored data live.
  std::string data_dir;
  // Every generator derives from it.
  std::uint64_t seed = 1;
  Vec2 screen_size{540, 1080};
  // Without a display, a sound device or a browser, as under tests and the driver.
  bool headless = true;
  // A locale such as "de_DE" in place of the machine's.
  std::string locale;
};

// State that lives as long as the engine and takes part in its frames. See Engine::Get.
class Subsystem : public Tracked {
 public:
  virtual ~Subsystem() = default;

  // In the order of a frame. Under a modal screen the two in the middle are left out.
  virtual void BeginFrame() {}
  virtual void AfterFixedUpdate() {}
  virtual void AfterUpdate() {}
  virtual void AfterLateUpdate() {}
  virtual void EndFrame() {}

  virtual void OnAppPause(bool /*paused*/) {}

  // How long, in seconds of real time, until this subsystem has something to do that a frame
  // would show when no input comes; 0 while it works in every frame.
  virtual double SecondsUntilDue() const;
};

// Lets any thread hand work to the main thread, which runs it at the start of its next frame. It
// may outlive the engine; work posted then is dropped.
class Mailbox {
 public:
  Mailbox();
  void Post(std::function<void()> work) const;
  bool Empty() const;

 private:
  friend class Engine;
  struct Queue;

  void Deliver() const;

  std::shared_ptr<Queue> queue_;
};

// The running app: a tree of objects, its clocks and its subsystems. There is one at a time. It has
// no loop of its own; the window, the driver or a test calls Frame.
class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();

  // The engine's one T, a Subsystem. It is made on first use and destroyed after all objects, in
  // reverse order of making.
  template <class T>
  static T& Get() {
    static Ref<T> made;
    if (!made) {
      auto subsystem = std::make_unique<T>();
      made = subsystem.get();
      Current().subsystems_.push_back(std::move(subsystem));
    }
    return *made;
  }

  const EngineOptions& Options() const { return options_; }
  const Mailbox& MainThread() const { return mailbox_; }

  static constexpr double kNeverDue = std::numeric_limits<double>::infinity();

  // Advances everything by `seconds` of real time. It draws nothing. Of those, `waited` were
  // spent on purpose waiting for this frame to fall due: game time goes on by them in full, where
  // it would pass over a stall.
  void Frame(double seconds, double waited = 0);

  // How long, in seconds of real time, the app can go without a frame if no input comes: until a
  // routine's or a delayed call's time, a loaded picture, work from another thread. It is 0 while
  // a tween plays, something moves in physics or a scene loads, and kNeverDue when nothing waits
  // for time. Components that poll in their updates are heard only on the frames that run.
  double SecondsUntilDue() const;
  // A component that shows time passing by itself, as a clock does, asks here for a frame within
  // `seconds` of real time. It is asked for anew in each frame.
  void DueIn(double seconds);

  // While `screen` is active the app stands still: its clocks, routines and tweens wait, and only
  // the components within `screen` get updates and input. Null ends it.
  void SetModal(Object* screen);
  Object* Modal() const;

  void SetAppPaused(bool paused);
  void SetAppFocused(bool focused);

  void Quit() { quit_requested_ = true; }
  bool QuitRequested() const { return quit_requested_; }

 private:
  void Notify(void (Subsystem::*step)());

  EngineOptions options_;
  Mailbox mailbox_;
  std::vector<std::unique_ptr<Subsystem>> subsystems_;
  Ref<Object> modal_;
  bool quit_requested_ = false;
  double asked_due_ = kNeverDue;
};

}  // namespace merivalo
