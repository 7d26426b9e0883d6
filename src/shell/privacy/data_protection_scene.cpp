/*
 * Builds a consent screen from a backdrop and one window with a question, a policy button and two
 * answers. The LOPDmanager on the root receives the clicks of all three buttons and is given
 * next_scene, so the layout decides nothing itself.
 */
#include "shell/privacy/data_protection_scene.h"

#include "engine/render/image.h"
#include "services/privacy/lopd_manager.h"
#include "shell/kit/activated_window.h"
#include "shell/kit/backdrop.h"
#include "shell/kit/row.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"
#include "shell/privacy/privacy_notice.h"

namespace merivalo {

void BuildDataProtectionScene(Object& root, std::string next_scene) {
  constexpr float kPad = PopUpWindow::kPadding;
  AddBackdrop(root);
  // Added before the window, because the buttons bind to this very instance; next_scene is moved
  // from and must not be read afterwards.
  auto& manager = root.Add<LOPDmanager>(std::move(next_scene));
  const auto& window = root.Child("DataProtection")
                           .Add<ActivatedWindow>(WindowLook{.size = {theme::kWindowWidth, 390},
                                                            .title = "privacy_title"});
  Object& card = window.Card();
  card.Child("Shield").Anchor(anchor::kTop).At(0, -66).Sized(76, 76).Add<Image>("services/shield");
  // The picture ends 66 + 76 = 142 below the top, so the question starts at 148; the 134 below it
  // is room for the policy button and the answers.
  AddText(card.Child("Question").Stretch({148, kPad, 134, kPad}), "privacy_question",
          theme::Paragraph(15, theme::kInk));
  AddPolicyButton(window).OnClick.Add(&manager, &LOPDmanager::OpenPrivacyPolicy);

  Object& row = ShareWidth(window.AddBottomRow("Answers"));
  row.Child("Refuse").Add<SlabButton>(ButtonLook{.face = theme::kLilac, .text = "privacy_refuse"},
                                      Action{&manager, &LOPDmanager::ClickLOPDrefuse});
  row.Child("Accept").Add<SlabButton>(ButtonLook{.text = "privacy_allow"},
                                      Action{&manager, &LOPDmanager::ClickLOPDallow});
}

}  // namespace merivalo
