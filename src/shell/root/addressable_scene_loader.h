#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "shell/root/mini_games.h"

namespace merivalo {

class TransitionView;

// Moves between the menu and the games behind a full-screen transition, in real time. It outlives
// the scenes; a second one destroys its object.
class AddressableSceneLoader : public Component {
 public:
  static inline Ref<AddressableSceneLoader> Instance;

  static constexpr float _transitionLength = 3;

  // Goes to `scene`, or to the scene of `game` when that is empty. The first argument has no
  // effect.
  void FadeIn(std::nullptr_t refference, MiniGames game, std::string_view scene);
  void FadeToGame(MiniGames game) { FadeIn(nullptr, game, ""); }
  void FadeToMenu() { FadeIn(nullptr, MiniGames::HANGMAN, kMenuScene); }

  // From FadeIn until the new scene has loaded.
  bool Leaving() const { return departures_ > 0 || _transitionShown; }

  // These load without the transition.
  void LoadScene(MiniGames game);
  void LoadScene(std::string_view scene);
  void ReloadMenu() { LoadScene(kMenuScene); }
  void ReloadActualScene() { LoadScene(_tempMiniGame); }

  // What the transition shows below its picture.
  void ShowLoading();
  void ShowNoConnection();

  // The game whose scene was last loaded by game.
  MiniGames _tempMiniGame = MiniGames::HANGMAN;
  // From the request for the new scene until it has loaded.
  bool _transitionShown = false;

 private:
  void OnCreate() override;

  Routine Depart(MiniGames game, std::string scene);
  void CloseTransition();

  TransitionView* view_ = nullptr;
  // Transitions that are still waiting to load their scene.
  int departures_ = 0;
};

// AddressableSceneLoader::Leaving; false without a loader.
inline bool LeavingScene() {
  return AddressableSceneLoader::Instance && AddressableSceneLoader::Instance->Leaving();
}

}  // namespace merivalo
