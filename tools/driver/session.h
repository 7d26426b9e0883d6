#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/calendar.h"
#include "engine/core/engine.h"
#include "engine/core/grid.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/window/window.h"
#include "shell/root/mini_games.h"

namespace merivalo {

struct SessionOptions {
  EngineOptions engine{.locale = "en_US"};
  // Where the calendar starts.
  DateTime now = *ParseDateTime("2026-03-05T10:00");
  // Draws into a window on the display, as the app does.
  bool window = false;
};

// What a screen left alone did.
struct Rest {
  long frames = 0;
  // Those that changed the screen.
  long drawn = 0;
};

// The whole app on a virtual clock, and the hands of someone who plays it: all that it does goes
// through pointer and key events and the real hit test. Points are in world space. A name is an
// object's name, or the end of its path, such as "Settings/Close".
class Session {
 public:
  static constexpr double kStep = 1.0 / 60;
  // How long a player waits for something that should happen by itself.
  static constexpr float kPatience = 30;

  // Starts the app but runs no frame yet, so stored values can still be arranged.
  explicit Session(const SessionOptions& options);

  // Time.
  void Step(int frames = 1);
  void Wait(float seconds);
  // False when `limit` seconds pass first.
  bool WaitUntil(const std::function<bool()>& condition, float limit = kPatience);
  // Since the start. Unlike the app's clocks, it never stands still.
  double Seconds() const { return static_cast<double>(frames_) * kStep; }

  // A tap would reach it now, and it would respond.
  bool CanTap(std::string_view name) const;
  bool CanTap(const Object& target) const;
  // Where a tap would reach it: its centre or, when that is covered, some other part.
  std::optional<Vec2> PointOn(const Object& target) const;

  // These scroll the target into view if need be. They are false, and do not tap, when it cannot
  // be reached.
  bool Tap(std::string_view name);
  bool Tap(const Object& target);
  bool TapWhenReady(std::string_view name, float limit = kPatience);
  // Drags the scroll views around `target` until it is in view.
  bool ScrollTo(const Object& target);

  // Each of these takes one frame or more.
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.15f);
  void Press(Vec2 point);
  void Move(Vec2 point, float seconds = 0);
  void Release();
  void Key(merivalo::Key key, float held_seconds = 0);
  // One step to the left, right, top or bottom: by its arrow key, or by a quick swipe.
  void ArrowKey(Cell step);
  void Swipe(Cell step);
  // The presses and keys so far.
  int Gestures() const { return gestures_; }

  // The button that leads past what stands in the way: a tutorial, an advertisement, a notice, an
  // offer or any other window. Null when there is none to tap now.
  const Object* WayOut() const;
  // Taps that button, if there is one.
  bool Dismiss();
  // Waits for `condition`, dismissing whatever comes up meanwhile.
  bool DismissUntil(const std::function<bool()>& condition, float limit = kPatience);
  // Waits for the button, closing the windows that come before it.
  bool TapPastWindows(std::string_view name);
  // Dismisses until nothing has come up for a moment. False when there is no end to it.
  bool Settle();
  // Waits for a rewarded advertisement, watches it to its end and closes it.
  bool WatchAd();

  // Waits out the start-up, or a transition that is under way, until the menu takes taps.
  bool ReachMenu();
  // Waits out the start-up, then changes scene as the app does. It returns once the transition and
  // any advertisement have gone, and leaves a tutorial open: follow it with Settle to play.
  bool Open(std::string_view scene);
  // Likewise, but by the game's tile, after granting the crowns that unlock it. A game without a
  // tile is opened directly.
  bool OpenFromMenu(std::string_view scene);
  // Waits until `arrived` holds and the transition and any advertisement have gone.
  bool Arrive(const std::function<bool()>& arrived);
  // The transition, an advertisement or another screen that outlasts scenes is up.
  bool SceneCovered() const;

  // Draws the screen into a PNG file.
  bool Shot(const std::string& file);

  // Leaves the app untouched for `seconds`, drawn as the app's window draws it and waiting as it
  // waits: in the real window if there is one, and otherwise on the virtual clock, whose waits for
  // events then take no time.
  Rest LeaveAlone(double seconds);

  // Raised around every frame, also those within a gesture.
  Event<> BeforeStep, AfterStep;

 private:
  const Object* Tappable(std::string_view name) const;
  void PutFingerDown(Vec2 point);
  bool WaitOutStartUp();

  Engine engine_;
  std::optional<Window> window_;
  // Of any scene.
  int loads_ = 0;
  bool menu_seen_ = false;
  long frames_ = 0;
  int gestures_ = 0;
  Vec2 pointer_;
};

// The active objects of that name, in the order of the tree.
std::vector<Object*> FindAll(std::string_view name);

}  // namespace merivalo
