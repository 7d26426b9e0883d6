/*
 * Feeds short scripts to a driver and reads back the result lines that it reports. The fixture
 * gathers those lines in order, so a test can match answers to steps by index, and AllOk tells
 * whether a step has failed.
 */
#include <sstream>

#include "driver/commands/commands.h"
#include "support/engine_test.h"

namespace merivalo {
namespace {

class ScriptTest : public ::testing::Test {
 protected:
  void Run(const std::string& script) {
    std::istringstream steps(script);
    commands::Script(driver, steps);
  }

  TempFolder data;
  LogCapture log;
  std::vector<ResultLine> lines;
  // Declared last because it takes the folder's path and its callback fills the lines; it is also
  // destroyed first.
  Driver driver{{.engine = {.data_dir = data.Path()}},
                [this](const ResultLine& line) { lines.push_back(line); }};
};

TEST_F(ScriptTest, StoresEachValueAsWhatItLooksLike) {
  Run("set a -7\nset b 2.5\nset c two words\ncrowns 12\nget a\nget b\nget c\nget d\ncrowns");
  ResultLine values;
  for (size_t i = 4; i < lines.size(); ++i) values.push_back(lines[i]["value"]);
  EXPECT_EQ(values.dump(), R"([-7,2.5,"two words",null,12])");
  EXPECT_TRUE(driver.AllOk());
}

TEST_F(ScriptTest, AnswersABadStepAndGoesOn) {
  Run("jump\nwait soon\nwait -1\nkey F13\ntap Nothing\nopen Nowhere\nshot /no/such/folder.png");
  ASSERT_EQ(lines.size(), 7u);
  for (const ResultLine& line : lines) EXPECT_EQ(line["ok"], false) << line;
  EXPECT_FALSE(driver.AllOk());
}

TEST_F(ScriptTest, TapsWhereTheTreeSaysThatAnObjectIs) {
  Run("open Menu\ntree");
  const ResultLine objects = lines.back()["objects"];
  const auto button = std::find_if(objects.begin(), objects.end(), [](const ResultLine& object) {
    return object["name"] == "Settings";
  });
  ASSERT_NE(button, objects.end());
  const std::vector<int> rect = (*button)["rect"];
  // Half the width and height are added to the rectangle's corner to tap its centre.
  Run(fmt::format("tap {} {}\nwait 1\ntap Close", rect[0] + rect[2] / 2, rect[1] + rect[3] / 2));
  EXPECT_TRUE(driver.AllOk());
}

}  // namespace
}  // namespace merivalo
