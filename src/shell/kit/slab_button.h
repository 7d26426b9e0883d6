#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "shell/kit/slab.h"

namespace merivalo {

class Image;
class SetText;

struct ButtonLook {
  Color face = theme::kGreen;
  // A text code. With an icon as well, the icon stands to its left.
  std::string text;
  // Drawn in the face's ink, unless it has colours of its own.
  Sprite icon;
  bool icon_has_colors = false;
  float text_size = 18;
  float radius = theme::kButtonRadius;
  // For buttons whose action makes its own sound.
  bool silent = false;
};

// The app's button: a slab that sinks when pressed and clicks.
//
//   row.Child("Home").Sized(64, 52).Add<SlabButton>(
//       ButtonLook{.face = theme::kLilac, .icon = "icons/home"}, Action{this, &Panel::Home});
class SlabButton : public Button {
 public:
  explicit SlabButton(ButtonLook look, Action on_click = {});

  // What sinks with the face. More content may be put here.
  Object& Face() const { return *face_; }
  Slab& Body() const { return *slab_; }
  // Null when the look has none.
  Image* Icon() const { return icon_; }
  SetText* Caption() const { return caption_; }

  // An unavailable button is dimmed and does not respond.
  void SetAvailable(bool available);

 protected:
  void OnCreate() override;

 private:
  void Update() override;

  ButtonLook look_;
  Slab* slab_ = nullptr;
  Object* face_ = nullptr;
  Image* icon_ = nullptr;
  SetText* caption_ = nullptr;
};

// A small square button with an icon, as in headers. It is not placed yet.
SlabButton& AddIconButton(Object& parent, std::string name, Sprite icon, Action on_click,
                          Color face = theme::kPanel);

}  // namespace merivalo
