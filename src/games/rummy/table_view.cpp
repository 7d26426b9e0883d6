/*
 * Shows the player what can be touched at the moment: the area for closing grows in and out, and
 * two veils darken the hand or the piles. Both remember their last state, so they can be set again
 * and again, and only a real change starts an animation.
 */
#include "games/rummy/table_view.h"

#include "engine/input/pointer_area.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/render/shape.h"
#include "engine/ui/canvas_group.h"
#include "shell/kit/drag_drop.h"
#include "shell/kit/theme.h"
#include "shell/texts/set_text.h"

namespace merivalo::rummy {
namespace {

constexpr float kShowSeconds = 0.2f;
constexpr float kVeilSeconds = 0.3f;
constexpr Color kVeilColor = Color::Hex(0x08221F, 0.55f);

// The pointer area is there to catch touches before what lies beneath. The group starts
// transparent and untouchable, which matches a Veil whose `on` is false.
CanvasGroup& AddVeil(Object& area) {
  Object& veil = area.Child("Veil").Stretch(Insets::All(-6));
  veil.Add<Shape>(kVeilColor, 18.f);
  veil.Add<PointerArea>();
  auto& group = veil.Add<CanvasGroup>(0.f);
  group.SetTouchable(false);
  return group;
}

}  // namespace

void CloseGameArea::OnCreate() {
  target_ = &object().Add<DropTarget>();
  object().Child("Fill").Stretch().Add<Shape>(theme::kGold.WithAlpha(0.16f), 14.f);
  auto& frame = object().Child("Frame").Stretch().Add<Shape>(theme::kGold, 14.f);
  frame.stroke = 3;
  object()
      .Child("Icon")
      .Anchor(anchor::kTop)
      .At(0, -10)
      .Sized(34, 34)
      .Add<Image>("icons/check", theme::kGold);
  Object& caption = object().Child("Caption").Stretch({48, 4, 8, 4});
  caption.Add<Label>("", theme::Bold(18, theme::kCream));
  caption.Add<SetText>("rummy_close");
  // Agrees with shown_ being false at first, and lets the first showing grow from nothing.
  object().Scaled(0).SetActive(false);
}

void CloseGameArea::SetShown(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  // A hiding still under way must end here, or its completion would switch off an area that has
  // just been shown again.
  scale_.Kill();
  if (shown) {
    object().SetActive(true);
    scale_ = tween::Scale(object(), 1, kShowSeconds).Eased(Ease::OutBack);
  } else {
    scale_ = tween::Scale(object(), 0, kShowSeconds)
                 .Eased(Ease::InBack)
                 .OnComplete({this, [this] { object().SetActive(false); }});
  }
}

FocusVeils::FocusVeils(Object& pick_area, Object& drop_area) {
  _pickCardVeil.group = &AddVeil(pick_area);
  _dropCardVeil.group = &AddVeil(drop_area);
}

void FocusVeils::Set(bool pick_on, bool drop_on) {
  Turn(_pickCardVeil, pick_on);
  Turn(_dropCardVeil, drop_on);
}

void FocusVeils::Turn(Veil& veil, bool on) const {
  if (veil.on == on) return;
  veil.on = on;
  // Touches change at once, while the picture takes 0.3 seconds to follow.
  veil.group->SetTouchable(on);
  veil.fade.Kill();
  veil.fade = tween::Fade(*veil.group, on ? 1 : 0, kVeilSeconds);
}

}  // namespace merivalo::rummy
