/*
 * Runs the splash and the menu by polling: the record, the rank and the ranking button's state are
 * copied from GameManager every frame, so nothing has to announce a change. Its instance is used
 * unchecked and must exist before the first Update, whereas the music is simply skipped without an
 * AudioManager.
 */
#include "games/block_puzzle/standalone/menu.h"

#include "engine/anim/animator.h"
#include "engine/core/scenes.h"
#include "engine/prefs/prefs.h"
#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "games/block_puzzle/game_manager.h"
#include "games/block_puzzle/look.h"
#include "games/block_puzzle/standalone/windows.h"
#include "shell/audio/audio_manager.h"

namespace merivalo::block_puzzle {

void MainMenu::Start() {
  parts_.settings.object().SetActive(false);
  if (AudioManager::Instance) AudioManager::Instance->PlayMusic(mainMenuMusic_);
}

void MainMenu::Update() { parts_.recordText.SetNumber(GameManager::Instance->record); }

void MainMenu::Initialize() {
  parts_.logo.Reset();
  parts_.play_button.Reset();
}

void MainMenu::PressSettingsButton() {
  parts_.settings.object().SetActive(true);
  parts_.settings.Initialize();
}

// Only clears the ranking request and loads no scene itself.
void MainMenu::PressPlayButton() { GameManager::Instance->openRanking_ = false; }

void RankingButton::Update() {
  button_.interactable = GameManager::Instance->rankButtonInteractable_;
}

void RankText::Update() {
  const int rank = GameManager::Instance->rank;
  text_.SetText(rank > 0 ? std::to_string(rank) : "-");
}

void SplashAnimFunctions::OnCreate() {
  // A stored launch value of 0 plays the jingle whatever the sound preference says. After that the
  // preference decides, and an unset one counts as on.
  const bool first_launch = Prefs().GetInt(GameManager::PP_gameLaunched________) == 0;
  if (first_launch || Prefs().GetInt(GameManager::PP_audioOnOff__________, 1) == 1) jingle_.Play();
}

void SplashAnimFunctions::GoToScene() { Scenes::Load(sceneToGo); }

}  // namespace merivalo::block_puzzle
