/*
 * Builds the settings window as one vertical stack of rows on a card; the order of the build calls
 * is the order on screen. The builders store the pointers that Settings refreshes later: the two
 * sound marks, the language's name and the version. Presses on the sound, language and link
 * buttons go to its methods, and the card takes its height from the stack.
 */
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "engine/ui/layout.h"
#include "services/ads/modify_consent_button.h"
#include "shell/kit/pop_up_window.h"
#include "shell/kit/row.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"
#include "shell/menu/language_flags.h"
#include "shell/menu/link_looks.h"
#include "shell/menu/settings.h"

namespace merivalo {
namespace {

// With every row, the card just fits the shortest canvas.
constexpr float kRowHeight = theme::kSmallButton;
constexpr float kRowGap = 7;
// Used both to place the stack and to work out the card's height; the two must agree, or the
// padding at the bottom would be wrong.
constexpr float kRowsTop = 58;
constexpr float kBottomPadding = 12;
constexpr float kRowWidth = theme::kWindowWidth - 2 * PopUpWindow::kPadding;

// One state of the sound button: a speaker, its wording, and a switch in that position.
Object& AddSoundMark(Object& face, bool on) {
  Object& mark = face.Child(on ? "On" : "Off").Stretch(Insets::Sides(12));
  Object& speaker = mark.Child("Speaker").Anchor(anchor::kLeft).Sized(24, 24);
  speaker.Add<Image>(on ? "icons/sound_on" : "icons/sound_off", theme::kInk);
  // The left inset clears the speaker's 24 by 10, and the right one clears the switch's 46 by 6.
  AddText(mark.Child("Text").Stretch({.right = 52, .left = 34}),
          on ? "settings_sound_on" : "settings_sound_off",
          theme::Bold(16, theme::kInk, Align::Left));
  Object& track = mark.Child("Switch").Anchor(anchor::kRight).Sized(46, 26);
  track.Add<Shape>(on ? theme::kGreen : theme::kLilac.Darker(0.3f), Shape::kRound);
  // An offset of 10 puts the edge of the knob 20 from the centre of a track that reaches 23. That
  // leaves 3 at the side, the same as the 3 above and below it in a height of 26.
  track.Child("Knob").At(on ? 10 : -10, 0).Sized(20, 20).Add<Shape>(kWhite, Shape::kRound);
  return mark;
}

}  // namespace

void Settings::BuildWindow() {
  window_ = &object().Add<PopUpWindow>(WindowLook{.title = "settings_title"});
  // The menu has no banner to keep clear of.
  window_->Card().At(0, 0);
  window_->AddCloseButton({this, &Settings::Hide});
  rows_ = &window_->Card().Child("CanvasSettings").Anchor(anchor::kTop).At(0, -kRowsTop);
  // The height of 0 is only a start: the layout fits it to the rows, and FitCardToRows reads it
  // from there.
  rows_->Sized(kRowWidth, 0);
  rows_->Add<VerticalLayout>(LayoutOptions{.spacing = kRowGap, .fit_height = true});
  BuildSoundRow();
  BuildLanguageRows();
  BuildLinkRows();
  BuildFooter();
}

Object& Settings::AddRow(std::string name, float height) {
  return rows_->Child(std::move(name)).Sized(kRowWidth, height);
}

void Settings::BuildSoundRow() {
  auto& button = AddRow("Sound", kRowHeight)
                     .Add<SlabButton>(ButtonLook{.face = theme::kPaleLilac},
                                      Action{this, &Settings::ClickCambiarVolumen});
  // Both marks fill the same face, one over the other, and ActualizarSonido shows one of them at a
  // time.
  yesButton = &AddSoundMark(button.Face(), true);
  noButton = &AddSoundMark(button.Face(), false);
}

void Settings::BuildLanguageRows() {
  Object& row = AddRow("Language", kRowHeight);
  const auto add_arrow = [&](const char* name, Sprite icon, Vec2 side, int direction) {
    // The direction is captured by value, because the press comes after this function has
    // returned.
    const Action step{this, [this, direction] { CambiarIdioma(direction); }};
    AddIconButton(row, name, icon, step, theme::kLilac).object().Anchor(side);
  };
  add_arrow("PreviousLanguage", "icons/left", anchor::kLeft, -1);
  add_arrow("NextLanguage", "icons/right", anchor::kRight, 1);
  // The inset at each side leaves room for an arrow and a gap, so that a long name does not run
  // under them.
  Object& name = row.Child("Name").Stretch(Insets::Sides(kRowHeight + theme::kGap));
  txtIdiomaAct = &name.Add<Label>("", theme::Bold(18, theme::kInk));

  // A flag hands its language straight to PressLanguageButton. The arrows get there too, by way of
  // CambiarIdioma, so either way the name and the selected flag are refreshed together.
  AddFlagGrid(AddRow("FlagsPanel", 2 * kRowHeight), kRowHeight, lIdiomas,
              {this, &Settings::PressLanguageButton});
}

void Settings::BuildLinkRows() {
  const auto add = [this](Object& row, const char* name, ButtonLook look,
                          void (Settings::*press)()) {
    // The look is this lambda's own copy, so the text size is set for the link rows alone.
    look.text_size = 15;
    row.Child(name).Sized(kRowHeight, kRowHeight).Add<SlabButton>(look, Action{this, press});
  };
  Object& store = ShareWidth(AddRow("Store", kRowHeight));
  add(store, "Rate", link_look::Rate(), &Settings::PressRate);
  add(store, "MoreGames", link_look::MoreGames(), &Settings::PressMoreGames);

  Object& pages = ShareWidth(AddRow("Pages", kRowHeight));
  add(pages, "Facebook", link_look::Facebook(), &Settings::PressFacebook);
  add(pages, "Instagram", link_look::Instagram(), &Settings::PressInstagram);
  add(pages, "Twitter", link_look::Twitter(), &Settings::PressTwitter);
  add(pages, "TikTok", link_look::TikTok(), &Settings::PressTiktok);
}

void Settings::BuildFooter() {
  using Orvendel::ModifyConsentButton;
  Object& privacy = AddRow("PrivacyOptions", kRowHeight);
  // The component sits on the panel and is handed the row, so deactivating the row would not stop
  // the component itself. It has to exist before the button whose action calls it.
  auto& consent = object().Add<ModifyConsentButton>(privacy);
  privacy.Add<SlabButton>(ButtonLook{.face = theme::kLilac,
                                     .text = "settings_privacy",
                                     .icon = "icons/shield",
                                     .text_size = 15},
                          Action{&consent, &ModifyConsentButton::ButtonClick});
  versionText = &AddText(AddRow("Version", 18), "", theme::Plain(12, theme::kIndigo));
}

void Settings::FitCardToRows() {
  // The card is 58 + 12 = 70 taller than the stack: rows of 400 in all give a card of 470.
  window_->Card().size.y = kRowsTop + rows_->size.y + kBottomPadding;
}

}  // namespace merivalo
