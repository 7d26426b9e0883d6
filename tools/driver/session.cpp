/*
 * Runs the app on a virtual clock and plays the finger and the keys on it. Gestures are built from
 * PutFingerDown, Move and Release, with pointer_ keeping the finger's place between them, and most
 * of them step frames as they go. A tap on an object looks for a point where the hit test reaches
 * one of its responding areas, and scrolls the object into view if there is none. LeaveAlone runs
 * frames without input and counts how many were drawn.
 */
#include "driver/session.h"

#include "app/app.h"
#include "engine/core/background_task.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/ui/scroll_view.h"
#include "engine/window/pacing.h"

namespace merivalo {
namespace {

// Where to try a target whose centre is covered, as fractions of its width and height.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.06f, 0.94f};

constexpr int kMaxScrollDrags = 40;
constexpr float kShortestScroll = 24;
constexpr float kLongestScroll = 240;
// A drag that rests before its release leaves no glide.
constexpr float kScrollRest = 0.25f;

// Less than half a step gives 0 frames, which is why Move and Key raise the number to 1.
int Frames(float seconds) { return RoundToEven(seconds / static_cast<float>(Session::kStep)); }

// "Settings/Close" names a "Close" anywhere below a "Settings".
bool HasName(const Object& object, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (object.name == path) return true;
  if (slash == path.npos || object.name != path.substr(slash + 1)) return false;
  // For "Shop/Card/Buy", a "Buy" needs an ancestor that fits "Shop/Card", which in turn is a
  // "Card" with a "Shop" somewhere above it. Levels in between may have other names.
  for (const Object* above = object.Parent(); above; above = above->Parent()) {
    if (HasName(*above, path.substr(0, slash))) return true;
  }
  return false;
}

void Collect(const Object& parent, std::string_view name, std::vector<Object*>& found) {
  for (Object* child : parent.Children()) {
    // An inactive object hides all that is below it. The others are listed parent before child,
    // and the searches by name take the first that serves.
    if (!child->Active()) continue;
    if (HasName(*child, name)) found.push_back(child);
    Collect(*child, name, found);
  }
}

// The areas that a tap on `target` may go to: its own and those inside it, or else the one that it
// lies on, as a cell does on its board.
std::vector<PointerArea*> RespondingAreas(const Object& target) {
  std::vector<PointerArea*> areas = target.GetAllInChildren<PointerArea>();
  // May add a null when no area lies above; the erase below drops it along with those that do not
  // respond.
  if (areas.empty()) areas.push_back(target.GetInParents<PointerArea>());
  std::erase_if(areas, [](const PointerArea* area) { return !area || !area->Responds(); });
  return areas;
}

}  // namespace

std::vector<Object*> FindAll(std::string_view name) {
  std::vector<Object*> found;
  Collect(Scenes::Canvas(), name, found);
  return found;
}

Session::Session(const SessionOptions& options) : engine_(options.engine) {
  if (options.window) {
    window_ = Window::Open("Merivalo", "app/icon", options.engine.screen_size);
    if (!window_) Fatal("the driver cannot open its window");
  }
  SetCalendar(options.now);
  // The virtual clock must not run on while a search thinks, or the same seed would play another
  // game.
  AwaitBackgroundWork(true);
  // Added before StartApp, so that scenes loaded during the start-up are counted too.
  Scenes::OnLoaded().Add(Callback<const std::string&>::Unowned([this](const std::string& scene) {
    ++loads_;
    menu_seen_ = menu_seen_ || scene == kMenuScene;
  }));
  StartApp();
}

void Session::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    BeforeStep();
    engine_.Frame(kStep);
    ++frames_;
    AfterStep();
  }
}

void Session::Wait(float seconds) { Step(Frames(seconds)); }

Rest Session::LeaveAlone(double seconds) {
  if (window_) {
    const Rest before{window_->Frames(), window_->Presented()};
    window_->RunFor(seconds);
    // frames_ counts virtual steps, so it grows by the time asked for and not by the frames that
    // the window ran.
    frames_ += Frames(static_cast<float>(seconds));
    return {window_->Frames() - before.frames, window_->Presented() - before.drawn};
  }
  Rest rest;
  Pacing pacing;
  double waited = 0;
  for (double passed = 0; passed < seconds; ++rest.frames) {
    // The pause that pacing asked for after the last frame is made up in this one. If it was 2 *
    // kStep, this frame covers 3 * kStep and adds 3 to frames_.
    const double step = kStep + waited;
    engine_.Frame(step, waited);
    frames_ += Frames(static_cast<float>(step));
    passed += step;
    Screen::BuildFrame();
    const bool drawn = Screen::PresentFrame();
    rest.drawn += drawn ? 1 : 0;
    waited = pacing.AfterFrame(drawn, kStep);
  }
  return rest;
}

bool Session::WaitUntil(const std::function<bool()>& condition, float limit) {
  const double end = Seconds() + limit;
  // Checked before the first step, so a condition that already holds costs no time, and a limit of
  // 0 still gets one check.
  while (!condition()) {
    if (Seconds() >= end) return false;
    Step();
  }
  return true;
}

const Object* Session::Tappable(std::string_view name) const {
  for (const Object* found : FindAll(name)) {
    if (CanTap(*found)) return found;
  }
  return nullptr;
}

bool Session::CanTap(std::string_view name) const { return Tappable(name) != nullptr; }

