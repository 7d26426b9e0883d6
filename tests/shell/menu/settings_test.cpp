/*
 * Drives the launched app through its settings window and compares what the window shows with the
 * state held by GameManager, AudioManager and Prefs. SetUp calls OpenSettings, so each test starts
 * with the window already open. A test that calls OpenSettings again launches the app anew, and
 * what it then sees must have come from storage.
 */
#include "shell/menu/settings.h"

#include "engine/prefs/prefs.h"
#include "engine/render/label.h"
#include "shell/audio/audio_manager.h"
#include "shell/root/game_manager.h"
#include "support/app_test.h"

namespace merivalo {
namespace {

using Texts::LanguageCode;

class SettingsTest : public AppTest {
 protected:
  void SetUp() override { OpenSettings(); }

  void OpenSettings() {
    ASSERT_TRUE(Launch().ReachMenu());
    ASSERT_TRUE(session->Tap("Settings"));
    ASSERT_TRUE(session->WaitUntil([this] { return session->CanTap("Sound"); }));
  }

  static Object& Part(std::string_view name) {
    return *Settings::instance->object().FindDescendant(name);
  }
  // Joins the names of the flags whose Selector is active. Two lit at once would give a text such
  // as "ENID" and none would give "", so comparing with one code also proves that exactly one is
  // lit.
  static std::string SelectedFlags() {
    std::string selected;
    for (const Object* flag : Part("FlagsPanel").Children()) {
      if (flag->Find("Selector")->Active()) selected += flag->name;
    }
    return selected;
  }
};

TEST_F(SettingsTest, TheArrowsGoRoundAndTheFlagsFollow) {
  // Stepping back from EN, the first language, wraps to ID, the last; the next step forward wraps
  // to EN again.
  ASSERT_TRUE(session->Tap("PreviousLanguage"));
  EXPECT_EQ(GameManager::Instance->language_, LanguageCode::ID);
  EXPECT_EQ(SelectedFlags(), "ID");
  ASSERT_TRUE(session->Tap("NextLanguage"));
  EXPECT_EQ(SelectedFlags(), "EN");

  // The current language, EN, is not in this shorter list. Stepping back must still land on an
  // entry of it, here the last.
  Settings::instance->lIdiomas = {LanguageCode::ES, LanguageCode::FR, LanguageCode::IT};
  ASSERT_TRUE(session->Tap("PreviousLanguage"));
  EXPECT_EQ(GameManager::Instance->language_, LanguageCode::IT);
}

TEST_F(SettingsTest, SoundAndLanguageSurviveARestart) {
  ASSERT_TRUE(session->Tap("FlagsPanel/DE"));
  ASSERT_TRUE(session->Tap("Sound"));
  EXPECT_EQ(Part("Title").Get<Label>()->Text(), "Einstellungen");

  OpenSettings();
  EXPECT_EQ(SelectedFlags(), "DE");
  EXPECT_EQ(Part("Language").GetInChildren<Label>()->Text(), "Deutsch");
  EXPECT_FALSE(AudioManager::Instance->GetVolume());
  EXPECT_TRUE(Part("Off").Active());
  EXPECT_FALSE(Part("On").Active());
}

TEST_F(SettingsTest, OpensTheLinksAndRemembersARating) {
  for (const auto& [button, link] : {std::pair{"Store/MoreGames", "more-games"},
                                     {"Facebook", "facebook"},
                                     {"Instagram", "instagram"},
                                     {"Twitter", "twitter"},
                                     {"TikTok", "tiktok"}}) {
    ASSERT_TRUE(session->Tap(button));
    EXPECT_EQ(log.Count(std::string("example.org/merivalo/") + link), 1) << button;
  }
  ASSERT_TRUE(session->Tap("Store/Rate"));
  EXPECT_EQ(Prefs().GetInt("Rated"), 1);
}

TEST_F(SettingsTest, TheBackKeyClosesItAndItOpensAgain) {
  // The open window keeps the menu's own button out of reach, so being able to tap that button
  // later shows that the Back key closed the window.
  EXPECT_FALSE(session->CanTap("Settings"));
  session->Key(Key::Back);
  ASSERT_TRUE(session->TapWhenReady("Settings", 1));
  EXPECT_TRUE(session->TapWhenReady("SettingsPanel/Window/Close", 1));
}

}  // namespace
}  // namespace merivalo
