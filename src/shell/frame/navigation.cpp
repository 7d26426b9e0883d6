/*
 * Leads out of a game's scene by several routes. FadeToSameGame and the back key use the scene
 * loader's transition, while GoHomeAtOnce and ReplayAtOnce set the time scale to 1 and load
 * through Scenes directly. CurrentGame decides whether a faded replay goes by the game's record or
 * by the bare scene name.
 */
#include "shell/frame/navigation.h"

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "services/analytics/firebase_events_launcher.h"
#include "shell/frame/ads.h"
#include "shell/frame/generic_tutorial.h"
#include "shell/frame/pause_menu.h"
#include "shell/kit/closes_on_back.h"
#include "shell/root/addressable_scene_loader.h"
#include "shell/root/game_manager.h"

namespace merivalo {

const SO_Game* CurrentGame() {
  const SO_Game* game = GameManager::Instance ? GameManager::Instance->GetActualGame() : nullptr;
  // The manager's game counts only if its scene is the active one, so that a replay cannot open
  // some other game.
  return game && SceneNameOf(game->Game) == Scenes::ActiveName() ? game : nullptr;
}

void FadeToSameGame() {
  const SO_Game* game = CurrentGame();
  if (game) {
    AddressableSceneLoader::Instance->FadeToGame(game->Game);
  } else {
    AddressableSceneLoader::Instance->FadeIn(nullptr, {}, Scenes::ActiveName());
  }
}

void ReportSceneButtonTap(const std::string& button) {
  ReportButtonTap(button, Scenes::ActiveName() + "_screen");
}

void GoHomeAtOnce() {
  ReportSceneButtonTap("home");
  Time::SetScale(1);
  ads::RemoveBanner();
  Scenes::Load(kMenuScene);
}

void ReplayAtOnce() {
  ReportSceneButtonTap("replay");
  Time::SetScale(1);
  ads::ShowInterstitial();
  Scenes::Reload();
}

void ReplayWithoutInterstitial() {
  ReportSceneButtonTap("replay");
  Scenes::Reload();
}

void BackButton::Update() {
  // Once the fade to the menu has begun, `left_` keeps further presses from starting it again.
  if (left_ || !KeyPressed(Key::Back)) return;
  if (const auto* window = Scenes::FindComponent<ClosesOnBack>()) return window->Close();
  Log("PASUE TUTORIAL");
  if (auto* tutorial = Scenes::FindComponent<GenericTutorial>()) {
    if (tutorial->Shown()) return tutorial->CerrarTutorial();
    if (PauseMenu::instance && PauseMenu::instance->IsActive()) return PauseMenu::instance->Hide();
  }
  AddressableSceneLoader::Instance->FadeToMenu();
  left_ = true;
}

void TopMenu::GoMenu() {
  ads::RemoveBanner();
  Scenes::LoadInBackground(kMenuScene);
}

void TopMenu::Replay() { Scenes::LoadInBackground(Scenes::ActiveName()); }

void TopMenu::OpenTutorial() {
  // The panel may be null, and the tap then does nothing.
  if (tutorial_) tutorial_->SetActive(true);
}

void TopMenu::OpenSettilng() {
  if (settings_) settings_->SetActive(true);
}

}  // namespace merivalo
