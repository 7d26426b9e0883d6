/*
 * Checks reading of shipped resources, writing to the data folder, parsing of JSON and the
 * settings that a data folder may override. The common thread is refusal: a bad path, text or
 * value must give nothing or leave the default, and the log is counted to see that each failure is
 * reported as often as it should be.
 */
#include "engine/resources/resources.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/resources/data_folder.h"
#include "engine/resources/deployment.h"
#include "engine/resources/json.h"
#include "support/engine_test.h"

namespace merivalo {
namespace {

using namespace std::string_literals;
using ::testing::Contains;
using ::testing::Each;
using ::testing::EndsWith;
using ::testing::IsEmpty;

TEST(ResourcesTest, ListsShippedAndGeneratedFilesInOrder) {
  EXPECT_THAT(Resources::List("sounds"), Contains("sounds/shell.sounds"));
  // List stays in the folder itself, while ListAll goes down into subfolders, where the sound
  // files are.
  EXPECT_THAT(Resources::List("sounds", ".ogg"), IsEmpty());
  EXPECT_THAT(Resources::List("no such folder"), IsEmpty());

  const auto sounds = Resources::ListAll("sounds/", ".ogg");
  EXPECT_THAT(sounds, Contains("sounds/shell/click.ogg"));
  EXPECT_THAT(sounds, Each(EndsWith(".ogg")));
  EXPECT_TRUE(std::ranges::is_sorted(sounds));
  EXPECT_TRUE(Resources::Read(sounds.at(0)).value().starts_with("OggS"));
}

TEST(ResourcesTest, NoPathLeadsOutOfTheRoots) {
  // If the file were not there, the refusals below would prove nothing.
  ASSERT_TRUE(Resources::Exists("settings.json"));
  // Even the file's own located path is refused. The s suffix keeps the null byte in the string; a
  // C function would stop at it and open settings.json.
  for (const std::string& path :
       {"../assets/settings.json"s, "sounds/../../assets/settings.json"s,
        *Resources::Locate("settings.json"), "settings.json\0.png"s, "sounds"s, ""s}) {
    EXPECT_FALSE(Resources::Read(path)) << path;
  }
  EXPECT_THAT(Resources::List(".."), IsEmpty());
}

TEST(DataFolderTest, WritesOnlyWithinItselfAndReportsFailure) {
  const LogCapture log;
  const TempFolder outer;
  const DataFolder folder(outer.Path() + "/data");
  EXPECT_TRUE(folder.Write("cache/picture", "old"));
  EXPECT_TRUE(folder.Write("cache/picture", "n\0w"s));
  EXPECT_EQ(folder.Read("cache/picture"), "n\0w"s);

  outer.Write("secret", "kept");
  EXPECT_FALSE(folder.Read("../secret"));
  // Besides the two paths that lead out, one names a folder and one would need a file as its
  // parent. Each adds one of the 4 log lines.
  for (const std::string& name :
       {"../secret"s, outer.Path() + "/secret", "cache"s, "cache/picture/below"s}) {
    EXPECT_FALSE(folder.Write(name, "lost")) << name;
  }
  EXPECT_EQ(log.Count("Cannot write"), 4);
  EXPECT_EQ(DataFolder(outer.Path()).Read("secret"), "kept");
}

TEST(JsonTest, BadTextIsLoggedWithoutBeingQuoted) {
  const LogCapture log;
  // Nested 100,000 deep, it must be refused and not exhaust the stack. Of the others, 1e999 is too
  // large for a double and \xFF is not valid UTF-8.
  const std::string bottomless = std::string(100'000, '[') + std::string(100'000, ']');
  for (const std::string& text : {""s, R"({"key": "secret)"s, "1e999"s, "\"\xFF\""s, bottomless}) {
    EXPECT_FALSE(ParseJson(text, "the reply"));
  }
  EXPECT_EQ(log.Count("the reply is not valid JSON"), 5);
  EXPECT_EQ(log.Count("secret"), 0);
}

TEST(JsonTest, AFieldThatDoesNotFitKeepsItsDefault) {
  const LogCapture log;
  const Json record = *ParseJson(R"({"whole": 3.0, "half": 3.5, "huge": 3000000000, "text": "4",
                                     "vast": 1e300, "list": [1, 2], "mixed": [1, "2"]})",
                                 "record");
  int number = -1;
  // A refused value leaves number at -1. Only four are logged, as a missing key is passed over in
  // silence. The huge value, 3,000,000,000, is beyond the largest int, 2,147,483,647.
  for (const char* key : {"half", "huge", "text", "list", "missing"}) {
    EXPECT_FALSE(ReadField(record, key, number)) << key;
  }
  EXPECT_EQ(number, -1);
  EXPECT_EQ(log.Count("Ignoring"), 4);

  EXPECT_EQ(JsonField<int>(record, "whole"), 3);
  EXPECT_EQ(JsonField<float>(record, "half"), 3.5f);
  EXPECT_EQ(JsonField<std::vector<int>>(record, "list"), (std::vector{1, 2}));
  EXPECT_FALSE(JsonField<float>(record, "vast"));
  // One element of the wrong type refuses the whole list.
  EXPECT_FALSE(JsonField<std::vector<int>>(record, "mixed"));
  EXPECT_FALSE(JsonField<int>(record["list"], "whole"));
  EXPECT_TRUE(JsonArray(record, "text").empty());
}

using DeploymentTest = EngineTest;

TEST_F(DeploymentTest, TheDataFolderOverridesOnlyWithUsableValues) {
  const std::string shipped = Deployment::Text("facebookLink");
  EXPECT_TRUE(shipped.starts_with("https://example.org"));

  // One usable value, one of the wrong type and one unknown key: the last two are ignored, each
  // with a log line. The file is written before Restart, which has it read.
  data.Write("settings.json", R"({"tiktokLink": "https://t.test", "facebookLink": 5, "typo": 1})");
  Restart();
  EXPECT_EQ(Deployment::Text("tiktokLink"), "https://t.test");
  EXPECT_EQ(Deployment::Text("facebookLink"), shipped);
  EXPECT_EQ(log.Count("ignoring"), 2);
  EXPECT_FALSE(Deployment::Flag("typo"));
  EXPECT_EQ(log.Count("no deployment setting"), 1);

  // The first lacks its closing brace and the second is valid JSON but no object, so neither file
  // overrides anything. With the two lines from before, they bring the log lines that name the
  // folder to 4.
  for (const char* broken : {R"({"facebookLink": "https://f.test")", "[1]"}) {
    data.Write("settings.json", broken);
    Restart();
    EXPECT_EQ(Deployment::Text("facebookLink"), shipped);
  }
  EXPECT_EQ(log.Count(data.Path()), 4);
}

}  // namespace
}  // namespace merivalo
