#pragma once

#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "shell/texts/language.h"

namespace merivalo {

class Label;
class PopUpWindow;
class SetText;

// The menu's settings window: sound, language, links and version. Its object is the panel, and is
// active only while the window is open. A second one destroys its object.
class Settings : public Component {
 public:
  static inline Ref<Settings> instance;

  void Show();
  void Hide();
  // Brings everything that it shows up to date.
  void Initialize();

  void ClickCambiarVolumen();
  void PressVolumeOn() { SetSound(true); }
  void PressVolumeOff() { SetSound(false); }
  void ActualizarSonido();

  // Steps through lIdiomas, and round its ends.
  void CambiarIdioma(int iDir);
  void PressLanguageButton(Texts::LanguageCode language);
  void ActualizarIdioma();
  // -1 when the root's language is not in lIdiomas.
  int ObtIndexIidomaAct() const;

  void PressRate();
  void PressMoreGames();
  void PressFacebook();
  void PressInstagram();
  void PressTwitter();
  void PressTiktok();

  // What the arrows offer, and each language's name for itself.
  std::vector<Texts::LanguageCode> lIdiomas{Texts::kLanguages.begin(), Texts::kLanguages.end()};
  std::vector<std::string> lNombreIdiomas{"English", "Español", "Français", "Português",
                                          "Русский", "Deutsch", "Italiano", "Bahasa Indonesia"};

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

  void SetSound(bool on);

  // These are in settings_view.cpp.
  void BuildWindow();
  Object& AddRow(std::string name, float height);
  void BuildSoundRow();
  void BuildLanguageRows();
  void BuildLinkRows();
  void BuildFooter();
  void FitCardToRows();

  PopUpWindow* window_ = nullptr;
  Object* rows_ = nullptr;
  Object* yesButton = nullptr;
  Object* noButton = nullptr;
  Label* txtIdiomaAct = nullptr;
  SetText* versionText = nullptr;
  Tween motion_;
};

}  // namespace merivalo
