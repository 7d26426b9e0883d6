#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "shell/texts/language.h"

namespace merivalo {
class GameScreen;
class SlabButton;
}  // namespace merivalo

namespace merivalo::words {

// What the next fade performs while it covers the screen.
enum class FrameAction { OpenSettings, CloseSettings, OpenGame, NextLevel, Restart };

struct DifficultyChoice {
  int value;
  // The name of its button.
  std::string name;
  // A text code. A {0} in that text stands for the value.
  std::string text;
};

// What differs between the games that stand on PanelGame.
struct PanelGameRules {
  // The stored flag that says that the tutorial has been shown by itself once.
  std::string tutorial_key;
  // Both are empty for a game with one difficulty.
  std::string difficulty_key;
  std::vector<DifficultyChoice> difficulties;
  // Another language means another puzzle.
  bool uses_language = true;
  // The home button reports the abandoned game before its own tap, rather than after it.
  bool reports_abandon_first = false;
  // Opening the settings mutes the hidden sound mark too.
  bool mutes_both_sound_marks = false;
  // The restart button fades and opens the rate window when it is due (RestartButtonPressed), in
  // place of the restart at once (PressRestartButton).
  bool restart_fades = false;
};

// The base of the controllers of word search, hangman and sudoku, which have a settings panel of
// their own in place of the pause menu. A button stores an action and starts a fade, and the action
// is performed while the screen is covered. It belongs on the scene's root, and adds the fades, the
// settings panel and the header's home, settings and restart buttons itself.
class PanelGame : public Component {
 public:
  const PanelGameRules& Rules() const { return rules_; }

  // A new puzzle or word.
  virtual void InitGame() = 0;
  // The settings panel has switched the app's language.
  virtual void LanguageChosen() {}
  // Animation events that only some of the games answer.
  virtual void MarkWrongNumbers() {}
  virtual void PlayWinAnimation() {}
  virtual void PlayFailAnimation() {}

  void ChangeScene(FrameAction action);
  void LoadNextScene();
  void ShowTutorial();
  void ToggleTutorial() { ShowTutorial(); }
  // Writes to the root's on-screen log, if that is switched on.
  static void DebugPrint(std::string_view text);
  // What the back key does while the settings are open.
  void BackOutOfSettings();
  // The settings and the tutorial hold the match of the scene, as the pause menu does in others:
  // its clocks stand still meanwhile.
  static bool MatchCovered();

  void PressSettingsButton() { ChangeScene(FrameAction::OpenSettings); }
  void PressCloseSettingsButton() { ChangeScene(FrameAction::CloseSettings); }
  void PressPlayButton() { ChangeScene(FrameAction::OpenGame); }
  void PressHomeButton();
  // Without a fade.
  void PressRestartButton();
  // Hangman's way: both fade and need no flag, and a restart costs no advertisement.
  void RestartButtonPressed();
  void NextLevelButtonPressed();
  // Both need `CanPressNextButton`; the second goes on without the rate window or an advertisement.
  void PressNextLevelButton();
  void PressNextLevelButton2(const Object& obj);

  // The settings panel writes it, and it takes effect when that closes.
  int difficulty_ = 0;
  bool CanPressNextButton = false;

 protected:
  // `screen` has a tutorial and no pause menu.
  PanelGame(GameScreen& screen, PanelGameRules rules) : screen_(screen), rules_(std::move(rules)) {}

  void OnCreate() override;
  // Once the first puzzle is set up: the tutorial on the first play, otherwise the opening fade.
  void ShowOpening();

  // The actions whose effect depends on the game.
  virtual void OpenGame() {}
  virtual void Restart() { InitGame(); }

  // True when the rate window was due, and so has opened.
  static bool OpenRateWindowIfDue();
  // The header's home, restart and settings buttons, while a puzzle's end is shown.
  void SetHeaderButtonsInteractable(bool interactable) const;

  SlabButton* InGameHomeButton = nullptr;
  SlabButton* InGameSettingButton = nullptr;
  SlabButton* InGameRestartButton = nullptr;

 private:
  void OpenSettings();
  void CloseSettings();
  bool SettingsChangedThePuzzle() const;

  static inline Ref<PanelGame> current_;

  GameScreen& screen_;
  PanelGameRules rules_;
  FrameAction action_ = FrameAction::OpenSettings;
  int previousDifficulty_ = 0;
  Texts::LanguageCode previousLanguage_ = Texts::LanguageCode::EN;

  Object* InitialFadeOut = nullptr;
  Object* FadeInOut = nullptr;
  Object* FadeIn = nullptr;
  Object* Settings = nullptr;
  Component* back_key_ = nullptr;
};

}  // namespace merivalo::words
