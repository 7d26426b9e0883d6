#include "engine/core/strings.h"

#include <gmock/gmock.h>

#include "engine/core/calendar.h"

namespace merivalo {
namespace {

using ::testing::ElementsAre;

TEST(Strings, SplittingKeepsEmptyPiecesAndTrimmingInnerBlanks) {
  EXPECT_THAT(Split("", ','), ElementsAre(""));
  EXPECT_THAT(Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
  EXPECT_EQ(Trimmed("\t a b\r\n"), "a b");
  EXPECT_EQ(Trimmed(" \n"), "");
}

TEST(Strings, ANumberIsTheWholeTextAndFitsItsType) {
  EXPECT_EQ(ParseNumber<int>("-12"), -12);
  EXPECT_EQ(ParseNumber<int>("fF", 16), 255);
  EXPECT_EQ(ParseNumber<float>("2.5"), 2.5f);
  for (const char* bad : {"", " 1", "1 ", "2.5", "99999999999"}) {
    EXPECT_EQ(ParseNumber<int>(bad), std::nullopt) << bad;
  }
  for (const char* bad : {"nan", "inf", "1e99"}) {
    EXPECT_EQ(ParseNumber<float>(bad), std::nullopt) << bad;
  }
}

TEST(Strings, DurationsCarryIntoTheirLargestUnit) {
  EXPECT_EQ(FormatMinutes(3725), "62:05");
  EXPECT_EQ(FormatHours(3725), "01:02:05");
  EXPECT_EQ(FormatHours(24 * 3600), "24:00:00");
}

}  // namespace
}  // namespace merivalo
