/*
 * Plays a game to its end with a bot, launches the app again on the same data folder and expects
 * crowns, record, language and sound as the first run left them.
 */
#include <filesystem>

#include "driver/bot.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/data_folder.h"
#include "shell/audio/audio_manager.h"
#include "shell/root/crown_store.h"
#include "shell/root/game_manager.h"
#include "support/app_test.h"

namespace merivalo {
namespace {

using Restarting = AppTest;

TEST_F(Restarting, KeepsWhatThePlayerEarnedAndChoseAndHidesTheCrowns) {
  ASSERT_TRUE(Launch().ReachMenu());
  ASSERT_TRUE(session->TapPastWindows("Settings"));
  ASSERT_TRUE(session->TapWhenReady("Sound"));
  ASSERT_TRUE(session->Tap("FlagsPanel/RU"));
  ASSERT_TRUE(StartGame("2048"));
  {
    const auto bot = MakeBot("2048", *session);
    // The bot gets at most 100,000 frames, so a game without a result ends the loop and fails on
    // the crowns below instead of hanging.
    for (int frame = 0; frame < 100'000 && !bot->Result(); ++frame, session->Step()) bot->Move();
  }
  session->Wait(10);
  const int crowns = CrownsHeld();
  const int record = Prefs().GetInt("record_2048");
  ASSERT_GT(crowns, 0);
  ASSERT_GT(record, 0);

  ASSERT_TRUE(Launch().ReachMenu());
  EXPECT_EQ(CrownsHeld(), crowns);
  EXPECT_EQ(Prefs().GetInt("record_2048"), record);
  EXPECT_EQ(GameManager::Instance->language_, Texts::LanguageCode::RU);
  EXPECT_FALSE(AudioManager::Instance->GetVolume());

  // The session ends before the folder is read, so the app writes nothing during the scan.
  session.reset();
  std::string stored;
  for (const auto& file : std::filesystem::directory_iterator(data.Path())) {
    if (!file.is_regular_file()) continue;
    stored += DataFolder(data.Path()).Read(file.path().filename().string()).value();
  }
  // Finding the record's key shows that the joined text holds the stored values; without that, the
  // search for the crowns' key would pass on empty files too.
  EXPECT_NE(stored.find("record_2048"), stored.npos);
  EXPECT_EQ(stored.find("coronas"), stored.npos);
}

}  // namespace
}  // namespace merivalo
