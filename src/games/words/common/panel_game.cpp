/*
 * Runs what the word games share: header buttons, settings, tutorial, fades and the way to the
 * next puzzle. A change that fades goes through ChangeScene, which stores an action and starts the
 * fade; the fade calls LoadNextScene once the screen is dark, and the stored action is carried out
 * there. OnCreate makes the buttons and fades that the other methods use, so it has to run first.
 */
#include "games/words/common/panel_game.h"

#include "engine/core/log.h"
#include "engine/core/match_hold.h"
#include "engine/prefs/prefs.h"
#include "games/words/common/animation_functions.h"
#include "games/words/common/settings_panel.h"
#include "services/analytics/firebase_events_launcher.h"
#include "services/rating/rate_window_system.h"
#include "shell/frame/ads.h"
#include "shell/frame/game_screen.h"
#include "shell/frame/navigation.h"
#include "shell/frame/pause_menu.h"
#include "shell/kit/header_bar.h"
#include "shell/kit/slab_button.h"
#include "shell/root/game_manager.h"
#include "shell/texts/translate.h"

namespace merivalo::words {

void PanelGame::OnCreate() {
  // The settings pause the game, so they take the place of the pause button.
  InGameHomeButton = &screen_.AddHomeButton({this, &PanelGame::PressHomeButton});
  InGameSettingButton = &screen_.Header().AddLeft("OpenSettings", "icons/settings",
                                                  {this, &PanelGame::PressSettingsButton});
  InGameRestartButton = &screen_.AddRestartButton(
      rules_.restart_fades ? Action{this, &PanelGame::RestartButtonPressed}
                           : Action{this, &PanelGame::PressRestartButton});
  back_key_ = &object().Add<BackButton>();

  Settings = &object().Child("Settings").Inactive();
  Settings->Add<SettingsPanel>(*this);
  InitialFadeOut = &AddInitialFadeOut(*this);
  FadeInOut = &AddActionFade(*this);
  FadeIn = &AddHomeFade(*this);
  current_ = this;
  SetMatchHold(&PanelGame::MatchCovered);
}

// True while a pause, the settings or the tutorial lies over the match. The last two are asked of
// the panel in `current_`; without one, the pause menu alone decides.
bool PanelGame::MatchCovered() {
  if (PauseMenu::MatchPaused()) return true;
  if (!current_) return false;
  const GenericTutorial* tutorial = current_->screen_.Tutorial();
  return current_->Settings->ActiveSelf() || (tutorial && tutorial->Shown());
}

void PanelGame::ShowOpening() {
  // The tutorial, when it appears, takes the place of the opening fade.
  if (!screen_.Tutorial()->ShowOnce(rules_.tutorial_key)) InitialFadeOut->SetActive(true);
}

void PanelGame::ShowTutorial() { screen_.Tutorial()->ShowTutorial(); }

void PanelGame::DebugPrint(std::string_view text) { GameManager::Instance->DebugPrint(text); }

void PanelGame::ChangeScene(FrameAction action) {
  // A fade stops the pointer, but not the back key.
  if (FadeInOut->ActiveSelf()) return;
  // Stored before the fade starts, because LoadNextScene reads it when the screen is dark. A call
  // during a fade is dropped, so it cannot replace the action under way.
  action_ = action;
  FadeInOut->SetActive(true);
}

void PanelGame::LoadNextScene() {
  switch (action_) {
    case FrameAction::OpenSettings:
      return OpenSettings();
    case FrameAction::CloseSettings:
      CloseSettings();
      if (SettingsChangedThePuzzle()) InitGame();
      return;
    case FrameAction::OpenGame:
      return OpenGame();
    case FrameAction::NextLevel:
      return InitGame();
    case FrameAction::Restart:
      return Restart();
  }
}

void PanelGame::OpenSettings() {
  ads::RemoveBanner();
  previousDifficulty_ = difficulty_;
  previousLanguage_ = CurrentLanguage();
  Settings->SetActive(true);
  back_key_->SetEnabled(false);
}

void PanelGame::CloseSettings() {
  Settings->SetActive(false);
  back_key_->SetEnabled(true);
  ads::ShowBanner();
  Prefs().Save();
}

// Compares the values at opening with those at closing, so a difficulty that is changed and set
// back keeps the puzzle. A new language counts if the rules say that the puzzle uses it.
bool PanelGame::SettingsChangedThePuzzle() const {
  return difficulty_ != previousDifficulty_ ||
         (rules_.uses_language && CurrentLanguage() != previousLanguage_);
}

void PanelGame::BackOutOfSettings() {
  GenericTutorial& tutorial = *screen_.Tutorial();
  // The tutorial may be open over the settings: one press closes it, and the next closes the
  // settings.
  tutorial.Shown() ? tutorial.CerrarTutorial() : PressCloseSettingsButton();
}

void PanelGame::PressHomeButton() {
  // Both reports are sent either way; the rule sets their order.
  if (rules_.reports_abandon_first) ReportEndGame(game_result::kAbandon);
  ReportSceneButtonTap("home");
  if (!rules_.reports_abandon_first) ReportEndGame(game_result::kAbandon);
  ads::RemoveBanner();
  FadeIn->SetActive(true);
}

void PanelGame::PressRestartButton() {
  ads::ShowInterstitial();
  // No fade runs here, so LoadNextScene is called directly, and it still needs the action.
  action_ = FrameAction::Restart;
  LoadNextScene();
}

void PanelGame::RestartButtonPressed() {
  OpenRateWindowIfDue();
  ChangeScene(FrameAction::Restart);
}

void PanelGame::PressNextLevelButton() {
  // The exchange uses up the permission, so a double press advances once; ActivateNextButton
  // grants it again.
  if (std::exchange(CanPressNextButton, false)) NextLevelButtonPressed();
}

void PanelGame::NextLevelButtonPressed() {
  // The rating window takes the advertisement's place, so a player does not get both.
  if (!OpenRateWindowIfDue()) ads::ShowInterstitial();
  ChangeScene(FrameAction::NextLevel);
}

void PanelGame::PressNextLevelButton2(const Object& obj) {
  if (!std::exchange(CanPressNextButton, false)) return;
  Log("{}", obj.name);
  ChangeScene(FrameAction::NextLevel);
}

void PanelGame::SetHeaderButtonsInteractable(bool interactable) const {
  for (SlabButton* button : {InGameHomeButton, InGameRestartButton, InGameSettingButton}) {
    button->interactable = interactable;
  }
}

bool PanelGame::OpenRateWindowIfDue() {
  const Ref<RateWindowSystem>& rating = RateWindowSystem::Instance;
  // Without a rating system nothing is due, and NextLevelButtonPressed goes on to the
  // advertisement.
  if (!rating || !rating->rateWindowReadyToShow_) return false;
  rating->OpenRateWindow();
  return true;
}

}  // namespace merivalo::words
