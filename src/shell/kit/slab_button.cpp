/*
 * Builds a button from its look: a slab, a Face object over it, and on that an optional icon and
 * caption. Every frame Update eases the slab's sink towards its pressed or resting value and
 * shifts Face by the same amount, so the content rides with the painted face.
 */
#include "shell/kit/slab_button.h"

#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/ui/canvas_group.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/text.h"

namespace merivalo {
namespace {

constexpr float kIconSize = 24;
constexpr float kPadding = 12;
// One less than the lip, so that 1 of it still shows under a pressed button.
constexpr float kPressedSink = theme::kLip - 1;
constexpr float kUnavailableAlpha = 0.5f;

}  // namespace

SlabButton::SlabButton(ButtonLook look, Action on_click) : look_(std::move(look)) {
  if (!look_.silent) OnClick.Add(&PlayClick);
  OnClick.Add(std::move(on_click));
}

void SlabButton::OnCreate() {
  slab_ = &object().Add<Slab>(look_.face, look_.radius);
  face_ = &object().Child("Face").Stretch({.bottom = theme::kLip});
  const Color ink = theme::InkOn(look_.face);

  if (look_.icon) {
    Object& icon = face_->Child("Icon").Sized(kIconSize, kIconSize);
    if (!look_.text.empty()) icon.Anchor(anchor::kLeft).At(kPadding + 2, 0);
    icon_ = &icon.Add<Image>(look_.icon, look_.icon_has_colors ? kWhite : ink);
  }
  if (!look_.text.empty()) {
    Insets margin = Insets::Sides(kPadding, 2);
    // Adds 24 + 8 = 32 on the left, to start the caption clear of the icon.
    if (look_.icon) margin.left += kIconSize + theme::kGap;
    TextStyle style = theme::Bold(look_.text_size, ink);
    style.wrap = true;
    caption_ = &AddText(face_->Child("Caption").Stretch(margin), look_.text, style);
  }
}

void SlabButton::SetAvailable(bool available) {
  interactable = available;
  // The group fades icon and caption along with the slab. It is added on the first call if the
  // object has none.
  object().GetOrAdd<CanvasGroup>().alpha = available ? 1 : kUnavailableAlpha;
}

// Not a tween, so that it also moves on a modal screen.
void SlabButton::Update() {
  const float goal = Pressed() ? kPressedSink : 0;
  if (slab_->sink == goal) return;
  const float sink = Lerp(slab_->sink, goal, Time::FrameFraction(0.5f));
  // Easing alone would only creep towards the goal. Within 0.05 it snaps, which lets the early
  // return above end the work.
  slab_->sink = std::abs(sink - goal) < 0.05f ? goal : sink;
  // The two insets add up to the lip, so Face moves without changing height: 0 and 4 at rest, 3
  // and 1 when pressed.
  face_->Stretch({.top = slab_->sink, .bottom = theme::kLip - slab_->sink});
}

SlabButton& AddIconButton(Object& parent, std::string name, Sprite icon, Action on_click,
                          Color face) {
  return parent.Child(std::move(name))
      .Sized(theme::kSmallButton + 2, theme::kSmallButton + 2)
      .Add<SlabButton>(ButtonLook{.face = face, .icon = icon, .radius = 14}, std::move(on_click));
}

}  // namespace merivalo
