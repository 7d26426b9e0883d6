/*
 * Changes scenes behind a curtain: FadeIn starts Depart, which closes the curtain, waits in real
 * time and loads, and the scene-loaded event then runs CloseTransition to open it. departures_
 * covers the wait and _transitionShown the load, so Leaving holds without a gap between them.
 */
#include "shell/root/addressable_scene_loader.h"

#include "engine/core/scenes.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/root/catalogue.h"
#include "shell/root/transition_view.h"

namespace merivalo {

void AddressableSceneLoader::OnCreate() {
  if (Instance) {
    object().Destroy();
    return;
  }
  Instance = this;
  object().Stretch().MakePersistent();
  view_ = &object().Child("Transition").Add<TransitionView>(_transitionLength);
  Scenes::OnLoaded().Add(this, [this](const std::string&) { CloseTransition(); });
}

void AddressableSceneLoader::FadeIn(std::nullptr_t, MiniGames game, std::string_view scene) {
  // The view is copied into a string, because Depart reads it after a wait, when the caller's text
  // may be gone.
  StartRoutine(Depart(game, std::string(scene)));
}

Routine AddressableSceneLoader::Depart(MiniGames game, std::string scene) {
  ads::direct::RemoveBanner();
  const std::optional<MiniGames> destination = scene.empty() ? game : GameOfScene(scene);
  view_->Close(destination ? Engine::Get<Catalogue>().Find(*destination) : nullptr);

  // A count and not a flag, as requests may overlap: with two made 1 s apart, the first scene can
  // arrive while the count is still 1, and the curtain stays closed for the second.
  ++departures_;
  co_await RealSeconds(_transitionLength);
  --departures_;

  // Set before the load, since CloseTransition does nothing without it.
  _transitionShown = true;
  if (scene.empty()) {
    LoadScene(game);
  } else {
    LoadScene(scene);
  }
  // A scene that does not exist must not leave the player behind the curtain.
  if (!Scenes::Loading()) ReloadMenu();
}

void AddressableSceneLoader::CloseTransition() {
  if (!_transitionShown) return;
  const bool may_advertise = RetosManager::Instance && !RetosManager::Instance->_retoSuperado;
  if (may_advertise) ads::ShowInterstitial();
  _transitionShown = false;
  // A later transition keeps the curtain closed until its own scene has come.
  if (!Leaving()) view_->Open();
}

void AddressableSceneLoader::LoadScene(MiniGames game) {
  // Recorded on this path only, so a load by name, such as the menu's, leaves ReloadActualScene
  // its game.
  _tempMiniGame = game;
  LoadScene(SceneNameOf(game));
}

void AddressableSceneLoader::LoadScene(std::string_view scene) { Scenes::Load(scene); }

void AddressableSceneLoader::ShowLoading() { view_->ShowLoading(); }
void AddressableSceneLoader::ShowNoConnection() { view_->ShowNoConnection(); }

}  // namespace merivalo
