#include "driver/tour.h"

#include <fmt/core.h>

#include <optional>
#include <set>

#include "driver/match.h"
#include "driver/shell_screens.h"
#include "shell/kit/page_dots.h"

namespace merivalo {
namespace {

// Enough for a window to open, a page to turn, or a piece to land.
constexpr float kSettleTime = 0.7f;
// Enough for the end pop-up, with its first crowns on their way.
constexpr float kEndSettleTime = 1.6f;
// Enough for a closed tutorial or pause menu to hand over to the game.
constexpr float kHandOverTime = 1.2f;
constexpr int kMaxPages = 12;
constexpr int kMaxMatches = 5;

// Shows each screen once.
class Guide {
 public:
  Guide(Session& session, const Viewer& viewer) : session_(session), viewer_(viewer) {}

  bool Shown(const std::string& name) const { return shown_.contains(name); }

  void Show(const std::string& name, float settle_time = kSettleTime) {
    Show({name, [this](float seconds) { session_.Wait(seconds); }}, settle_time);
  }

  void Show(const Sight& sight, float settle_time) {
    if (!shown_.insert(sight.name).second) return;
    sight.linger(settle_time);
    viewer_(sight);
  }

 private:
  Session& session_;
  const Viewer& viewer_;
  std::set<std::string> shown_;
};

// The page that the dots of an open tutorial mark, if it has dots.
std::optional<int> ShownPage() {
  for (const PageDots* dots : Scenes::Canvas().GetAllInChildren<PageDots>()) {
    if (dots->Running()) return dots->current;
  }
  return std::nullopt;
}

void ShowTutorial(Session& session, Guide& guide) {
  guide.Show("tutorial");
  for (int page = 2; page <= kMaxPages; ++page) {
    const std::optional<int> before = ShownPage();
    if (!session.Tap("Next")) return;
    const std::optional<int> after = ShownPage();
    Require(!before || after != before, "the tutorial's Next does not turn its page");
    // Some tutorials go round in a ring.
    if (after == 0) return;
    guide.Show(fmt::format("tutorial-{}", page));
  }
}

void TourGame(Session& session, const std::string& scene, Guide& guide) {
  Match match = StartMatch(session, scene);
  match.bot().on_look = [&](std::string_view screen) { guide.Show(std::string(screen)); };
  const auto tutorial_opens = [&] {
    return session.WaitUntil([&] { return session.CanTap("Next") || session.CanTap("Close"); },
                             kHandOverTime);
  };
  if (tutorial_opens()) ShowTutorial(session, guide);

  // A match can be over before its middle was seen.
  const auto play_on = [&](const std::function<bool()>& enough) {
    for (int matches = 1; match.PlayUntil(enough); ++matches) {
      Require(matches < kMaxMatches, "every match ends before its middle");
      match.Replay();
    }
  };
  const auto pass_time = [&](float seconds) {
    if (match.bot().RealTime()) {
      match.PlayFor(seconds);
    } else {
      session.Wait(seconds);
    }
  };
  play_on([&] { return match.bot().MidMatch(); });
  guide.Show({"play", pass_time}, kSettleTime);

  play_on([] { return true; });
  if (!match.bot().Pause()) {
    // It may just have been lost, with an offer to go on in the way.
    match.Finish();
    match.Replay();
    pass_time(kHandOverTime);
    Require(match.bot().Pause(), "the game cannot be paused");
  }
  guide.Show("pause");
  if (!guide.Shown("tutorial") && session.Tap("Tutorial")) {
    session.Wait(kHandOverTime);
    ShowTutorial(session, guide);
    session.Dismiss();
  } else {
    Require(match.bot().Resume(), "the game cannot be resumed");
  }
  pass_time(kHandOverTime);
  match.bot().VisitExtraScreens();

  match.Finish();
  guide.Show("end", kEndSettleTime);
  match.GoHome();
}

// The scenes before the menu, and every notice on the way.
void TourStartUp(Session& session, Guide& guide) {
  int notices = 0;
  const bool arrived = session.WaitUntil([&] {
    if (session.WayOut()) {
      guide.Show(fmt::format("notice-{}", ++notices));
      session.Dismiss();
    } else if (Scenes::ActiveName() == kMenuScene) {
      // Its own notices take a moment to come up.
      return !session.WaitUntil([&] { return session.WayOut() != nullptr; }, kHandOverTime);
    } else if (!Scenes::ActiveName().empty()) {
      guide.Show("start-" + Scenes::ActiveName());
    }
    return false;
  });
  Require(arrived, "the start-up does not reach the menu");
}

void TourShell(Session& session, Guide& guide) {
  TourStartUp(session, guide);
  for (const ShellScreen& screen : ShellScreens()) {
    OpenMenu(session);
    Require(screen.open(session), fmt::format("the screen \"{}\" does not open", screen.name));
    guide.Show(std::string(screen.name), screen.settle_time);
  }
}

}  // namespace

void Tour(Driver& driver, const std::string& scene, const Viewer& viewer) {
  Session& session = driver.App();
  Guide guide(session, viewer);
  if (scene == kMenuScene) {
    TourShell(session, guide);
  } else {
    TourGame(session, scene, guide);
  }
}

}  // namespace merivalo
