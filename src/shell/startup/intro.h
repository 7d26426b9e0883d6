#pragma once

#include <string>

#include "engine/core/object.h"

// The loading screen and the intro, which lead from the root's scene into the menu.
namespace merivalo {

class Animator;
class Label;
class SetText;

// Shows the loading overlay, for a short and a long wait on alternate launches, then starts the
// intro with the trigger "GoToMenu".
class Ctrl_Loading : public Component {
 public:
  static constexpr char kRunsKey[] = "veces_abierto";

  Ctrl_Loading(Object& overlay, Animator& intro) : m_loadingGO(overlay), m_introAnimator(intro) {}

  void Ocultar();

 private:
  void OnEnable() override;

  Object& m_loadingGO;
  Animator& m_introAnimator;
};

// Lets a control start the intro.
class IntroController : public Component {
 public:
  explicit IntroController(Animator& intro) : m_introAnimator(intro) {}

  void GoToMainMenu();

 private:
  Animator& m_introAnimator;
};

// What the intro's animation calls at its key frames.
class AnimationFunctions : public Component {
 public:
  explicit AnimationFunctions(std::string_view next_scene) : sceneToGo(next_scene) {}

  void Desactivar() { object().SetActive(false); }
  // Every pass of a run but the first asks for an interstitial.
  void GoToScene();

 private:
  std::string sceneToGo;
};

// Writes the intro's title and subtitle. It needs no root.
class TextsForIntro : public Component {
 public:
  TextsForIntro(Label& title_label, Label& subtitle_label)
      : title(title_label), subtitle(subtitle_label) {}

 private:
  void OnCreate() override;

  Label& title;
  Label& subtitle;
};

// Writes the number of games on its object's label.
class GamesNumberText : public Component {
 private:
  void Start() override;
};

// Gives a title its alternative wording, from its next lookup on.
class Ctrl_ArregloIOS : public Component {
 public:
  explicit Ctrl_ArregloIOS(SetText& title) : title_(title) {}

 private:
  void Start() override;

  SetText& title_;
};

}  // namespace merivalo
