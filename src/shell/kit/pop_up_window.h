#pragma once

#include <string>

#include "engine/anim/tween.h"
#include "engine/ui/canvas_group.h"
#include "shell/kit/theme.h"

namespace merivalo {

class SlabButton;

struct WindowLook {
  // At most theme::kMaxWindowHeight tall.
  Vec2 size{theme::kWindowWidth, 300};
  // A text code, shown in the top kTitleHeight of the card.
  std::string title;
  Color face = theme::kCream;
  int layer = theme::layer::kWindow;
};

// A card in the middle of a dimmed screen that stops the pointer. It covers its object's parent and
// begins unseen and out of the way, but active. Show and Hide are the usual way in and out; a
// window with a choreography of its own animates Group() and Card() instead.
class PopUpWindow : public Component {
 public:
  static constexpr float kTitleHeight = 64;
  static constexpr float kPadding = 20;

  explicit PopUpWindow(WindowLook look) : look_(std::move(look)) {}

  CanvasGroup& Group() const { return *group_; }
  // The content goes here.
  Object& Card() const { return *card_; }
  // A place for buttons across the foot of the card, `above` its usual one.
  Object& AddBottomRow(std::string name, float above = 0,
                       float height = theme::kButtonHeight) const;
  // A button named "Close" on the card's top right corner.
  SlabButton& AddCloseButton(Action on_close);

  // Both run in real time. The window responds only once it has settled.
  void Show();
  void Hide(Action on_hidden = {});
  // From the start of Show to the start of Hide.
  bool Shown() const { return shown_; }

 protected:
  void OnCreate() override;

 private:
  WindowLook look_;
  CanvasGroup* group_ = nullptr;
  Object* card_ = nullptr;
  Tween motion_;
  bool shown_ = false;
};

}  // namespace merivalo
