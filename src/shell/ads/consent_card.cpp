#include "shell/ads/consent_card.h"

#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"

// The form may come before the app's root exists, so its texts are looked up directly.
namespace merivalo {
namespace {

constexpr float kPadding = 20;

void AddAnswer(Object& place, const std::string& code, Color face, Action on_click) {
  auto& button = place.Add<SlabButton>(ButtonLook{.face = face, .text = code}, std::move(on_click));
  button.Caption()->ApplyText(Translate(code));
}

}  // namespace

void ConsentCard::Build(Object& root, Callback<bool> answer) {
  root.draw_order = theme::layer::kFullScreenAd;
  root.Add<Shape>(theme::kScrim);
  root.Add<PointerArea>();

  Object& card = root.Child("Window").Sized(theme::kWindowWidth, theme::kMaxWindowHeight);
  card.Add<Slab>(theme::kCream, theme::kCardRadius, 6.f);
  Object& badge = card.Child("Badge").Anchor(anchor::kTop).At(0, -18).Sized(52, 52);
  badge.Add<Shape>(theme::kPaleLilac, Shape::kRound);
  badge.Child("Icon").Sized(30, 30).Add<Image>("icons/shield", theme::kIndigo);
  card.Child("Title")
      .DockTop(34, {.top = 74, .right = kPadding, .left = kPadding})
      .Add<Label>(Translate("consent_title"), theme::Bold(23, theme::kInk));
  card.Child("Body")
      .Stretch({.top = 112, .right = kPadding, .bottom = 144, .left = kPadding})
      .Add<Label>(Translate("consent_body"), theme::Paragraph(14, theme::kInk));

  const auto row = [&card](const char* name, float bottom) -> Object& {
    return card.Child(name).DockBottom(theme::kButtonHeight,
                                       {.right = kPadding, .bottom = bottom, .left = kPadding});
  };
  AddAnswer(row("Accept", 84), "consent_accept", theme::kGreen,
            {&root, [answer] { answer(true); }});
  AddAnswer(row("Decline", 24), "consent_decline", theme::kLilac,
            {&root, [answer] { answer(false); }});
}

}  // namespace merivalo
