/*
 * Opens and closes the settings window and passes its presses on. The audio manager holds the
 * sound state and the root game manager the language; after a change the window reads them back
 * and keeps no copy of its own. Activating the object refreshes all it shows through OnEnable, and
 * closing deactivates it only when the animation has ended.
 */
#include "shell/menu/settings.h"

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/pop_up_window.h"
#include "shell/menu/language_flags.h"
#include "shell/root/game_manager.h"
#include "shell/texts/set_text.h"

namespace merivalo {
namespace {

constexpr float kScaleSeconds = 0.25f;

void OnRoot(void (GameManager::*press)()) {
  // Without a root the press does nothing.
  if (GameManager* root = GameManager::Instance.Get()) (root->*press)();
}

}  // namespace

void Settings::OnCreate() {
  object().Inactive();
  // A second window leaves here before it is built, so its pointers to rows and labels stay null.
  if (instance) {
    object().Destroy();
    return;
  }
  instance = this;
  BuildWindow();
}

void Settings::OnEnable() { Initialize(); }

void Settings::Update() {
  if (KeyPressed(Key::Back)) Hide();
  // Done every frame, so that the card follows the rows if their height changes while it is open.
  FitCardToRows();
}

void Settings::Initialize() {
  versionText->SetId("settings_version", {Device::AppVersion()});
  ActualizarIdioma();
  ActualizarSonido();
}

void Settings::Show() {
  CanvasGroup& group = window_->Group();
  // Hide leaves the group transparent and open to the pointer, so both are undone before the card
  // pops in. The buttons respond only when that has finished.
  group.alpha = 1;
  group.blocks_pointer = true;
  object().SetActive(true);
  // Stops a closing under way, whose last callback would deactivate the window just opened.
  motion_.Kill();
  motion_ = tween::PopIn(window_->Card(), kScaleSeconds).OnComplete({this, [&group] {
                                                                       group.interactable = true;
                                                                     }});
}

void Settings::Hide() {
  CanvasGroup& group = window_->Group();
  // Presses stop at once, but the group goes on blocking the pointer until the end, so that taps
  // do not reach the menu behind a closing window.
  group.interactable = false;
  motion_.Kill();
  motion_ = tween::Sequence(*this)
                .Append(tween::PopOut(window_->Card(), kScaleSeconds))
                .Join(tween::Fade(group, 0, kScaleSeconds).Eased(Ease::InCubic))
                .AppendCallback({this, [this, &group] {
                                   object().SetActive(false);
                                   group.blocks_pointer = false;
                                 }});
}

void Settings::ClickCambiarVolumen() { SetSound(!AudioManager::Instance->GetVolume()); }

void Settings::SetSound(bool on) {
  AudioManager::Instance->SetVolume(on);
  ActualizarSonido();
}

void Settings::ActualizarSonido() {
  const bool on = AudioManager::Instance->GetVolume();
  yesButton->SetActive(on);
  noButton->SetActive(!on);
}

void Settings::CambiarIdioma(int iDir) {
  const int count = static_cast<int>(lIdiomas.size());
  int index = ObtIndexIidomaAct() + iDir;
  // With eight languages, a step on from 7 gives 8 and wraps to 0, and a step back from 0 gives -1
  // and wraps to 7. A language not in the list counts as -1, so stepping on goes to the first and
  // stepping back to the last.
  if (index < 0) index = count - 1;
  if (index >= count) index = 0;
  PressLanguageButton(lIdiomas[index]);
}

void Settings::PressLanguageButton(Texts::LanguageCode language) {
  GameManager::Instance->SetLanguage(language);
  ActualizarIdioma();
}

void Settings::ActualizarIdioma() {
  if (const int index = ObtIndexIidomaAct(); index >= 0) {
    // The two lists run in parallel and must keep the same order and length. For an unlisted
    // language the label keeps its text.
    txtIdiomaAct->SetText(lNombreIdiomas[index]);
  }
  for (LanguageFlags* flag : object().GetAllInChildren<LanguageFlags>()) {
    if (flag->language == GameManager::Instance->language_) {
      flag->Select(false);
    } else {
      flag->Deselect();
    }
  }
}

int Settings::ObtIndexIidomaAct() const {
  int index = static_cast<int>(lIdiomas.size()) - 1;
  while (index >= 0 && lIdiomas[index] != GameManager::Instance->language_) --index;
  return index;
}

void Settings::PressRate() { OnRoot(&GameManager::PressRateButton); }
void Settings::PressMoreGames() { OnRoot(&GameManager::PressMoreGamesButton); }
void Settings::PressFacebook() { OnRoot(&GameManager::PressFacebookButton); }
void Settings::PressInstagram() { OnRoot(&GameManager::PressInstagramButton); }
void Settings::PressTwitter() { OnRoot(&GameManager::PressTwitterkButton); }
void Settings::PressTiktok() { OnRoot(&GameManager::PressTikTokButton); }

}  // namespace merivalo