bool Session::CanTap(const Object& target) const { return PointOn(target).has_value(); }

std::optional<Vec2> Session::PointOn(const Object& target) const {
  if (!target.Active()) return std::nullopt;
  const std::vector<PointerArea*> areas = RespondingAreas(target);
  if (areas.empty()) return std::nullopt;

  const Transform to_world = target.ToWorld();
  const Rect rect = target.LocalRect();
  std::optional<Vec2> on_inner_area;
  for (const float x : kProbes) {
    for (const float y : kProbes) {
      const Vec2 point = to_world(rect.At({x, y}));
      const auto hit = std::ranges::find(areas, HitTest(point));
      // The first responding area wins at once. A hit on another one is only remembered, and used
      // if none of the 25 points reaches the first. A point covered by something else hits no area
      // in the list.
      if (hit == areas.begin()) return point;
      if (hit != areas.end() && !on_inner_area) on_inner_area = point;
    }
  }
  return on_inner_area;
}

bool Session::Tap(std::string_view name) {
  // One that can be tapped where it is goes first, even if an earlier match would need scrolling.
  if (const Object* in_view = Tappable(name)) return Tap(*in_view);
  for (const Object* found : FindAll(name)) {
    if (found->GetInParents<ScrollView>() && !RespondingAreas(*found).empty()) return Tap(*found);
  }
  return false;
}

bool Session::Tap(const Object& target) {
  const Ref<const Object> alive = target;
  std::optional<Vec2> point = PointOn(target);
  // Scrolling runs frames, in which the app may destroy the target, so `alive` is asked before the
  // target is touched again.
  if (!point && ScrollTo(target) && alive) point = PointOn(target);
  if (!point) return false;
  // Down and up share a frame, so that a target on the move cannot slip from under the finger.
  PutFingerDown(*point);
  Release();
  Step();
  return true;
}

bool Session::TapWhenReady(std::string_view name, float limit) {
  // The condition does the tapping itself, so the wait ends with the first tap that finds its
  // target.
  return WaitUntil([&] { return Tap(name); }, limit);
}

bool Session::ScrollTo(const Object& target) {
  const Ref<const Object> alive = target;
  for (int drags = 0; drags < kMaxScrollDrags && alive; ++drags) {
    // The outermost view that hides the target moves first.
    const Vec2 center = target.WorldRect().Center();
    const ScrollView* hiding = nullptr;
    for (const Object* above = target.Parent(); above; above = above->Parent()) {
      const auto* view = above->Get<ScrollView>();
      // No break here: a view further out overwrites one further in.
      if (view && !above->WorldRect().Contains(center)) hiding = view;
    }
    if (!hiding) return true;

    const std::optional<Vec2> grip = PointOn(hiding->object());
    if (!grip) return false;
    const Vec2 away = hiding->object().WorldRect().Center() - center;
    // The finger moves the way the content should go. A target 600 below the view's centre gives a
    // drag of 240 upwards, and the next round measures again; one 10 away gives 24, the shortest
    // drag.
    const Vec2 along = hiding->TakesDrag({0, 1}) ? Vec2{0, away.y} : Vec2{away.x, 0};
    Press(*grip);
    Move(*grip + along.Normalized() * std::clamp(along.Length(), kShortestScroll, kLongestScroll),
         0.1f);
    Wait(kScrollRest);
    Release();
  }
  return false;
}

void Session::Tap(Vec2 point) {
  Press(point);
  Release();
}

void Session::Drag(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  Move(to, seconds);
  Release();
}

// Steps no frame, unlike Press, so that a tap on an object can put down and release within one.
void Session::PutFingerDown(Vec2 point) {
  ++gestures_;
  pointer_ = point;
  Input::PointerDown(Camera::WorldToScreen(point));
}

void Session::Press(Vec2 point) {
  PutFingerDown(point);
  Step();
}

void Session::Move(Vec2 point, float seconds) {
  const Vec2 from = pointer_;
  const int frames = std::max(Frames(seconds), 1);
  for (int i = 1; i <= frames; ++i) {
    // With 4 frames the finger stands at 1/4, 1/2, 3/4 and then exactly on `point`.
    pointer_ = Lerp(from, point, static_cast<float>(i) / static_cast<float>(frames));
    Input::PointerMove(Camera::WorldToScreen(pointer_));
    Step();
  }
}

void Session::Release() {
  Input::PointerUp(Camera::WorldToScreen(pointer_));
  Step();
}

void Session::Key(merivalo::Key key, float held_seconds) {
  ++gestures_;
  Input::KeyDown(key);
  // Even a key held for no time stays down for one frame, so that the app sees it pressed.
  Step(std::max(Frames(held_seconds), 1));
  Input::KeyUp(key);
  Step();
}

void Session::ArrowKey(Cell step) {
  using enum merivalo::Key;
  // The column is asked first, so a diagonal step counts as sideways.
  Key(step.column < 0 ? Left : step.column > 0 ? Right : step.row < 0 ? Up : Down);
}

void Session::Swipe(Cell step) {
  constexpr float kReach = 40, kSeconds = 0.02f;
  // Rows count downwards while y points up, hence the minus: a step of one row drags 40 down from
  // the world's origin.
  Drag({}, Vec2{step.column, -step.row} * kReach, kSeconds);
}

bool Session::Shot(const std::string& file) { return Screen::SavePng(file); }

}  // namespace merivalo
