/*
 * Lays out a button with a star, two lines of text and an arrow, and sends its click to a BtnRate
 * added to the same row.
 */
#include "shell/rating/rate_banner.h"

#include "engine/render/image.h"
#include "services/rating/btn_rate.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"

namespace merivalo {

void AddRateBanner(Object& row) {
  Object& face = row.Add<SlabButton>(ButtonLook{.face = theme::kCream, .radius = 20},
                                     Action{&row.Add<BtnRate>(), &BtnRate::RateApp})
                     .Face();
  // The star covers 14 to 60 from the left, so both texts start at 72; the arrow and its margin
  // take 36 on the right, and they stop at 44.
  face.Child("Star").Anchor(anchor::kLeft).At(14, 0).Sized(46, 46).Add<Image>("services/star");
  AddText(face.Child("Title").DockTop(24, {11, 44, 0, 72}), "rate_title",
          theme::Bold(18, theme::kInk, Align::Left));
  AddText(face.Child("Action").DockTop(20, {36, 44, 0, 72}), "rate_action",
          theme::Bold(14, theme::kIndigo, Align::Left));
  Object& arrow = face.Child("Arrow").Anchor(anchor::kRight).At(-14, 0).Sized(22, 22);
  arrow.Add<Image>("icons/right", theme::kIndigo);
}

}  // namespace merivalo
