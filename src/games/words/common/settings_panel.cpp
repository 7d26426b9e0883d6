/*
 * Keeps the marks on the settings buttons in step with the game's difficulty, the language and the
 * sound, and carries out the presses. Opening the panel runs Initialize, which shows the present
 * values and asks for silent marks. A press moves the mark without that request and hands the new
 * value to the game, the audio or the stored preferences.
 */
#include "games/words/common/settings_panel.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "games/words/common/animation_functions.h"
#include "games/words/common/panel_game.h"
#include "shell/audio/audio_manager.h"
#include "shell/root/game_manager.h"
#include "shell/texts/set_text.h"

namespace merivalo::words {
namespace {

void Mute(Object& selector) { selector.Get<AnimationFunctions>()->muteSound = true; }

// Shows the mark of `chosen` alone, if it is among the choices.
void Select(const auto& choices, auto chosen, bool mutesound) {
  // Without this check, an unknown value would switch off each mark in the loop below.
  if (std::ranges::none_of(choices, [&](const auto& choice) { return choice.value == chosen; })) {
    return;
  }
  for (const auto& [value, selector] : choices) {
    // The flag is set before SetActive, so the mark is already muted when it appears.
    if (value == chosen && mutesound) Mute(*selector);
    selector->SetActive(value == chosen);
  }
}

}  // namespace

void SettingsPanel::Initialize() {
  SetDifficultyButtons(game_.difficulty_, true);
  SetLanguageFlags(true);
  SetSoundButtons(AudioManager::Instance->GetVolume(), true);
  versionText->SetId("settings_version", {Device::AppVersion()});
}

void SettingsPanel::Update() {
  if (KeyPressed(Key::Back)) game_.BackOutOfSettings();
}

void SettingsPanel::SetDifficultyButtons(int difficulty, bool mutesound) {
  Select(difficulties_, difficulty, mutesound);
}

void SettingsPanel::SetLanguageFlags(bool mutesound) {
  Select(flags_, CurrentLanguage(), mutesound);
}

void SettingsPanel::SetSoundButtons(bool volume, bool mutesound) {
  // Select mutes the chosen mark alone, so the hidden one has to be muted here.
  if (mutesound && game_.Rules().mutes_both_sound_marks) {
    for (const Choice<bool>& choice : sound_) Mute(*choice.selector);
  }
  Select(sound_, volume, mutesound);
}

void SettingsPanel::PressDifficulty(int difficulty) {
  SetDifficultyButtons(difficulty, false);
  game_.difficulty_ = difficulty;
  Prefs().SaveInt(game_.Rules().difficulty_key, difficulty);
}

void SettingsPanel::SetVolume(bool on) {
  SetSoundButtons(on, false);
  AudioManager::Instance->SetVolume(on);
  Prefs().Save();
}

void SettingsPanel::PressLanguageButton(Texts::LanguageCode language) {
  // The switch comes first, because SetLanguageFlags and the game's own captions read the current
  // language.
  GameManager::Instance->SetLanguage(language);
  game_.LanguageChosen();
  SetLanguageFlags(false);
}

}  // namespace merivalo::words
