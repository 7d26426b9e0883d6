#include "driver/commands/commands.h"
#include "driver/match.h"
#include "engine/core/camera.h"
#include "engine/ui/button.h"

namespace merivalo::commands {
namespace {

// Longer than it takes any button to lead to another scene.
constexpr float kCalmDown = 8;
// How long the monkey may stay in a scene that it was not put in.
constexpr float kLongestStray = 2;

// Does at random what no sensible player would.
class Mischief {
 public:
  explicit Mischief(Session& session)
      : session_(session), rng_(~Engine::Current().Options().seed) {}

  void DoSomething() {
    struct Act {
      int weight;
      void (Mischief::*run)();
    };
    static constexpr Act kActs[] = {
        {60, &Mischief::TapAnywhere},  {60, &Mischief::TapSomething}, {30, &Mischief::DragAnywhere},
        {14, &Mischief::PressAnyKey},  {10, &Mischief::TapButton},    {10, &Mischief::Dismiss},
        {5, &Mischief::BreakOffTouch}, {4, &Mischief::Pause},         {4, &Mischief::Idle},
        {2, &Mischief::Minimise},      {1, &Mischief::Back}};
    int total = 0;
    for (const Act& act : kActs) total += act.weight;
    int roll = rng_.Range(0, total);
    const Act* act = kActs;
    while ((roll -= act->weight) >= 0) ++act;
    (this->*act->run)();
    session_.Step(rng_.Range(0, 6));
  }

 private:
  Vec2 Anywhere() { return Camera::ViewportToWorld({rng_.Value(), rng_.Value()}); }

  // The centre of some T that responds, whether or not it is covered.
  template <class T>
  Vec2 OnSome() {
    std::vector<T*> areas = Scenes::Canvas().GetAllInChildren<T>();
    std::erase_if(areas, [](const T* area) { return !area->Responds(); });
    return areas.empty() ? Anywhere() : rng_.Pick(areas)->object().WorldRect().Center();
  }

  void TapAnywhere() { session_.Tap(Anywhere()); }
  void TapSomething() { session_.Tap(OnSome<PointerArea>()); }
  // Often twice, as an impatient finger does.
  void TapButton() {
    const Vec2 point = OnSome<Button>();
    for (int taps = rng_.Range(1, 3); taps > 0; --taps) session_.Tap(point);
  }
  void DragAnywhere() {
    const Vec2 from = rng_.Chance(0.5f) ? Anywhere() : OnSome<PointerArea>();
    const Vec2 to = Anywhere();
    session_.Drag(from, to, rng_.Range(0.f, 0.25f));
  }
  // Something else happens while the finger is down, and then the touch is cancelled.
  void BreakOffTouch() {
    session_.Press(OnSome<PointerArea>());
    session_.Move(Anywhere(), 0.05f);
    PressAnyKey();
    Input::PointerCancel();
    session_.Step();
  }
  void PressAnyKey() {
    const Key last = rng_.Chance(0.7f) ? Key::Backspace : Key::Digit9;
    session_.Key(Key{rng_.Range(static_cast<int>(Key::Left), static_cast<int>(last) + 1)});
  }
  // This also breaks off advertisements half-way.
  void Dismiss() { session_.Dismiss(); }
  void Pause() { session_.Tap("Pause"); }
  void Back() { session_.Key(Key::Back); }
  void Idle() { session_.Wait(rng_.Range(0.3f, 1.2f)); }
  void Minimise() {
    Engine& engine = Engine::Current();
    if (engine.Modal()) return;
    engine.SetAppPaused(true);
    engine.SetAppPaused(false);
  }

  Session& session_;
  Rng rng_;
};

void Enter(Session& session, const std::string& scene) {
  if (scene == kMenuScene) {
    OpenMenu(session);
  } else {
    Require(session.OpenFromMenu(scene), "the game does not open from the menu");
  }
}

// Lets whatever the last taps began come to its end.
void CalmDown(Session& session) {
  session.DismissUntil([] { return false; }, kCalmDown);
}

}  // namespace

void Monkey(Driver& driver, const std::string& scene, float seconds) {
  driver.Attempt({{"scene", scene}, {"ok", true}, {"events", 0}}, [&](ResultLine& line) {
    Session& session = driver.App();
    Enter(session, scene);
    Mischief mischief(session);
    int events = 0;
    // The way back into the scene does not count as time spent.
    for (double spent = 0, strayed = 0; spent < seconds;) {
      const double before = session.Seconds();
      mischief.DoSomething();
      line["events"] = ++events;
      (Scenes::ActiveName() == scene ? spent : strayed) += session.Seconds() - before;
      if (strayed > kLongestStray) {
        strayed = 0;
        CalmDown(session);
        Enter(session, scene);
      }
    }

    CalmDown(session);
    if (scene == kMenuScene || Scenes::ActiveName() != scene) Enter(session, scene);
    if (scene == kMenuScene) return;
    Match match(session, scene);
    if (match.bot().Result()) match.Replay();
    match.Finish();
    match.GoHome();
  });
}

}  // namespace merivalo::commands
