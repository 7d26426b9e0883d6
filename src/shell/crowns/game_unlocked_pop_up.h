#pragma once

#include "engine/anim/tween.h"
#include "shell/root/so_game.h"

namespace merivalo {

class Animator;
class CanvasGroup;
class GameIcon;
class Particles;
class SetText;

// Draws a curtain from a game that the crowns have just unlocked, and offers to play it.
class GameUnlockedPopUp : public Component {
 public:
  static inline Ref<GameUnlockedPopUp> Instance;

  // Shows it for that game, also when it is open already.
  void SetGame(const SO_Game& game);
  void Show();
  void Hide();
  void Close() { Hide(); }
  void PlayNow();

  // From when the curtain opens until the window has gone.
  bool Shown() const { return _shown; }

  // While designing: the game that the D key announces.
  const SO_Game* test = nullptr;

 private:
  void OnCreate() override;
  void Update() override;

  void BuildStage();
  void OpenCurtain();

  Object* _panel = nullptr;
  CanvasGroup* _group = nullptr;
  Object* _window = nullptr;
  Animator* _courtainsAnimator = nullptr;
  GameIcon* _gameIcon = nullptr;
  SetText* _gameName = nullptr;
  Particles* confetti_ = nullptr;

  const SO_Game* _game = nullptr;
  bool _shown = false;
  Tween motion_;
};

// A plainer notice of an unlocked game.
class Ctrl_PUJuegoDesbloqueado : public Component {
 public:
  void ClickOk() { object().SetActive(false); }
};

}  // namespace merivalo
