#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace merivalo {

struct Task;

// Something that a routine can `co_await`. A wait of 0 seconds still yields.
struct Wait {
  enum class Kind { Frame, EndOfFrame, FixedStep, GameTime, RealTime, Condition };

  Kind kind = Kind::Frame;
  float seconds = 0;
  std::function<bool()> condition;
};

inline Wait NextFrame() { return {Wait::Kind::Frame}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait FixedStep() { return {Wait::Kind::FixedStep}; }
inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }

// Tested once a frame. Unlike the others, it does not yield when the condition already holds.
inline Wait Until(std::function<bool()> condition) {
  return {Wait::Kind::Condition, 0, std::move(condition)};
}

// A routine that was started. The handle may outlive it, and a default one stands for none.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  bool Running() const;
  // A routine that stops itself runs on to its next wait.
  void Stop();
  // `co_await handle` waits until it has ended or was stopped.
  Wait AsWait() const;

 private:
  std::weak_ptr<Task> task_;
};

// A timed sequence, written as a coroutine. It does nothing until a component starts it
// (Component::StartRoutine) or another routine awaits it. Take parameters by value: a reference
// would dangle after the first wait, and so would the captures of a lambda coroutine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend struct Task;

  struct WaitAwaiter {
    Wait wait;
    bool await_ready() const { return wait.condition && wait.condition(); }
    void await_suspend(Frame frame);
    void await_resume() const {}
  };
  struct CallAwaiter {
    Frame callee;
    bool await_ready() const { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const {}
  };

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

struct Routine::promise_type {
  Task* task = nullptr;

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { throw; }

  WaitAwaiter await_transform(Wait wait) { return {std::move(wait)}; }
  CallAwaiter await_transform(const Routine& callee) { return {callee.frame_}; }
  // Started routines, tweens and whatever else can say how to wait for it.
  template <class T>
    requires requires(const T& value) { value.AsWait(); }
  WaitAwaiter await_transform(const T& value) {
    return {value.AsWait()};
  }
};

}  // namespace merivalo
