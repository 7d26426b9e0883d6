/*
 * Checks how game records are parsed and whether the shipped ones are complete. The first tests
 * feed handwritten records to ParseGameRecord on a bare engine. The last one launches the app and
 * compares its catalogue with the resources, texts and scenes that the records refer to.
 */
#include <set>

#include "engine/resources/resources.h"
#include "shell/root/root_test.h"
#include "shell/texts/texts.h"
#include "support/app_test.h"

namespace merivalo {
namespace {

using CatalogueTest = RootTest;
using ShippedCatalogueTest = AppTest;

// A good record; `more` adds fields or, being later, replaces some.
std::string RecordWith(const std::string& more) {
  return R"({"Game": "SUDOKU", "GameName": "game_sudoku", "GameLogo_Menu": "sudoku/logo",
             "color": "#FF8000", "order": 5, )" +
         more + "}";
}

TEST_F(CatalogueTest, ReadsARecord) {
  const auto game = ParseGameRecord("Sudoku", RecordWith(R"("recordTarget": [2, 5, 9])"));
  ASSERT_TRUE(game);
  EXPECT_EQ(game->Game, MiniGames::SUDOKU);
  EXPECT_EQ(game->color, Color::Hex(0xFF8000));
  // The record leaves this field out, so 1 is its default.
  EXPECT_EQ(game->CrownPerMatch, 1);
  EXPECT_EQ(game->ToString(), "Sudoku (SO_Game)");

  // The level is the index of the highest target reached, or -1 below the first. With targets 2, 5
  // and 9, a count of 8 has passed 5 but not 9 and gives 1.
  for (const auto& [good_results, level] : {std::pair{-4, -1}, {1, -1}, {2, 0}, {8, 1}, {9, 2}}) {
    Prefs().SetInt("Fdn7MetalgreymonMolaMogollon33410", good_results);
    EXPECT_EQ(game->RecordLevel(), level) << good_results;
  }
}

TEST_F(CatalogueTest, RefusesABadRecordAndNamesTheField) {
  // Each value spoils one field of an otherwise good record: an unknown game, a wrong type, a
  // digit that is not hexadecimal, a null, a negative number and a list of only two targets.
  const std::pair<std::string, std::string> kBadFields[] = {
      {"Game", R"("CRICKET")"}, {"GameName", "7"},       {"color", R"("#12345G")"},
      {"order", "null"},        {"CrownPerMatch", "-1"}, {"recordTarget", "[1, 2]"},
  };
  for (const auto& [field, value] : kBadFields) {
    EXPECT_FALSE(ParseGameRecord("Bad", RecordWith('"' + field + "\": " + value))) << field;
    EXPECT_EQ(log.Count("no usable \"" + field + '"'), 1) << field;
  }
  EXPECT_FALSE(ParseGameRecord("Bad", "[]"));
  EXPECT_FALSE(ParseGameRecord("Bad", "{"));
}

TEST_F(ShippedCatalogueTest, EveryRecordHasItsLogoTextsAndScene) {
  Launch();
  const std::vector<SO_Game*>& games = Engine::Get<Catalogue>().Games();
  // A shipped record that was refused would be missing from the catalogue and make the two counts
  // differ.
  EXPECT_EQ(games.size(), Resources::List("GamesData").size());
  EXPECT_TRUE(std::ranges::is_sorted(games, {}, &SO_Game::order));
  const auto& english = Texts::AppTexts().texts_.front();
  std::set<std::string> names;
  for (const SO_Game* game : games) {
    SCOPED_TRACE(game->name);
    EXPECT_TRUE(game->GameLogo_Menu.Exists());
    EXPECT_TRUE(english.contains(game->GameName));
    // The insertion fails on a name already seen, so two games cannot share a title.
    EXPECT_TRUE(names.insert(game->GameName).second);
    // The mission text is optional, but one that is named must exist.
    EXPECT_TRUE(game->sMisionCrownRush.empty() || english.contains(game->sMisionCrownRush));
    EXPECT_TRUE(Scenes::Exists(SceneNameOf(game->Game)));
  }
}

}  // namespace
}  // namespace merivalo
