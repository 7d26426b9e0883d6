/*
 * Covers the small text helpers: splitting and trimming, strict number parsing, web addresses cut
 * down for the log, and durations. Parsing gives nullopt instead of a partial or clipped value.
 */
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
  // Blanks and leftover characters count as failure, and so does a value too large for an int.
  for (const char* bad : {"", " 1", "1 ", "2.5", "99999999999"}) {
    EXPECT_EQ(ParseNumber<int>(bad), std::nullopt) << bad;
  }
  for (const char* bad : {"nan", "inf", "1e99"}) {
    EXPECT_EQ(ParseNumber<float>(bad), std::nullopt) << bad;
  }
}

TEST(Strings, ALoggedAddressKeepsNoCredentialsNorTokens) {
  // The user part ends at the last @ before the path, so a password may hold one, while an @ in
  // the path stays. Parameter names match in either case, and a query left empty loses its
  // question mark.
  const std::pair<const char*, const char*> cases[] = {
      {"https://user:pa@ss@example.org:8080/a/b?id=7", "https://example.org:8080/a/b?id=7"},
      {"https://example.org/remote.json?token=s3cret&v=2&API_KEY=k#access_token=t",
       "https://example.org/remote.json?v=2"},
      {"http://me@example.org?sig=1&Password=2&auth=3&pwd=4&secret=5", "http://example.org"},
      {"https://example.org/user@page", "https://example.org/user@page"},
      {"file:///data/a.png", "file:///data/a.png"},
      {"no address at all", "no address at all"},
      {"", ""},
  };
  for (const auto& [address, logged] : cases) EXPECT_EQ(AddressForLog(address), logged) << address;
}

TEST(Strings, DurationsCarryIntoTheirLargestUnit) {
  EXPECT_EQ(FormatMinutes(3725), "62:05");
  EXPECT_EQ(FormatHours(3725), "01:02:05");
  // Hours don't roll over into days.
  EXPECT_EQ(FormatHours(24 * 3600), "24:00:00");
}

}  // namespace
}  // namespace merivalo
