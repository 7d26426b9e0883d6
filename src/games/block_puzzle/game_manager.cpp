/*
 * Holds the piece table and the saved values for the rest of the game. On creation it claims the
 * single instance, fills the store on a first launch, and then loads the values into its fields
 * and writes them back.
 */
#include "games/block_puzzle/game_manager.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/prefs/prefs.h"
#include "shell/audio/audio_manager.h"

namespace merivalo::block_puzzle {

void GameManager::OnCreate() {
  // This comes before any other step, so that a second manager neither replaces Instance nor
  // touches the store.
  if (Instance) return object().DestroyAtOnce();
  Instance = this;
  Device::SetKeepAwake(true);
  pieces_ = CreatePieces();
  // The reset has to come before the load, which sets the launch flag itself.
  if (Prefs().GetInt(PP_gameLaunched________) == 0) ResetPlayerPrefs();
  LoadDataFromPlayerPrefs();
  rankButtonInteractable_ = !loginAtStartup;
}

// Changes only the store. The fields keep their values until LoadDataFromPlayerPrefs runs again.
void GameManager::ResetPlayerPrefs() {
  for (const char* key : {PP_gameLaunched________, PP_audioOnOff__________}) Prefs().SetInt(key, 1);
  for (const char* key : {PP_rateWindowShown_____, PP_record______________, PP_rank________________,
                          PP_loginAtStartup______, PP_tutorialShown_______}) {
    Prefs().SetInt(key, 0);
  }
  Prefs().Save();
}

void GameManager::LoadDataFromPlayerPrefs() {
  PrefsStore& prefs = Prefs();
  // The game's own flag switches the whole app's sound as it opens.
  if (AudioManager::Instance)
    AudioManager::Instance->SetVolume(prefs.GetInt(PP_audioOnOff__________, 1) == 1);
  record = prefs.GetCount(PP_record______________);
  rank = prefs.GetInt(PP_rank________________);
  loginAtStartup = prefs.GetInt(PP_loginAtStartup______) == 1;
  tutorialShown_ = prefs.GetInt(PP_tutorialShown_______) == 1;

  prefs.SetInt(PP_gameLaunched________, 1);
  prefs.SetInt(PP_audioOnOff__________, SoundIsOn());
  prefs.SetInt(PP_record______________, record);
  prefs.SetInt(PP_rank________________, rank);
  prefs.SetInt(PP_loginAtStartup______, loginAtStartup);
  prefs.SetInt(PP_tutorialShown_______, tutorialShown_);
  prefs.Save();
}

// Does not compare the score with the old record, so the caller must do that first.
void GameManager::NewRecord(int score) {
  Log("a->>{}", score);
  record = score;
  Prefs().SaveInt(PP_record______________, score);
}

// Without an audio manager the sound counts as on.
bool SoundIsOn() { return !AudioManager::Instance || AudioManager::Instance->GetVolume(); }

}  // namespace merivalo::block_puzzle
