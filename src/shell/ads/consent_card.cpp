/*
 * Builds the consent form as a pop-up window with a badge, a title, a text and two buttons, which
 * answer through one callback with true or false. Build translates the texts and shows the window
 * in the same call, so the caller has no second step to open it.
 */
#include "shell/ads/consent_card.h"

#include "shell/kit/icon_disc.h"
#include "shell/kit/pop_up_window.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"

// The form may come before the app's root exists, so its texts are looked up directly.
namespace merivalo {
namespace {

constexpr float kPadding = PopUpWindow::kPadding;

// The code in the look gives the button a caption, whose text is then replaced by the translation.
void AddAnswer(Object& place, const std::string& code, Color face, Action on_click) {
  auto& button = place.Add<SlabButton>(ButtonLook{.face = face, .text = code}, std::move(on_click));
  button.Caption()->ApplyText(Translate(code));
}

}  // namespace

void ConsentCard::Build(Object& root, Callback<bool> answer) {
  const auto& window =
      root.Add<PopUpWindow>(WindowLook{.size = {theme::kWindowWidth, theme::kMaxWindowHeight},
                                       .layer = theme::layer::kFullScreenAd});
  // At once, since tweens stand still on a modal screen.
  window.Group().SetShown(true);
  Object& card = window.Card().At(0, 0);
  Object& badge = card.Child("Badge").Anchor(anchor::kTop).At(0, -18).Sized(52, 52);
  AddIconDisc(badge, theme::kPaleLilac, "icons/shield", 30, theme::kIndigo);
  card.Child("Title")
      .DockTop(34, {.top = 74, .right = kPadding, .left = kPadding})
      .Add<Label>(Translate("consent_title"), theme::Bold(23, theme::kInk));
  card.Child("Body")
      .Stretch({.top = 112, .right = kPadding, .bottom = 144, .left = kPadding})
      .Add<Label>(Translate("consent_body"), theme::Paragraph(14, theme::kInk));

  // Raised by one button and one gap, so that the Decline row fits below it. Both lambdas copy
  // `answer`, since a tap comes after Build has returned.
  AddAnswer(window.AddBottomRow("Accept", theme::kButtonHeight + theme::kGap), "consent_accept",
            theme::kGreen, {&root, [answer] { answer(true); }});
  AddAnswer(window.AddBottomRow("Decline"), "consent_decline", theme::kLilac,
            {&root, [answer] { answer(false); }});
}

}  // namespace merivalo
