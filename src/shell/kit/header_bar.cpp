/*
 * Lays out a title between two growing groups of buttons. Adding a button widens the total for its
 * end, and PlaceMiddle then fits the title to the room that remains.
 */
#include "shell/kit/header_bar.h"

#include "engine/core/camera.h"
#include "shell/kit/text.h"

namespace merivalo {

void HeaderBar::OnCreate() {
  object().DockTop(theme::kHeaderHeight);
  middle_ = &object().Child("Middle");
  title_ = &middle_->Child("Title").Stretch(Insets::Sides(0, 6));
  TextStyle style = theme::Bold(21);
  style.wrap = true;
  AddText(*title_, title_code_, style);
  // Comes last because it measures the label that AddText has just put on the title.
  PlaceMiddle();
}

SlabButton& HeaderBar::AddLeft(std::string name, Sprite icon, Action on_click) {
  SlabButton& button =
      AddIconButton(object(), std::move(name), icon, std::move(on_click), button_face_);
  // The button stands at the old left_, which then grows by the button's width and a gap to give
  // the next one its place.
  left_ += button.object().Anchor(anchor::kLeft).At(left_, -2).size.x + theme::kGap;
  PlaceMiddle();
  return button;
}

SlabButton& HeaderBar::AddRight(std::string name, Sprite icon, Action on_click) {
  SlabButton& button =
      AddIconButton(object(), std::move(name), icon, std::move(on_click), button_face_);
  right_ += button.object().Anchor(anchor::kRight).At(-right_, -2).size.x + theme::kGap;
  PlaceMiddle();
  return button;
}

void HeaderBar::ReserveRight(float width) {
  reserved_ = width;
  PlaceMiddle();
}

// The title is centred on the screen, unless that would press it against a button.
void HeaderBar::PlaceMiddle() {
  constexpr float kElbowRoom = 16;
  const float side = std::max(left_, right_);
  const Label& title = *title_->Get<Label>();
  const float width = LayOutText(title.Text(), title.style, {}).bounds.Width();
  // The wider end counts on both sides. With ends of 60 and 110, a title 200 wide needs a canvas
  // of 200 + 2 * (110 + 16) = 452 to be centred. A reserved width rules centring out.
  const bool centred = reserved_ == 0 && width + 2 * (side + kElbowRoom) <= Camera::kCanvasWidth;
  middle_->Stretch(centred ? Insets::Sides(side)
                           : Insets{.right = right_ + reserved_, .left = left_});
}

}  // namespace merivalo
