/*
 * Runs the menu in an app with a catalogue of its own and checks the order of tiles, frames,
 * locks, the opening of games and the crowns. Remote values are written before Boot, which
 * launches the app, swaps the catalogue and only then goes to the menu. Later changes to the
 * preferences show after VisitAgain, which reloads the scene and waits for it to settle.
 */
#include "engine/prefs/prefs.h"
#include "engine/prefs/secure_store.h"
#include "engine/resources/json.h"
#include "services/ads/ads_central.h"
#include "services/analytics/firebase_manager.h"
#include "shell/kit/counters.h"
#include "shell/menu/game_button.h"
#include "shell/menu/grid_animation.h"
#include "shell/menu/menu_manager.h"
#include "shell/menu/menu_view.h"
#include "shell/root/catalogue.h"
#include "shell/root/crown_store.h"
#include "shell/root/game_manager.h"
#include "support/app_test.h"

namespace merivalo {
namespace {

using enum MiniGames;
using Names = std::vector<std::string>;

// The menu with four games of its own, which leave the last row incomplete. Snakes and ladders
// costs 45 crowns.
class MenuTest : public AppTest {
 protected:
  void Boot() {
    Launch();
    // The swap falls between the launch and the menu, so that the menu builds its tiles from these
    // four games. Their scenes are registered empty: the tests only need their names to open.
    Catalogue& catalogue = Engine::Get<Catalogue>();
    catalogue.Clear();
    for (const MiniGames game : {SNAKE, SNAKES_STAIRS, SOS, BINGO}) {
      const std::string name(NameOf(game));
      catalogue.Put({.name = name, .Game = game, .GameName = name, .GameLogo_Menu = "kit/crown"});
      Scenes::Register(std::string(SceneNameOf(game)), [](Object&) {});
    }
    ASSERT_TRUE(session->ReachMenu());
  }

  void VisitAgain() {
    Scenes::Reload();
    session->Wait(1);
    ASSERT_TRUE(session->Settle());
  }

