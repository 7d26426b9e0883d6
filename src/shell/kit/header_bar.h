#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "shell/kit/slab_button.h"

namespace merivalo {

// The strip along the top of a screen: buttons at both ends and a title between them.
class HeaderBar : public Component {
 public:
  // `title` is a text code.
  explicit HeaderBar(std::string title, Color button_face = theme::kPanel)
      : title_code_(std::move(title)), button_face_(button_face) {}

  // Each further button stands nearer the middle.
  SlabButton& AddLeft(std::string name, Sprite icon, Action on_click);
  SlabButton& AddRight(std::string name, Sprite icon, Action on_click);

  // The room between the buttons; it holds the title.
  Object& Middle() const { return *middle_; }
  Object& Title() const { return *title_; }
  // How much of the right end the buttons take.
  float RightWidth() const { return right_; }
  // Keeps the title clear of something that lies to the left of the right buttons.
  void ReserveRight(float width);

 protected:
  void OnCreate() override;

 private:
  void PlaceMiddle();

  std::string title_code_;
  Color button_face_;
  Object* middle_ = nullptr;
  Object* title_ = nullptr;
  float left_ = theme::kMargin;
  float right_ = theme::kMargin;
  float reserved_ = 0;
};

}  // namespace merivalo
