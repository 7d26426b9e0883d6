/*
 * Shows one side of a card through a single image in a child object, so that a flip can squash the
 * child while the card's own object stays free for layout and flights. The two sprites and the
 * side are the state, and Show turns them into the picture. OnCreate has to run before a side is
 * set or flipped, since it makes the child and the image.
 */
#include "games/common/cards/card_sprite.h"

#include "engine/render/image.h"
#include "games/common/cards/card_art.h"
#include "games/common/cards/card_picture.h"
#include "shell/kit/theme.h"

namespace merivalo {

void CardSprite::OnCreate() {
  object().Sized(kCardSize);
  content_ = &object().Child("Content").Stretch();
  image_ = &AddCardPicture(*content_, face_up_ ? face_ : back_);
}

void CardSprite::SetFaceUp(bool face_up) {
  flip_.Kill();
  content_->scale = {1, 1};
  face_up_ = face_up;
  Show();
}

void CardSprite::SetFace(Sprite face) {
  face_ = face;
  Show();
}

void CardSprite::SetBack(Sprite back) {
  back_ = back;
  Show();
}

void CardSprite::ShowTopPart(float part) {
  if (image_->options.fill == part) return;
  image_->options.fill = part;
  image_->options.fill_from = FillFrom::Top;
  for (Component* shadow : image_->object().Components()) {
    if (shadow != image_) shadow->SetEnabled(part >= 1);
  }
}

void CardSprite::Show() { image_->sprite = face_up_ ? face_ : back_; }

void CardSprite::Flip(bool face_up, float seconds) {
  // While a flip runs, face_up_ already names its target, so a call for that same side starts the
  // flip again instead of being ignored.
  if (face_up == face_up_ && !flip_.Active()) return;
  flip_.Kill();
  face_up_ = face_up;
  flip_ =
      tween::Scale(*content_, Vec2{0, 1}, seconds / 2)
          .Eased(Ease::InQuad)
          .OnComplete({this, [this, seconds] {
                         // The picture changes here, at half time, when the width is 0 and the
                         // swap cannot be seen.
                         Show();
                         flip_ =
                             tween::Scale(*content_, Vec2{1, 1}, seconds / 2).Eased(Ease::OutQuad);
                       }});
}

void CardSprite::StopFlying() {
  if (!flying_) return;
  flight_.Kill();
  flying_ = false;
  object().draw_order.reset();
}

void CardSprite::FlyTo(Vec2 world, float seconds, Action arrived) {
  flight_.Kill();
  flying_ = true;
  object().draw_order = theme::layer::kDragged;
  flight_ = tween::MoveInWorld(object(), world, seconds)
                .Eased(Ease::OutQuad)
                .OnComplete({this, [this, arrived] {
                               // The flight's state is cleared before the callback, so that
                               // `arrived` can start another flight without losing its draw order.
                               flying_ = false;
                               object().draw_order.reset();
                               arrived();
                             }});
}

}  // namespace merivalo
