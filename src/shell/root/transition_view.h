#pragma once

#include "engine/core/object.h"
#include "shell/root/so_game.h"

namespace merivalo {

class Animator;
class CanvasGroup;
class GameIcon;
class Halo;
class ProgressBar;
class SetText;
class Tween;

// The curtain between two scenes, with the picture and the name of where the player is going. It
// stops the pointer, and its object is active only while it can be seen.
class TransitionView : public Component {
 public:
  // `seconds` is how long it stays closed.
  explicit TransitionView(float seconds) : seconds_(seconds) {}

  // Null stands for the menu.
  void Close(const SO_Game* destination);
  void Open();

  void ShowLoading() { ShowNotice(_loading); }
  void ShowNoConnection() { ShowNotice(_noConnection); }

 private:
  void OnCreate() override;

  void BuildPicture();
  void BuildNotices();
  void ShowNotice(const Object* notice);
  Tween ClipIn();
  Tween ClipOut();

  float seconds_;
  Animator* _transitionAnim = nullptr;
  CanvasGroup* group_ = nullptr;
  Object* picture_ = nullptr;
  Halo* halo_ = nullptr;
  GameIcon* icon_ = nullptr;
  Object* emblem_ = nullptr;
  SetText* name_ = nullptr;
  ProgressBar* progress_ = nullptr;
  Object* _loading = nullptr;
  Object* _noConnection = nullptr;
};

}  // namespace merivalo
