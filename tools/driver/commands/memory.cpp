#include <malloc.h>

#include <cmath>
#include <fstream>
#include <string>

#include "driver/commands/commands.h"
#include "driver/tour.h"
#include "engine/prefs/prefs.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "services/ads/ads_manager.h"

namespace merivalo::commands {
namespace {

constexpr double kMemoryBudget = 200;
// In percent of the first tour's peak, for all the tours after it together.
constexpr double kGrowthBudget = 5;
// Of someone who has played long enough to be shown every kind of advertisement, so that the
// banner is there from the first tour on, as it would be for them in every one.
constexpr int kPlayedSeconds = 24 * 60 * 60;

// In megabytes, from the kernel's account of the process: "VmRSS" now, "VmHWM" at its highest.
double StatusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with(field + ":")) continue;
    return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  return 0;
}

// What the app holds of the allocator's memory, in megabytes; the rest of the resident memory
// is code, the drawing library's own mappings and what the allocator keeps free.
double HeapMegabytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
}

double Rounded(double value) { return std::round(value * 10) / 10; }

// Draws every frame as the window would, so that what the screens hold is made as it is for a
// player.
class Drawer : public Tracked {
 public:
  explicit Drawer(Session& session) {
    session.AfterStep.Add(this, [] {
      Screen::BuildFrame();
      Screen::PresentFrame();
    });
  }
};

void Measure(ResultLine& line) {
  line["rss_mb"] = Rounded(StatusMegabytes("VmRSS"));
  line["peak_mb"] = Rounded(StatusMegabytes("VmHWM"));
  line["heap_mb"] = Rounded(HeapMegabytes());
  // What the drawing keeps: the sheets of small pictures, the glyph pages, and the pixels of
  // every kept picture.
  Renderer& renderer = Engine::Get<Renderer>();
  line["sheets"] = renderer.sprites.Sheets();
  line["glyph_pages"] = renderer.atlas.Pages();
  line["pictures_mb"] = Rounded(static_cast<double>(renderer.sprites.Bytes()) / (1 << 20));
}

}  // namespace

void Memory(Driver& driver, const std::vector<std::string>& scenes, int tours) {
  Session& session = driver.App();
  Prefs().SetInt(Orvendel::AdsManager::PLAYED_TIME_PPKEY, kPlayedSeconds);
  Prefs().Save();
  Drawer drawer(session);
  double first_peak = 0;
  for (int tour = 1; tour <= tours; ++tour) {
    bool ok = true;
    driver.Attempt({{"tour", tour}}, [&](ResultLine& line) {
      ok = false;
      for (const std::string& scene : scenes) {
        line["scene"] = scene;
        Tour(driver, scene, [](const Sight&) {});
        ResultLine after{{"tour", tour}, {"scene", scene}};
        Measure(after);
        driver.Report(after);
      }
      line.erase("scene");
      const double peak = StatusMegabytes("VmHWM");
      if (tour == 1) first_peak = peak;
      const double growth = (peak / first_peak - 1) * 100;
      Measure(line);
      line["growth_percent"] = Rounded(growth);
      ResultLine over_budget = ResultLine::array();
      if (peak > kMemoryBudget) over_budget.push_back("peak_mb");
      if (growth > kGrowthBudget) over_budget.push_back("growth_percent");
      line["over_budget"] = over_budget;
      ok = true;
    });
    // A tour that got stuck has quit the app, and what follows would measure another process.
    if (!ok) return;
  }
}

}  // namespace merivalo::commands
