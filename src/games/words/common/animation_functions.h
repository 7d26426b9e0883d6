#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"

namespace merivalo::words {

class PanelGame;

// What the animations of a PanelGame's scene can call: those of its fades and selection marks.
class AnimationFunctions : public Component {
 public:
  explicit AnimationFunctions(PanelGame& game, Clip clip = {})
      : sound(std::move(clip)), game_(game) {}

  // Obeys the sound switch and `muteSound`, which it clears.
  void PlaySound();
  void PlaySoundAlways();
  void StopSound() { source_->Stop(); }

  void LoadNextScene();
  void ActivateNextButton();
  void MarkWrongNumbers();
  void PlayWinAnimation();
  void PlayFailAnimation();
  void GoToScene() { GoToSceneWithName(sceneToGo); }
  static void GoToSceneWithName(std::string_view sceneName);
  void Desactivar() { object().SetActive(false); }

  Clip sound;
  std::string sceneToGo = "Game";
  bool muteSound = false;

 private:
  void OnCreate() override { source_ = &object().Add<AudioSource>(); }

  PanelGame& game_;
  AudioSource* source_ = nullptr;
};

// A button's way out through the loading screen and the intro.
struct HM_ChangeScene {
  static void GoToMenu() { AnimationFunctions::GoToSceneWithName("Game"); }
};

// The full-screen fades. Each is inactive, and plays in real time when it is activated.

// Clears the dark screen that a scene opens with.
Object& AddInitialFadeOut(PanelGame& game);
// Darkens the screen, has the game perform its stored action, and clears the screen again.
Object& AddActionFade(PanelGame& game);
// Darkens the screen and goes to the menu.
Object& AddHomeFade(PanelGame& game);

// Hides `mark`, and makes it pop up with a sound whenever it is shown.
Object& MakeSelector(Object& mark, PanelGame& game);

}  // namespace merivalo::words