  static MenuView& View() { return *Scenes::FindComponent<MenuView>(); }
  static Object& Grid() { return View().grid->object(); }
  static Object& Tile(std::string_view name) { return *Grid().Find(name); }
  static Names TileNames() {
    Names names;
    for (const Object* tile : Grid().Children()) names.push_back(tile->name);
    return names;
  }
};

TEST_F(MenuTest, KeepsTheCatalogueOrderWithoutARemoteOne) {
  Boot();
  EXPECT_EQ(TileNames(), (Names{"SNAKE", "SNAKES_STAIRS", "SOS", "BINGO", "MoreGames"}));
  EXPECT_EQ(SecurePrefs().GetString("GamesOrder", "absent"), "");
}

TEST_F(MenuTest, FollowsTheRemoteOrderInAnyCase) {
  WriteRemote(R"({"OrdenJuegosMenu": "bingo\nSos\nunknown\n\n\n\n\nsnake"})");
  Boot();
  EXPECT_EQ(TileNames(), (Names{"BINGO", "SOS", "SNAKES_STAIRS", "SNAKE", "MoreGames"}));
  EXPECT_TRUE(SecurePrefs().GetString("GamesOrder").starts_with("bingo\nSos"));
}

// The order comes from outside and may be long: each visit used to match it line by line against
// every tile, twice, and to store it again.
TEST_F(MenuTest, ALongRemoteOrderIsMatchedOnceAndStoredOnlyWhenItChanges) {
  std::string order = "sos\nbingo";
  while (order.size() < 30'000) order += "\nnobody\n\n";
  // At 9 characters a round the filler holds over 3,000 names, so the closing snake lies beyond
  // the 1024 that are read. SNAKE then counts as unnamed and stands before SNAKES_STAIRS, as in
  // the catalogue. That last line adds the 6 characters expected in the stored size.
  WriteRemote(ToText(Json{{"OrdenJuegosMenu", order + "\nsnake"}}));
  Boot();
  EXPECT_EQ(TileNames(), (Names{"SOS", "BINGO", "SNAKE", "SNAKES_STAIRS", "MoreGames"}));
  EXPECT_EQ(SecurePrefs().GetString("GamesOrder").size(), order.size() + 6);
  // The raw stored text, not the decoded order, so that a second write can show even when the
  // order is the same.
  const std::string sealed =
      Prefs().GetString(dynamic_cast<SecureStore&>(SecurePrefs()).HiddenKey("GamesOrder"));

  VisitAgain();
  EXPECT_EQ(TileNames(), (Names{"SOS", "BINGO", "SNAKE", "SNAKES_STAIRS", "MoreGames"}));
  EXPECT_EQ(log.Count("names no game"), 1);
  EXPECT_EQ(log.Count("no further than its first 1024 names"), 1);
  EXPECT_EQ(Prefs().GetString(dynamic_cast<SecureStore&>(SecurePrefs()).HiddenKey("GamesOrder")),
            sealed);
}

TEST_F(MenuTest, FramesTheFavouriteAndTheBadges) {
  Boot();
  EXPECT_FALSE(Grid().FindDescendant("MarcoFavourite"));
  // Both get 4 plays and badge 2. SOS, earlier in the catalogue, becomes the favourite, and that
  // frame takes the place of the silver one.
  for (const MiniGames game : {SOS, BINGO}) {
    const SO_Game& record = *Engine::Get<Catalogue>().Find(game);
    Prefs().SetInt(record.PlaysKey(), 4);
    Prefs().SetInt(record.BadgeKey(), 2);
  }
  VisitAgain();
  EXPECT_TRUE(Tile("SOS").FindDescendant("MarcoFavourite"));
  EXPECT_FALSE(Tile("SOS").FindDescendant("MarcoSilver"));
  EXPECT_TRUE(Tile("BINGO").FindDescendant("MarcoSilver"));
}

TEST_F(MenuTest, ALockedTileTellsWhatIsMissingAndOpensAtItsCost) {
  Boot();
  AddCrowns(44);
  // Has the tiles take in the new count; with 44 of 45 crowns one is missing.
  MenuManager::instance->ActualizarJuegosPremiumCoronas();
  const Vec2 tile = Tile("SNAKES_STAIRS").WorldPosition();
  session->Tap(tile);
  session->Wait(1.5f);
  EXPECT_EQ(GameManager::Instance->GetActualGame(), nullptr);
  ASSERT_TRUE(Scenes::Find("MissingCrowns"));
  EXPECT_EQ(Scenes::Find("MissingCrowns")->GetInChildren<Label>()->Text(),
            "Win 1 more to unlock it");

  AddCrowns(1);
  MenuManager::instance->ActualizarJuegosPremiumCoronas();
  session->Tap(tile);
  EXPECT_TRUE(session->WaitUntil([] { return Scenes::ActiveName() == "Snakes&Stairs"; }));
}

TEST_F(MenuTest, ATileOfAnIncompleteRowOpensItsGameAndFurtherTapsDoNothing) {
  Boot();
  // Read before the tap, as the ripple takes tiles away.
  const Vec2 other = Tile("SOS").WorldPosition();
  ASSERT_TRUE(session->Tap("BINGO"));
  session->Tap(other);
  session->Wait(6);
  EXPECT_EQ(Scenes::ActiveName(), "Bingo");
  EXPECT_EQ(GameManager::Instance->action_, GameAction::OpenBingo);
}

TEST_F(MenuTest, AGameStillOpensWhenLateRemoteValuesRebuildTheGridInItsRipple) {
  Boot();
  FirebaseManager::Instance->isRemoteReady_ = false;
  VisitAgain();
  // The Ref goes empty when its object is destroyed, which is how the test makes sure that the
  // tapped tile was replaced before its game opened.
  const Ref<Object> tapped = Tile("SOS");
  ASSERT_TRUE(session->Tap(*tapped));
  FirebaseManager::Instance->isRemoteReady_ = true;
  session->Step(2);
  ASSERT_FALSE(tapped);
  EXPECT_TRUE(session->WaitUntil([] { return Scenes::ActiveName() == "SosGame"; }));
}

TEST_F(MenuTest, CountsTheCrownsUpThroughEveryValue) {
  Boot();
  const Label& label = View().crowns->Number();
  AddCrowns(10);
  MenuManager::instance->AnadirNumCoronas(0);
  EXPECT_EQ(label.Text(), "10");

  AddCrowns(3);
  MenuManager::instance->AnadirNumCoronas(3);
  // Notes the text only when it changes, so a skipped value or a step back would show in the list.
  Names shown{label.Text()};
  for (int frame = 0; frame < 40; ++frame) {
    session->Step();
    if (label.Text() != shown.back()) shown.push_back(label.Text());
  }
  EXPECT_EQ(shown, (Names{"10", "11", "12", "13"}));
}

TEST_F(MenuTest, SwitchesAdvertisementsOffAtTheThreshold) {
  Boot();
  // One short of the threshold, which is 555; the outcome is read after a reload.
  AddCrowns(554);
  Scenes::Reload();
  session->Wait(1);
  EXPECT_FALSE(AdsCentral::instance->IsAdRemoved());
  AddCrowns(1);
  Scenes::Reload();
  session->Wait(1);
  EXPECT_TRUE(AdsCentral::instance->IsAdRemoved());
}

}  // namespace
}  // namespace merivalo
