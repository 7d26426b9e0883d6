/*
 * Checks what the root object stores, restores and hands on. RootTest supplies a bare engine;
 * Restart followed by CreateRoot stands for a new start over the same data, which separates what
 * was stored from what was only in memory. HandOffTest goes on into a game and checks how the end
 * of a match becomes a pop-up and a counted match.
 */
#include "engine/render/label.h"
#include "shell/audio/audio_manager.h"
#include "shell/crowns/doubler_store.h"
#include "shell/frame/end_game_pop_up.h"
#include "shell/root/crown_store.h"
#include "shell/root/root_test.h"

namespace merivalo {
namespace {

using enum MiniGames;
using Texts::LanguageCode;

TEST_F(RootTest, WritesTheDefaultsOnceAndKeepsWhatThePlayerChanged) {
  Restart({.locale = "pt_BR"});
  GameManager& first = CreateRoot();
  EXPECT_EQ(Prefs().GetString("Language"), "PT");
  EXPECT_EQ(Prefs().GetInt("SoundAndMusic"), 1);
  EXPECT_EQ(Prefs().GetInt("Hangman_CurScore"), 1);
  EXPECT_EQ(Prefs().GetInt("WordSearch_Difficulty"), 8);
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Prefs().GetFloat("60hhjD58abiDehu9", -1), 0);

  first.SetLanguage(LanguageCode::RU);
  AudioManager::Instance->SetVolume(false);
  Prefs().SetInt("WordSearch_Difficulty", 12);
  AddCrowns(7);
  EXPECT_FALSE(Prefs().HasKey("coronas"));

  // The device now speaks German, so Russian can only come from the stored choice.
  Restart({.locale = "de_DE"});
  EXPECT_EQ(CreateRoot().language_, LanguageCode::RU);
  EXPECT_FALSE(AudioManager::Instance->GetVolume());
  EXPECT_EQ(Prefs().GetInt("WordSearch_Difficulty"), 12);
  EXPECT_EQ(Prefs().GetInt("Fdn7Gargantuax334"), 2);
  EXPECT_EQ(CrownsHeld(), 7);
}

TEST_F(RootTest, AStoredLanguageThatNamesNoneGivesTheDevices) {
  Restart({.locale = "it_IT"});
  Prefs().SetInt("Launched", 1);
  // XX names no language, so the root has to fall back on the locale, Italian here.
  Prefs().SetString("Language", "XX");
  EXPECT_EQ(CreateRoot().language_, LanguageCode::IT);
}

TEST_F(RootTest, CrownsDependOnTheDeployedPassword) {
  CreateRoot();
  AddCrowns(7);
  // The crowns were stored under the former password. Under another one they cannot be read back,
  // and the count starts at 0.
  data.Write("settings.json", R"({"prefsPassword": "anotherphrase"})");
  Restart();
  CreateRoot();
  EXPECT_EQ(CrownsHeld(), 0);
}

TEST_F(RootTest, ASecondRootChangesNothing) {
  GameManager& first = CreateRoot();
  const Ref<Object> second = Root().Child("Second");
  second->Add<GameManager>();
  Scenes::Load(kMenuScene);
  Step(2);
  // The reference turns false once its object is destroyed: the surplus root has removed itself,
  // and the count of sessions has not grown.
  EXPECT_FALSE(second);
  EXPECT_EQ(GameManager::Instance, &first);
  EXPECT_EQ(Prefs().GetInt(GameManager::PP_SESIONS), 1);
}

TEST_F(RootTest, UnlocksGamesByTheirRemoteCost) {
  GameManager& root = CreateRoot({SNAKES_STAIRS, SNAKE, LUDO});
  Step();
  const auto unlocked = [&root] {
    std::vector<MiniGames> games;
    for (const SO_Game* game : root.GetUnlockedGames()) games.push_back(game->Game);
    return games;
  };
  AddCrowns(44);
  EXPECT_EQ(unlocked(), std::vector{SNAKE});
  // At 44 crowns only SNAKE is open. After -10 and +1 the player holds just 35, yet the next game
  // opens: what counts is the 45 crowns gained in all, and spending does not lower that.
  AddCrowns(-10);
  AddCrowns(1);
  EXPECT_EQ(unlocked(), (std::vector{SNAKES_STAIRS, SNAKE}));
}

TEST_F(RootTest, TheDebugLogStartsAgainAfterThirtyLines) {
  data.Write("settings.json", R"({"activateDebugTexts": true})");
  Restart();
  GameManager& root = CreateRoot();
  // Thirty lines fill the label. The next one clears it first and so stands alone.
  for (int line = 1; line <= 31; ++line) root.DebugPrint(std::to_string(line));
  EXPECT_EQ(root.object().Find("Debug/Text")->Get<Label>()->Text(), "31\n");
}

TEST_F(RootTest, TheFadesPutThemselvesAway) {
  GameManager& root = CreateRoot();
  root.PressSettingsButton();
  root.returnFade->SetActive(true);
  EXPECT_TRUE(root.FadeInOut->Active());
  Run(0.7f);
  EXPECT_FALSE(root.FadeInOut->Active());
  EXPECT_FALSE(root.returnFade->Active());
}

class HandOffTest : public RootTest {
 protected:
  // The member root is initialised before this body runs, although it is declared further down.
  // Four seconds outlast the three-second fade, so each test starts inside Snake.
  HandOffTest() {
    root.GoToGame(Record(SNAKE));
    Run(4);
  }
  static int PopUps() { return std::ssize(Scenes::Canvas().GetAllInChildren<EndGamePopUp>()); }
  static int Played() { return Prefs().GetInt("Fdn7Berberechovx334"); }
  void Win() { root.ShowEndGamePanel(EndGamePopUpType::win, 1, 1, false); }

  GameManager& root = CreateRoot({SNAKE});
};

TEST_F(HandOffTest, ShowsOnePopUpAFrameLater) {
  // Two calls in one frame and a third once the pop-up is there must still give one pop-up and one
  // counted match.
  Win();
  Win();
  EXPECT_EQ(PopUps(), 0);
  Step(2);
  Win();
  Step(2);
  EXPECT_EQ(PopUps(), 1);
  EXPECT_EQ(Played(), 1);
}

TEST_F(HandOffTest, AMatchThatEndsWhileLeavingIsNotCounted) {
  // The offer serves as a witness: it is still armed at the end, so the ignored match has not used
  // it up.
  StoreDoublerOffer(SNAKE, CalendarNow());
  AddressableSceneLoader::Instance->FadeToMenu();
  // The fade to the menu takes three seconds, so the match ends, and is checked, while Snake is
  // still the scene being left.
  Run(1);
  Win();
  Run(1);
  EXPECT_EQ(PopUps(), 0);
  EXPECT_EQ(Played(), 0);
  EXPECT_TRUE(DoublerArmedFor(SNAKE));
}

TEST_F(HandOffTest, ThePopUpDoesNotFollowIntoAnotherScene) {
  Win();
  // The scene changes before the frame in which the pop-up would appear.
  Scenes::Load(kMenuScene);
  Step(3);
  EXPECT_EQ(PopUps(), 0);
}

}  // namespace
}  // namespace merivalo
