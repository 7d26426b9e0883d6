/*
 * Logs events to a file in the data folder, one JSON object a line, and reads the text back to
 * check its form, its size limit and a failed write.
 */
#include "platform/analytics/local_analytics.h"

#include "engine/resources/data_folder.h"
#include "support/engine_test.h"

namespace merivalo {
namespace {

using LocalAnalyticsTest = EngineTest;

std::string Stored(std::string_view name) { return DataFolder::Current().Read(name).value_or(""); }

TEST_F(LocalAnalyticsTest, WritesOneLineAnEventAndKeepsTheKinds) {
  LocalAnalytics analytics;
  // A raw line break would spread the event over two lines, so it must be escaped. 3 and 3.0 have
  // to stay apart as a whole number and a fraction.
  analytics.LogEvent("first", {{"a", "3\n\"x\""}, {"b", 3}, {"c", 3.0}});
  analytics.LogEvent("second", {});
  EXPECT_EQ(Stored("analytics.jsonl"),
            R"({"event":"first","parameters":{"a":"3\n\"x\"","b":3,"c":3.0}})"
            "\n"
            R"({"event":"second","parameters":{}})"
            "\n");
}

TEST_F(LocalAnalyticsTest, StaysWithinItsCapAndKeepsTheNewestEvents) {
  LocalAnalytics analytics(200);
  // A line takes up to 39 bytes, so five fit within 200 and the cap is met many times.
  for (int i = 0; i < 100; ++i) analytics.LogEvent("tick", {{"n", i}});
  EXPECT_LE(Stored("analytics.jsonl").size(), 200u);
  EXPECT_LE(Stored("analytics.old.jsonl").size(), 200u);
  EXPECT_TRUE(Stored("analytics.jsonl").ends_with("{\"n\":99}}\n"));
}

TEST_F(LocalAnalyticsTest, AFileThatCannotBeWrittenIsLoggedOnce) {
  // Turns analytics.jsonl into a folder, which cannot be opened for writing.
  DataFolder::Current().Write("analytics.jsonl/in_the_way", "");
  LocalAnalytics analytics;
  analytics.LogEvent("first", {});
  analytics.LogEvent("second", {});
  EXPECT_EQ(log.Count("cannot be written"), 1);
}

}  // namespace
}  // namespace merivalo
