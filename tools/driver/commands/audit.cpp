#include <fmt/core.h>

#include <mutex>
#include <set>

#include "driver/commands/commands.h"
#include "driver/inspection.h"
#include "driver/tour.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"

namespace merivalo::commands {
namespace {

// What pops or slides is too small or out of place for a moment, so a flaw must last.
constexpr int kLooks = 4;
constexpr float kBetweenLooks = 0.15f;

// Listens to the log for as long as it lives. Missing sounds and drawn pictures show only there.
class LoggedErrors {
 public:
  LoggedErrors() {
    previous_ = SetLogSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) {
        const std::lock_guard lock(mutex_);
        lines_.emplace(line);
      }
      previous_ ? previous_(level, line) : WriteToStderr(level, line);
    });
  }
  ~LoggedErrors() { SetLogSink(std::move(previous_)); }

  std::set<std::string> Lines() {
    const std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  std::mutex mutex_;
  std::set<std::string> lines_;
  LogSink previous_;
};

std::vector<Flaw> LastingFlaws(const Sight& sight) {
  std::vector<Flaw> flaws = InspectScreen();
  for (int look = 1; look < kLooks && !flaws.empty(); ++look) {
    sight.linger(kBetweenLooks);
    const std::vector<Flaw> now = InspectScreen();
    std::erase_if(flaws, [&](const Flaw& flaw) {
      return std::ranges::none_of(now, [&](const Flaw& other) {
        return other.object == flaw.object && other.kind == flaw.kind;
      });
    });
  }
  return flaws;
}

}  // namespace

void Audit(Driver& driver, const std::string& scene) {
  const ResultLine blank{{"scene", scene}, {"ok", true}, {"problems", ResultLine::array()}};
  driver.Attempt(blank, [&](ResultLine& line) {
    LoggedErrors errors;
    std::set<std::string> told;
    // From the start-up on.
    if (scene == kMenuScene) driver.Quit();
    Tour(driver, scene, [&](const Sight& sight) {
      Screen::Capture();
      for (const Flaw& flaw : LastingFlaws(sight)) {
        if (!told.insert(flaw.description).second) continue;
        line["problems"].push_back(fmt::format("{}: {}", sight.name, flaw.description));
      }
    });
    for (const std::string& error : errors.Lines()) line["problems"].push_back("logged: " + error);
    line["ok"] = line["problems"].empty();
  });
}

}  // namespace merivalo::commands
