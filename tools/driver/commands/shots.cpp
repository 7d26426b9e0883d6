#include <fmt/core.h>

#include <filesystem>

#include "driver/commands/commands.h"
#include "driver/tour.h"

namespace merivalo::commands {

void Shots(Driver& driver, const std::string& scene, const std::string& folder) {
  // A folder that cannot be made shows in the first picture.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  try {
    // From the start-up on.
    if (scene == kMenuScene) driver.Quit();
    Tour(driver, scene, [&](const Sight& sight) {
      const std::string file = fmt::format("{}/{}-{}.png", folder, scene, sight.name);
      driver.Report({{"scene", scene}, {"ok", driver.App().Shot(file)}, {"file", file}});
    });
  } catch (const Stuck& stuck) {
    driver.GiveUp({{"scene", scene}}, stuck);
  }
}

}  // namespace merivalo::commands
