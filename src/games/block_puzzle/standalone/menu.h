#pragma once

#include <string>

#include "engine/core/object.h"

namespace merivalo {
class Animator;
class AudioSource;
class Button;
class Label;
}  // namespace merivalo

// The splash and the menu of a build that has the game without the shell's.
namespace merivalo::block_puzzle {

class Settings;

// Shows the record, plays the music and opens the settings.
class MainMenu : public Component {
 public:
  struct Parts {
    Settings& settings;
    Label& recordText;
    // Each has its entrance as its default clip.
    Animator& logo;
    Animator& play_button;
  };

  explicit MainMenu(Parts parts) : parts_(parts) {}

  void Initialize();
  void PressSettingsButton();
  void PressPlayButton();

 private:
  void Start() override;
  void Update() override;

  Parts parts_;
};

// Lets the ranking's button respond only while the manager allows it.
class RankingButton : public Component {
 public:
  explicit RankingButton(Button& button) : button_(button) {}

 private:
  void Update() override;

  Button& button_;
};

// Shows the player's rank, or a dash for none.
class RankText : public Component {
 public:
  explicit RankText(Label& text) : text_(text) {}

 private:
  void Update() override;

  Label& text_;
};

// What a splash's animation needs: its jingle, unless the sound is off, and the way on.
class SplashAnimFunctions : public Component {
 public:
  explicit SplashAnimFunctions(AudioSource& jingle, std::string sceneToGo = "Game")
      : jingle_(jingle), sceneToGo(std::move(sceneToGo)) {}

  void GoToScene();

 private:
  void OnCreate() override;

  AudioSource& jingle_;
  std::string sceneToGo;
};

}  // namespace merivalo::block_puzzle
