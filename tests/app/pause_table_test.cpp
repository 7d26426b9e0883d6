#include <fmt/core.h>

#include <map>
#include <set>

#include "driver/driver.h"
#include "driver/match.h"
#include "engine/anim/particles.h"
#include "engine/render/graphic.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/ui/canvas_group.h"
#include "games/bingo/controller.h"
#include "games/bubble_shooter/controller.h"
#include "games/dots_and_boxes/controller.h"
#include "games/falling_blocks/controller.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/match_clock.h"
#include "shell/kit/counters.h"
#include "shell/kit/die_view.h"
#include "support/app_test.h"
#include "support/scene_names.h"

namespace merivalo {
namespace {

// Longer than the wait for bingo's next ball, and long enough for a computer to answer and a piece
// to fall a few rows.
constexpr float kHeldSeconds = 10;
// For the pause window to open, in real time.
constexpr float kOpeningSeconds = 1;
// For the match to show that it goes on once resumed.
constexpr double kMovesOnSeconds = 30;
constexpr int kMaxMatches = 5;
// Longer than a game that does not wait for the player stops to show what was just done.
constexpr float kLullSeconds = 1.5f;

// Everything that moves or counts in the match, by where it lies in the scene: each object's place,
// size, turn, colour and text, its picture, bar and die, the match clocks, the challenge clock and
// what the boards that paint themselves show. What the pause itself shows is left out.
using Fingerprint = std::map<std::string, std::string>;

void CollectActive(const Object& object, std::set<const Object*>& active) {
  active.insert(&object);
  for (const Object* child : object.Children()) {
    if (child->Active()) CollectActive(*child, active);
  }
}

std::set<const Object*> ActiveObjects() {
  std::set<const Object*> active;
  CollectActive(Scenes::Root(), active);
  return active;
}

// What has come up since `before`: the pause's own window.
std::set<const Object*> ShownSince(const std::set<const Object*>& before) {
  std::set<const Object*> shown = ActiveObjects();
  std::erase_if(shown, [&](const Object* object) { return before.contains(object); });
  return shown;
}

// A window that waits unseen, and an effect that plays out by itself, are not the match.
bool Unseen(const Object& object) {
  const auto* group = object.Get<CanvasGroup>();
  return (group && group->alpha <= 0) || object.Get<Particles>();
}

// Idle loops that show no state of the match and go on in the pause as the pause panel's own
// motion does: the place and colour of what they move are left out, though not its picture or text.
// Each is named as a parent and a child, "Item/Picture", or as one object.
const std::multimap<std::string_view, std::string_view> kIdleLoops = {
    {"Snake", "Item/Picture"},  // the food breathes
    {"SosGame", "Figure"},      // the castaways bob and breathe
    {"SosGame", "Shark"},       // a fin crosses the sea now and then
};

bool IdleLoop(const Object& object) {
  const auto [first, last] = kIdleLoops.equal_range(Scenes::ActiveName());
  return std::any_of(first, last, [&](const auto& loop) {
    const std::string_view path = loop.second;
    const size_t slash = path.find('/');
    if (slash == path.npos) return object.name == path;
    return object.name == path.substr(slash + 1) && object.Parent() &&
           object.Parent()->name == path.substr(0, slash);
  });
}

void Note(const Object& object, const std::string& path, const std::set<const Object*>& left_out,
          bool idle, Fingerprint& print) {
  if (left_out.contains(&object) || Unseen(object)) return;
  idle = idle || IdleLoop(object);
  std::string value;
  if (!idle) {
    const Vec2 at = object.WorldPosition(), size = object.Size();
    value = fmt::format("at {:.3f},{:.3f} size {:.3f},{:.3f} scale {:.3f},{:.3f} turn {:.3f}", at.x,
                        at.y, size.x, size.y, object.scale.x, object.scale.y, object.rotation);
    // Some boards show a piece by the colour of their cells.
    if (const auto* graphic = object.Get<Graphic>()) {
      const Color color = graphic->color;
      value +=
          fmt::format(" colour {:.3f},{:.3f},{:.3f},{:.3f}", color.r, color.g, color.b, color.a);
    }
  }
  if (const auto* label = object.Get<Label>()) value += fmt::format(" \"{}\"", label->Text());
  if (const auto* image = object.Get<Image>()) value += " " + image->sprite.Name();
  if (const auto* bar = object.Get<ProgressBar>()) value += fmt::format(" bar {:.4f}", bar->value);
  if (const auto* die = object.Get<DieFace>()) value += fmt::format(" die {}", die->face);
  print[path] = std::move(value);
  for (int index = 0; const Object* child : object.Children()) {
    if (child->Active()) {
      Note(*child, fmt::format("{}/{}[{}]", path, child->name, index), left_out, idle, print);
    }
    ++index;
  }
}

// What boards that paint themselves show, read from their games.
std::string Painted() {
  std::string state;
  if (const auto* game = Scenes::FindComponent<falling_blocks::Tetris_GameManager>()) {
    for (const int cell : game->Board().Values()) state += fmt::format("{} ", cell);
    if (const auto& piece = game->CurrentPiece()) {
      for (const Cell cell : piece->Cells()) state += fmt::format("{},{} ", cell.column, cell.row);
    }
  }
  if (const auto* game = Scenes::FindComponent<bubble_shooter::BubblePuzzleManager>()) {
    const bubble_shooter::Honeycomb& board = game->Board();
    for (int id = 0; id < board.SpotCount(); ++id) {
      const auto& bubble = board.Spot(id).bubble;
      state += bubble ? fmt::format("{} ", static_cast<int>(bubble->color)) : ". ";
    }
    state += fmt::format("rows added {}", board.RowsAdded());
  }
  if (const auto* game = Scenes::FindComponent<bingo::Ctrl_Bingo>()) {
    for (const int ball : game->Drum().lBolasSalidas) state += fmt::format("{} ", ball);
  }
  if (const auto* game = Scenes::FindComponent<dots_and_boxes::Ctrl_Matriz>()) {
    const dots_and_boxes::Board& board = game->State();
    for (int line = 0; line < board.LineCount(); ++line) state += board.Drawn(line) ? '|' : '.';
  }
  return state;
}

Fingerprint Take(const std::set<const Object*>& left_out) {
  Fingerprint print;
  Note(Scenes::Root(), Scenes::Root().name, left_out, false, print);
  int clocks = 0;
  for (const MatchClock* clock : Scenes::Root().GetAllInChildren<MatchClock>()) {
    print[fmt::format("match clock {}", clocks++)] = fmt::format("{:.3f}", clock->Seconds());
  }
  print["challenge clock"] = std::to_string(ChallengeSeconds());
  print["painted boards"] = Painted();
  return print;
}

// What differs, a few lines of it.
std::string Changes(const Fingerprint& before, const Fingerprint& after) {
  std::string changes;
  int shown = 0;
  const auto note = [&](const std::string& key, std::string_view was, std::string_view is) {
    if (++shown <= 8) changes += fmt::format("\n  {}: {} -> {}", key, was, is);
  };
  for (const auto& [key, value] : before) {
    const auto found = after.find(key);
    if (found == after.end()) {
      note(key, value, "gone");
    } else if (found->second != value) {
      note(key, value, found->second);
    }
  }
  for (const auto& [key, value] : after) {
    if (!before.contains(key)) note(key, "absent", value);
  }
  if (shown > 8) changes += fmt::format("\n  and {} more", shown - 8);
  return changes;
}

class ThePause : public AppTest, public ::testing::WithParamInterface<std::string> {};

// For every game: its bot plays into the middle of a match and presses the pause button as a
// player does. Nothing in the match may move while the pause is open, and once it is resumed the
// match goes on, so that a fingerprint that sees nothing cannot pass.
TEST_P(ThePause, HoldsTheMatchUntilItIsResumed) {
  Session& app = Launch();
  Match match = StartMatch(app, GetParam());
  // Into the middle of a match and, in a game that waits for the player, one move further, so that
  // the computer has its answer to give while the pause is open; in one that does not, on to a
  // moment when it moves. False when the match ended first.
  const auto into_the_middle = [&] {
    if (match.PlayUntil([&] { return match.bot().MidMatch(); })) return false;
    if (match.bot().RealTime()) {
      // Not in a lull, as while rows are cleared, but while the match is on the move.
      if (match.PlayFor(kLullSeconds)) return false;
      Fingerprint last = Take({});
      return !match.PlayUntil([&] {
        Fingerprint now = Take({});
        const bool moving = now != last;
        last = std::move(now);
        return moving;
      });
    }
    const int gestures = app.Gestures();
    return !match.PlayUntil([&] { return app.Gestures() > gestures; });
  };
  // That move may also have ended the match, and then there is nothing to pause.
  std::set<const Object*> before_pause;
  for (int matches = 1;; ++matches) {
    ASSERT_LT(matches, kMaxMatches) << "no match can be paused in its middle";
    if (into_the_middle()) {
      before_pause = ActiveObjects();
      if (match.bot().Pause()) break;
      match.Finish();
    }
    match.Replay();
  }
  app.Wait(kOpeningSeconds);
  // What the pause opens is not the match.
  const std::set<const Object*> left_out = ShownSince(before_pause);

  const Fingerprint paused = Take(left_out);
  app.Wait(kHeldSeconds);
  const Fingerprint held = Take(left_out);
  EXPECT_TRUE(held == paused) << "the match moved during the pause:" << Changes(paused, held);

  ASSERT_TRUE(match.bot().Resume()) << "the game cannot be resumed";
  const double until = app.Seconds() + kMovesOnSeconds;
  const auto moved = [&] { return Take(left_out) != held; };
  match.PlayUntil([&] { return app.Seconds() >= until || moved(); });
  EXPECT_TRUE(moved()) << "the match does not go on after the pause";
}

INSTANTIATE_TEST_SUITE_P(, ThePause, ::testing::ValuesIn(GameSceneNames()), SceneTestName);

}  // namespace
}  // namespace merivalo
