/*
 * Checks the path of a text from CSV rows through a table lookup to the label on screen. The first
 * two tests work on literal tables, and the later ones on the shipped texts through Translate and
 * SetText. A failed lookup comes back as a visible marker, so callers get a string in each case
 * tested.
 */
#include "shell/texts/texts.h"

#include "engine/render/label.h"
#include "shell/root/root_test.h"
#include "shell/texts/csv_reader.h"
#include "shell/texts/set_text.h"

namespace merivalo {
namespace {

using Texts::LanguageCode;
using TextsTest = RootTest;

TEST(CSVReaderTest, ReadsQuotesBackslashesAndEveryLineEnding) {
  const std::vector<CSVReader::Row> expected{
      {{"Code", "a"}, {"EN", "one, two"}, {"ES", "7"}},
      {{"Code", "b"}, {"EN", R"(say "hi" now)"}, {"ES", "ab"}},
      {{"Code", "c"}, {"EN", "x"}, {"ES", "y"}},
      {{"Code", "d"}, {"EN", ""}},
  };
  // The blank lines and the row of empty cells yield nothing. A backslash vanishes, a surplus cell
  // is dropped, and "d," gives an empty EN but no ES at all.
  EXPECT_EQ(CSVReader::Read("Code,EN,ES\r\n"
                            "a,\"one, two\",7\n\r"
                            ",,\n"
                            "b,say \"hi\" now,a\\b\r"
                            "c,x,y,surplus\n\n"
                            "d,"),
            expected);
  EXPECT_TRUE(CSVReader::Read("Code,EN").empty());
  EXPECT_TRUE(CSVReader::Read("").empty());
}

TEST_F(TextsTest, MarksMissingAndEmptyTextsAndLogsABadTable) {
  const Texts::Texts table("Code,EN,ES\nhi,Hello,\nhi,Again,Otra\n");
  // The first row of a repeated key wins whole: its empty ES cell is not filled from the second
  // row's "Otra".
  EXPECT_EQ(table.GetText(LanguageCode::EN, "hi"), "Hello");
  EXPECT_EQ(table.GetText(LanguageCode::ES, "hi"), "NoTextFound");
  EXPECT_EQ(table.GetText(LanguageCode::ES, "bye"), "bye Key Not Found");
  // A language without a column reads like an unknown key, not like an empty cell.
  EXPECT_EQ(table.GetText(LanguageCode::FR, "hi"), "hi Key Not Found");
  EXPECT_EQ(log.Count("\"hi\" is given twice"), 1);
}

TEST_F(TextsTest, SpeaksTheDevicesLanguageBeforeThereIsARoot) {
  const std::pair<const char*, const char*> kCases[] = {
      {"pt_BR", "Versão 2"}, {"ru_RU", "Версия 2"}, {"id_ID", "Versi 2"}, {"zh_CN", "Version 2"}};
  for (const auto& [locale, text] : kCases) {
    Restart({.locale = locale});
    EXPECT_EQ(Translate("settings_version", {2}), text);
  }
  EXPECT_EQ(Translate("settings_version"), "Version {0}");
  // An argument that looks like a placeholder is inserted as it stands.
  EXPECT_EQ(Translate("settings_version", {"{0}"}), "Version {0}");
}

TEST_F(TextsTest, ALabelWaitsForTheRootAndFollowsTheLanguage) {
  Object& object = Root().Child("Label");
  const Label& label = object.Add<Label>("old");
  SetText& text = object.Add<SetText>("settings_version", TextArgs{TextArg::Code("kit_yes")}, true);
  Step();
  EXPECT_EQ(label.Text(), "");

  GameManager& root = CreateRoot();
  Step();
  EXPECT_EQ(label.Text(), "VERSION YES");
  root.SetLanguage(LanguageCode::RU);
  Step();
  EXPECT_EQ(label.Text(), "ВЕРСИЯ ДА");
  text.SetId("kit_no");
  // No Step comes between, so SetId must update the label at once.
  EXPECT_EQ(label.Text(), "НЕТ");
  EXPECT_EQ(text.GetRawText(), "Нет");
}

}  // namespace
}  // namespace merivalo
