/*
 * Checks case changes, accent marks and the replacement of invalid input in UTF-8 text.
 */
#include "engine/core/unicode.h"

#include <gtest/gtest.h>

namespace merivalo::Unicode {
namespace {

TEST(UnicodeTest, ChangesCaseWithoutChangingLength) {
  // The ß stays as it is, since its usual capital form SS would make the text longer.
  EXPECT_EQ(ToUpper("ёж, ñu, straße"), "ЁЖ, ÑU, STRAßE");
  EXPECT_EQ(ToLower("ÉCOLE"), "école");
  EXPECT_EQ(Length("ёж🦔"), 3);
}

TEST(UnicodeTest, TakesMarksOffAndPutsThemBack) {
  EXPECT_EQ(Decompose("é"), "e\u0301");
  EXPECT_EQ(Compose("e\u0301"), "é");
  EXPECT_EQ(StripMarks("Ñandú, coração"), "Nandu, coracao");
  EXPECT_EQ(StripMarks(""), "");
}

TEST(UnicodeTest, ReplacesInvalidBytesAndKeepsTheRest) {
  // The last byte opens a two-byte sequence that never ends.
  EXPECT_EQ(Decode("a\xFFz\xD0"), U"a\uFFFDz\uFFFD");
  EXPECT_EQ(StripMarks("\xC3 é"), "\uFFFD e");
  EXPECT_EQ(Encode(char32_t{0xD800}), "\uFFFD");
}

}  // namespace
}  // namespace merivalo::Unicode
