#include "shell/privacy/privacy_notice.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "services/privacy/gdpr.h"
#include "services/privacy/open_hyperlinks.h"
#include "shell/kit/activated_window.h"
#include "shell/kit/slab_button.h"

namespace merivalo {
namespace {

constexpr float kPad = PopUpWindow::kPadding;
// Lets the menu's own opening windows come first.
constexpr float kNoticeDelay = 0.5f;

bool AnyWindowInSight() {
  return std::ranges::any_of(Scenes::Canvas().GetAllInChildren<PopUpWindow>(), [](auto* window) {
    return window->object().Active() && (window->Shown() || window->Group().alpha > 0);
  });
}

// Activates the notice's parent once the notice would cover no window.
Routine Admit(GDPR* notice, Object* waiting) {
  do {
    co_await RealSeconds(kNoticeDelay);
  } while (AnyWindowInSight());
  // The window that it waited for may have been the settings, with their choice of language.
  notice->SetGDPRTexts();
  waiting->SetActive(true);
}

}  // namespace

SlabButton& AddPolicyButton(const PopUpWindow& window) {
  return window
      .AddBottomRow("PrivacyPolicy", theme::kButtonHeight + theme::kGap, theme::kSmallButton)
      .Add<SlabButton>(
          ButtonLook{.face = theme::kLilac, .text = "privacy_policy", .text_size = 14});
}

void AddPrivacyNotice(Object& menu) {
  Object& holder = menu.Child("Privacy").Stretch();
  Object& waiting = holder.Child("Waiting").Stretch().Inactive();

  // Below all the others, so that a window that opens later lies above it too.
  auto& window = waiting.Child("PrivacyNotice")
                     .Add<ActivatedWindow>(WindowLook{.size = {324, theme::kMaxWindowHeight},
                                                      .title = "privacy_title",
                                                      .layer = theme::layer::kWindow - 2});
  // The menu has no banner to keep clear of.
  Object& card = window.Card().At(0, 0);
  Object& body = card.Child("Notice").Stretch({PopUpWindow::kTitleHeight - 4, kPad, 130, kPad});
  auto& text = body.Add<Label>("", theme::Paragraph(14, theme::kInk, Align::Left));
  body.Add<OpenHyperlinks>(text);

  SlabButton& policy = AddPolicyButton(window);
  auto& accept = window.AddBottomRow("Accept").Add<SlabButton>(ButtonLook{});
  auto& accept_text =
      accept.Face().Child("Caption").Stretch().Add<Label>("", theme::Bold(18, theme::kInk));

  auto& notice = holder.Add<GDPR>(GDPR::Parts{window.object(), text, accept_text});
  accept.OnClick.Add(&notice, &GDPR::AcceptGDPR);
  policy.OnClick.Add(&notice, &GDPR::OpenPrivacyPolicy);
  window.AddCloseButton({&notice, &GDPR::CancelGDPR});
  notice.StartRoutine(Admit(&notice, &waiting));
}

}  // namespace merivalo
