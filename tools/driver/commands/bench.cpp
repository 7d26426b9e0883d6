#include <unistd.h>

#include <fmt/format.h>
#include <ctime>
#include <fstream>

#include "driver/commands/commands.h"
#include "driver/match.h"
#include "engine/core/background_task.h"
#include "engine/core/camera.h"
#include "engine/render/screen.h"

namespace merivalo::commands {
namespace {

constexpr double kCpuP99Budget = 1;
constexpr double kCpuMaxBudget = 8;
constexpr double kFloorsPerFrameBudget = 8;
constexpr double kLoadBudget = 100;
constexpr double kMemoryBudget = 200;
// In percent of one core, for a screen left alone once whatever a touch set going has come to
// rest: one that stays still waits for events, and one whose prompt loops draws only that. A
// screen that draws no more frames a second than a ticking clock does is still.
constexpr double kStillBudget = 0.5;
constexpr double kPromptBudget = 8;
constexpr double kMostFramesWhenStill = 2;
constexpr float kSettleSeconds = 3;
// The player's moves after which a match waits with its prompt.
constexpr int kMovesBeforePrompt = 2;

// The floor is measured among the frames, so that both meet the same load on the machine.
constexpr size_t kFramesPerFloor = 10;

double Milliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}
double WallTime() { return Milliseconds(CLOCK_MONOTONIC); }
double ThreadTime() { return Milliseconds(CLOCK_THREAD_CPUTIME_ID); }
// Every thread's: the pictures' workers and the drawing's, too.
double ProcessTime() { return Milliseconds(CLOCK_PROCESS_CPUTIME_ID); }

double ResidentMegabytes() {
  double size = 0, resident_pages = 0;
  std::ifstream("/proc/self/statm") >> size >> resident_pages;
  return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double Quantile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0;
  std::ranges::sort(samples);
  return samples[static_cast<size_t>(fraction * static_cast<double>(samples.size() - 1))];
}

// Draws every frame of one scene as the window does, for as long as it lives, and times those of
// the bot's play.
class FrameMeter : public Tracked {
 public:
  FrameMeter(Session& session, std::string scene) : scene_(std::move(scene)) {
    session.BeforeStep.Add(this, &FrameMeter::Begin);
    session.AfterStep.Add(this, &FrameMeter::End);
    Scenes::OnLoaded().Add(this, [this](const std::string&) { loaded_ = true; });
  }

  void Summarise(ResultLine& line) const {
    ResultLine over_budget = ResultLine::array();
    const auto put = [&](const char* name, double value, std::optional<double> budget) {
      line[name] = std::round(value * 100) / 100;
      if (budget && value > *budget) over_budget.push_back(name);
    };
    const double floor = Quantile(floors_, 0.5);
    put("drawn",
        static_cast<double>(frames_.size()) / static_cast<double>(std::max<size_t>(cpu_.size(), 1)),
        std::nullopt);
    put("cpu_p99_ms", Quantile(cpu_, 0.99), kCpuP99Budget);
    put("cpu_max_ms", Quantile(cpu_, 1), kCpuMaxBudget);
    put("frame_p99_ms", Quantile(frames_, 0.99), floor * kFloorsPerFrameBudget);
    put("floor_ms", floor, std::nullopt);
    put("load_ms", Quantile(loads_, 1), kLoadBudget);
    put("rss_mb", ResidentMegabytes(), kMemoryBudget);
    for (const Resting& resting : resting_) {
      put(fmt::format("{}_fps", resting.state).c_str(), resting.fps, std::nullopt);
      put(fmt::format("{}_cpu", resting.state).c_str(), resting.cpu,
          resting.fps > kMostFramesWhenStill ? kPromptBudget : kStillBudget);
    }
    line["over_budget"] = over_budget;
  }

  // Lets the screen come to rest untouched, and then measures it, as `state`, for `seconds`: its
  // share of one core, and the frames a second that it drew.
  void MeasureIdle(Session& session, const char* state, float seconds) {
    timing_ = false;
    session.Wait(kSettleSeconds);
    drawing_ = false;
    const double start = ProcessTime();
    const Rest rest = session.LeaveAlone(seconds);
    const double cpu = (ProcessTime() - start) / (seconds * 1e3) * 100;
    drawing_ = true;
    resting_.push_back({state, cpu, static_cast<double>(rest.drawn) / seconds});
  }

 private:
  void Begin() {
    loaded_ = false;
    wall_start_ = WallTime();
    thread_start_ = ThreadTime();
  }

  void End() {
    if (!drawing_ || Scenes::ActiveName() != scene_) return;
    Screen::BuildFrame();
    const double cpu = ThreadTime() - thread_start_;
    const bool drawn = Screen::PresentFrame();
    const double frame = WallTime() - wall_start_;
    if (!timing_) return;
    if (loaded_) {
      loads_.push_back(frame);
      return;
    }
    cpu_.push_back(cpu);
    // A frame that is not drawn costs its logic and little more.
    if (drawn) frames_.push_back(frame);
    if (cpu_.size() % kFramesPerFloor == 0) {
      const double start = WallTime();
      Screen::PresentFloor();
      floors_.push_back(WallTime() - start);
    }
  }

  struct Resting {
    const char* state;
    double cpu;
    double fps;
  };

  std::string scene_;
  bool loaded_ = false;
  bool timing_ = true;
  bool drawing_ = true;
  std::vector<Resting> resting_;
  double wall_start_ = 0;
  double thread_start_ = 0;
  std::vector<double> cpu_, frames_, floors_, loads_;
};

void Browse(Session& session, double seconds) {
  OpenMenu(session);
  Vec2 stroke{0, Camera::CanvasSize().y / 4};
  for (const double end = session.Seconds() + seconds; session.Seconds() < end; stroke = -stroke) {
    session.Drag(-stroke, stroke);
    session.Wait(1);
  }
}

void PlayMatches(Session& session, const std::string& scene, double seconds) {
  Match match = StartMatch(session, scene);
  const double end = session.Seconds() + seconds;
  while (match.PlayFor(end - session.Seconds())) match.Replay();
}

}  // namespace

void Bench(Driver& driver, const std::string& scene, float seconds, float idle_seconds) {
  driver.Attempt({{"scene", scene}}, [&](ResultLine& line) {
    Session& session = driver.App();
    Require(session.Open(kMenuScene), "the menu does not open");
    // Frames are measured as a player meets them: they go on while a search thinks.
    AwaitBackgroundWork(false);
    // Starting the video is no part of a scene's load.
    Screen::Capture();
    FrameMeter meter(session, scene);
    if (scene == kMenuScene) {
      Browse(session, seconds);
      OpenMenu(session);
      meter.MeasureIdle(session, "idle", idle_seconds);
    } else {
      PlayMatches(session, scene, seconds);
      // A match that nobody has touched yet, and then one that waits for the player's next move.
      StartMatch(session, scene);
      meter.MeasureIdle(session, "idle", idle_seconds);
      // The time left alone is no part of the bot's match.
      Match match(session, scene);
      const int moves = session.Gestures() + kMovesBeforePrompt;
      match.PlayUntil([&] { return session.Gestures() >= moves; });
      meter.MeasureIdle(session, "prompt", idle_seconds);
    }
    meter.Summarise(line);
  });
  AwaitBackgroundWork(true);
}

}  // namespace merivalo::commands
