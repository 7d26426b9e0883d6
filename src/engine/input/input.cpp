#include "engine/input/input.h"

#include <bitset>
#include <deque>

#include "engine/core/camera.h"
#include "engine/input/pointer_router.h"

namespace merivalo {
namespace {

constexpr float kDefaultDragThresholdDp = 8;
constexpr long kMouse = 0;

using Keys = std::bitset<static_cast<size_t>(Key::Digit9) + 1>;

struct RawEvent {
  enum class Kind { Down, Move, Up, Cancel, Wheel, KeyDown, KeyUp };

  Kind kind;
  // A screen point, or the wheel's notches.
  Vec2 value;
  // A finger or a key.
  long id = 0;
};

struct Polled {
  PointerState pointer;
  Keys keys_pressed, keys_held;
};

// Collects raw events, and at the start of a frame makes them the polled state and routes them.
class InputQueue : public Subsystem {
 public:
  std::optional<float> drag_threshold;

  void Add(RawEvent event) { events_.push_back(event); }

  // The input that opens or closes a modal screen is not seen by the other side as well.
  const Polled& State() const { return ModalChanged() ? idle_ : polled_; }

  void BeginFrame() override {
    pointer().pressed = pointer().released = false;
    polled_.keys_pressed.reset();
    FollowModal();
    // A press after a release waits a frame, so that polling sees each press and in order.
    while (!events_.empty() &&
           !(events_.front().kind == RawEvent::Kind::Down && pointer().released)) {
      const RawEvent event = events_.front();
      events_.pop_front();
      Handle(event);
    }
    idle_.pointer.position = pointer().position;
  }

  void OnAppPause(bool paused) override {
    if (paused) Add({RawEvent::Kind::Cancel});
  }

  // What is held down may be read on every frame, as by a drag or a key that repeats.
  double SecondsUntilDue() const override {
    const bool busy = !events_.empty() || polled_.pointer.held || polled_.pointer.released ||
                      polled_.keys_held.any() || polled_.keys_pressed.any();
    return busy ? 0 : Engine::kNeverDue;
  }

 private:
  PointerState& pointer() { return polled_.pointer; }

  bool ModalChanged() const {
    const Object* modal = Engine::Current().Modal();
    return modal_ != modal || was_modal_ != (modal != nullptr);
  }

  // A press does not last into or out of a modal screen. What stood still under the screen
  // learns of the release when it goes on.
  void FollowModal() {
    if (!ModalChanged()) return;
    Object* modal = Engine::Current().Modal();
    if (!was_modal_) release_owed_ = pointer().held;
    modal_ = modal;
    was_modal_ = modal != nullptr;
    Cancel();
    pointer().released = !modal && release_owed_;
  }

  void Handle(const RawEvent& event) {
    switch (event.kind) {
      case RawEvent::Kind::Down:
        return Down(event.value, event.id);
      case RawEvent::Kind::Move:
        if (Follows(event.id)) Move(event.value);
        return;
      case RawEvent::Kind::Up:
        return Up(event.value, event.id);
      case RawEvent::Kind::Cancel:
        return Cancel();
      case RawEvent::Kind::Wheel:
        return router_.Wheel(event.value);
      case RawEvent::Kind::KeyDown:
        polled_.keys_pressed.set(event.id);
        polled_.keys_held.set(event.id);
        return;
      case RawEvent::Kind::KeyUp:
        polled_.keys_held.reset(event.id);
        return;
    }
  }

  // The finger that is down; otherwise only the mouse, which hovers.
  bool Follows(long finger) { return finger == (pointer().held ? finger_ : kMouse); }

  void Down(Vec2 screen, long finger) {
    if (pointer().held && finger != finger_) return;
    // The same finger again: its release was lost.
    router_.Cancel();
    finger_ = finger;
    pointer().position = pointer().press_position = Camera::ScreenToWorld(screen);
    pointer().pressed = pointer().held = true;
    router_.Press(pointer().position, Input::DragThreshold() / Camera::PixelsPerDp());
  }

  void Move(Vec2 screen) {
    pointer().position = Camera::ScreenToWorld(screen);
    router_.Move(pointer().position);
  }

  void Up(Vec2 screen, long finger) {
    if (!pointer().held || finger != finger_) return;
    Move(screen);
    Lift();
    router_.Release();
    if (finger != kMouse) router_.Leave();
  }

  void Cancel() {
    if (!pointer().held) return;
    Lift();
    router_.Cancel();
    router_.Leave();
  }

  void Lift() {
    pointer().held = false;
    pointer().released = true;
  }

  PointerRouter& router_ = Engine::Get<PointerRouter>();
  std::deque<RawEvent> events_;
  Polled polled_, idle_;
  long finger_ = kMouse;
  Ref<Object> modal_;
  bool was_modal_ = false;
  bool release_owed_ = false;
};

InputQueue& Queue() { return Engine::Get<InputQueue>(); }

}  // namespace

const PointerState& Pointer() { return Queue().State().pointer; }
bool KeyPressed(Key key) { return Queue().State().keys_pressed[static_cast<size_t>(key)]; }
bool KeyHeld(Key key) { return Queue().State().keys_held[static_cast<size_t>(key)]; }

namespace Input {

using Kind = RawEvent::Kind;

void PointerDown(Vec2 screen, long finger) { Queue().Add({Kind::Down, screen, finger}); }
void PointerMove(Vec2 screen, long finger) { Queue().Add({Kind::Move, screen, finger}); }
void PointerUp(Vec2 screen, long finger) { Queue().Add({Kind::Up, screen, finger}); }
void PointerCancel() { Queue().Add({Kind::Cancel}); }
void Wheel(Vec2 notches) { Queue().Add({Kind::Wheel, notches}); }
void KeyDown(Key key) { Queue().Add({Kind::KeyDown, {}, static_cast<long>(key)}); }
void KeyUp(Key key) { Queue().Add({Kind::KeyUp, {}, static_cast<long>(key)}); }

float DragThreshold() {
  return Queue().drag_threshold.value_or(kDefaultDragThresholdDp * Camera::PixelsPerDp());
}

void SetDragThreshold(float pixels) { Queue().drag_threshold = pixels; }

}  // namespace Input
}  // namespace merivalo
