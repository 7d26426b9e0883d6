#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "shell/texts/language.h"

namespace merivalo {
class SetText;
struct ButtonLook;
}  // namespace merivalo

namespace merivalo::words {

class PanelGame;

// The full-screen settings of a PanelGame: difficulty, language, sound, links and version. Its
// object is active only while it is open. With `mutesound`, a mark appears in silence.
class SettingsPanel : public Component {
 public:
  explicit SettingsPanel(PanelGame& game) : game_(game) {}

  void Initialize();
  // A difficulty that the game does not offer changes nothing.
  void SetDifficultyButtons(int difficulty, bool mutesound);
  void SetSoundButtons(bool volume, bool mutesound);

  void PressDifficulty(int difficulty);
  void PressVolumeOn() { SetVolume(true); }
  void PressVolumeOff() { SetVolume(false); }
  void PressLanguageButton(Texts::LanguageCode language);

 private:
  // The mark of the button that chooses `value`.
  template <class Value>
  struct Choice {
    Value value;
    Object* selector;
  };

  void OnCreate() override;
  void OnEnable() override { Initialize(); }
  void Update() override;

  void SetLanguageFlags(bool mutesound);
  void SetVolume(bool on);

  // These are in settings_panel_view.cpp.
  void BuildDifficultyRow(Object& card);
  void BuildFlags(Object& card);
  void BuildSoundRow(Object& card);
  // Returns the button's mark.
  Object& AddChoice(Object& row, std::string name, ButtonLook look, Action on_click);

  PanelGame& game_;
  std::vector<Choice<int>> difficulties_;
  std::vector<Choice<Texts::LanguageCode>> flags_;
  std::vector<Choice<bool>> sound_;
  SetText* versionText = nullptr;
};

}  // namespace merivalo::words
