/*
 * Builds the pieces that tutorial pictures share, as children of the picture they are given. A
 * swipe is a trail with the same hand at its end.
 */
#include "shell/frame/tutorial_page.h"

#include "engine/anim/tween.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "shell/kit/slab.h"

namespace merivalo {

Object& AddTutorialHand(Object& picture, Vec2 point) {
  constexpr Vec2 kFingertip{0.4, 0.95};
  Object& hand = picture.Child("Hand").At(point).Sized(36, 45).Rotated(18);
  // Position, tilt and scaling all work about the pivot, so the fingertip stays on the point while
  // the rest of the hand shrinks to 86% and grows back.
  hand.pivot = kFingertip;
  hand.Add<Image>("kit/hand");
  tween::Scale(hand, 0.86f, 0.55f).Eased(Ease::InOutSine).Loops(kForever, Loop::Yoyo).RealTime();
  return hand;
}

void AddTutorialSwipe(Object& picture, Vec2 from, Vec2 to) {
  // The trail is added before the hand, so that the hand lies over it.
  picture.Child("Trail").Add<Line>(kWhite.WithAlpha(0.7f), 8.f, std::vector{from, to});
  AddTutorialHand(picture, to);
}

void AddTutorialAid(Object& picture, Vec2 point, Sprite icon) {
  Object& button = picture.Child("ExampleAid").At(point).Sized(62, 50);
  button.Add<Slab>(theme::kGold);
  button.Child("Icon").At(0, 2).Sized(28, 28).Add<Image>(icon, theme::kInk);
}

}  // namespace merivalo
