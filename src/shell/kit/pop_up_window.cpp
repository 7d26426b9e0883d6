/*
 * Builds a dimmed layer with a slab card on it, and moves the two in and out together. OnCreate
 * sets group_ and card_, so it must have run before the other methods are used. Show and Hide
 * share motion_: each kills whatever tween is still in it, then scales the card and fades the
 * group side by side. The content takes taps only once the opening is complete, and stops taking
 * them as soon as Hide is called.
 */
#include "shell/kit/pop_up_window.h"

#include "engine/render/shape.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"

namespace merivalo {
namespace {

constexpr float kOpenSeconds = 0.3f;
constexpr float kCloseSeconds = 0.2f;
constexpr float kClosedScale = 0.7f;

}  // namespace

void PopUpWindow::OnCreate() {
  object().Stretch().draw_order = look_.layer;
  object().Add<Shape>(theme::kScrim);
  object().Add<PointerArea>();
  group_ = &object().Add<CanvasGroup>();
  group_->SetShown(false);

  // Raised by half the banner's height, 50 / 2 = 25, to centre the card in the space above the
  // banner.
  card_ = &object().Child("Window").At(0, theme::kBannerHeight / 2).Sized(look_.size);
  card_->Add<Slab>(look_.face, theme::kCardRadius, 6.f);
  if (!look_.title.empty()) {
    AddText(card_->Child("Title").DockTop(kTitleHeight - 20, {14, 44, 0, 44}), look_.title,
            theme::Bold(26, theme::InkOn(look_.face)));
  }
}

Object& PopUpWindow::AddBottomRow(std::string name, float above, float height) const {
  // A little more room below, where the card's lip is.
  return card_->Child(std::move(name))
      .DockBottom(height, {0, kPadding, kPadding + 2 + above, kPadding});
}

SlabButton& PopUpWindow::AddCloseButton(Action on_close) {
  SlabButton& close =
      AddIconButton(*card_, "Close", "icons/close", std::move(on_close), theme::kCoral);
  close.object().Anchor(anchor::kTopRight).At(8, 6);
  return close;
}

void PopUpWindow::Show() {
  shown_ = true;
  // Set at once and not on completion, so that no tap reaches the screen behind while the card is
  // still growing.
  group_->blocks_pointer = true;
  card_->Scaled(kClosedScale);
  motion_.Kill();
  motion_ = tween::Sequence(*this)
                .RealTime()
                .Append(tween::Scale(*card_, 1, kOpenSeconds).Eased(Ease::OutBack))
                .Join(tween::Fade(*group_, 1, kOpenSeconds / 2))
                .OnComplete({this, [this] { group_->interactable = true; }});
}

void PopUpWindow::Hide(Action on_hidden) {
  shown_ = false;
  group_->interactable = false;
  motion_.Kill();
  motion_ = tween::Sequence(*this)
                .RealTime()
                .Append(tween::Scale(*card_, kClosedScale, kCloseSeconds).Eased(Ease::InBack))
                .Join(tween::Fade(*group_, 0, kCloseSeconds).Eased(Ease::InQuad))
                .OnComplete({this, [this, on_hidden] {
                               // The pointer stays blocked until the fade is over. The release
                               // comes before the callback, so on_hidden already finds the screen
                               // behind open to taps.
                               group_->blocks_pointer = false;
                               on_hidden();
                             }});
}

}  // namespace merivalo
