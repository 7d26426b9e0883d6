#include "driver/commands/commands.h"
#include "shell/rush/crown_rush_manager.h"
#include "support/engine_test.h"
#include "support/scene_names.h"

namespace merivalo {
namespace {

// Runs the driver's commands, each line of which must be ok.
class Driven : public ::testing::Test {
 protected:
  Driver& Drive(SessionOptions options = {}) {
    options.engine.data_dir = data_.Path();
    return driver_.emplace(options, [this](const ResultLine& line) {
      EXPECT_TRUE(line.value("ok", false)) << line.dump(2);
      result = line;
    });
  }

  ResultLine result;

 private:
  TempFolder data_;
  LogCapture log_;
  std::optional<Driver> driver_;
};

class EveryGame : public Driven, public ::testing::WithParamInterface<std::string> {};
class EveryScene : public EveryGame {};

TEST_P(EveryGame, IsPlayedToItsEndTwice) {
  commands::Play(Drive(), GetParam(), 2);
  EXPECT_EQ(result["finished"], 2);
}

TEST_P(EveryScene, SurvivesAMonkey) { commands::Monkey(Drive(), GetParam(), 15); }

// Long words on the shortest canvas.
TEST_P(EveryScene, PassesTheAudit) {
  commands::Audit(Drive({.engine = {.screen_size = {360, 480}, .locale = "ru_RU"}}), GetParam());
}

TEST_F(Driven, CrownRushIsPlayedThrough) {
  Driver& driver = Drive();
  ASSERT_TRUE(driver.App().ReachMenu());
  const size_t games = CrownRushGames().size();
  // Crowns turn up by chance, so a run may go without any.
  for (int run = 0; run < 5; ++run) {
    commands::Rush(driver);
    EXPECT_EQ(result["stages"], games);
    if (result["crowns"] > 0) break;
  }
  EXPECT_GT(result["crowns"], 0);
}

INSTANTIATE_TEST_SUITE_P(, EveryGame, ::testing::ValuesIn(GameSceneNames()), SceneTestName);
INSTANTIATE_TEST_SUITE_P(, EveryScene, ::testing::ValuesIn(MenuAndGameSceneNames()), SceneTestName);

}  // namespace
}  // namespace merivalo
