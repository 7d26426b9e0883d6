// The shipped text table.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/unicode.h"
#include "engine/resources/resources.h"
#include "shell/texts/csv_reader.h"
#include "shell/texts/language.h"

namespace merivalo {
namespace {

// Both the names and the order of the columns are fixed, because the first line of each table is
// compared with this text.
constexpr std::string_view kHeader = "Code,EN,ES,FR,PT,RU,DE,IT,ID";

// Collects each placeholder without its closing brace: "{0} of {1}" gives "{0" and "{1". As a set
// it ignores order and repetition, so a translation may move or repeat them.
std::set<std::string> Placeholders(const std::string& text) {
  std::set<std::string> found;
  for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
    found.insert(text.substr(at, text.find('}', at) - at));
  }
  return found;
}

// One letter from А to я is enough. Ё and ё lie outside this range and do not count by themselves.
bool HasCyrillic(const std::string& text) {
  return std::ranges::any_of(Unicode::Decode(text),
                             [](char32_t c) { return c >= U'А' && c <= U'я'; });
}

// Names and single words may be the same in several languages; a phrase is not.
bool IsPhrase(const std::string& text) { return std::ranges::count(text, ' ') >= 3; }

void ExpectTranslated(const CSVReader::Row& row) {
  const std::string& english = row.at("EN");
  for (const Texts::LanguageCode language : Texts::kLanguages) {
    const std::string column(Texts::NameOf(language));
    SCOPED_TRACE(column);
    // Stops before at(), which would throw for a missing column. It leaves only this function, and
    // the caller goes on to the next row.
    ASSERT_TRUE(row.contains(column));
    const std::string& text = row.at(column);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(Placeholders(text), Placeholders(english));
    // Fails only where a phrase of four words or more equals the English one.
    EXPECT_TRUE(column == "EN" || !IsPhrase(english) || text != english);
    if (column != "RU") EXPECT_FALSE(HasCyrillic(text));
  }
  EXPECT_TRUE(!IsPhrase(english) || HasCyrillic(row.at("RU")));
}

TEST(TextTableTest, EveryCodeIsUniqueAndHasEightTranslations) {
  // Shared by all tables, so a code repeated in another file is caught too.
  std::set<std::string> codes;
  for (const std::string& path : Resources::List("Texts")) {
    SCOPED_TRACE(path);
    std::string csv = *Resources::Read(path);
    // Must stop on a mismatch, as the insertion below relies on the header's exact length.
    ASSERT_EQ(csv.substr(0, csv.find_first_of("\r\n")), kHeader);
    // A further column catches the cell that an unquoted comma pushes out.
    csv.insert(kHeader.size(), ",Surplus");
    for (const CSVReader::Row& row : CSVReader::Read(csv)) {
      SCOPED_TRACE(row.at("Code"));
      EXPECT_TRUE(codes.insert(row.at("Code")).second);
      EXPECT_FALSE(row.contains("Surplus"));
      ExpectTranslated(row);
    }
  }
  EXPECT_TRUE(codes.contains("merivalo_title"));
}

}  // namespace
}  // namespace merivalo
