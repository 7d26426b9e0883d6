/*
 * Builds the settings window once, when the panel is created: a backdrop, a header with the
 * tutorial and close buttons, and a card whose rows a vertical layout stacks in the order they are
 * added. The rows of choices fill difficulties_, flags_ and sound_ with pairs of a value and its
 * mark, and the panel's logic later switches those marks on and off. The version label is created
 * empty and gets its text when the panel opens.
 */
#include "engine/render/shape.h"
#include "engine/ui/layout.h"
#include "games/words/common/animation_functions.h"
#include "games/words/common/panel_game.h"
#include "games/words/common/settings_panel.h"
#include "shell/kit/backdrop.h"
#include "shell/kit/header_bar.h"
#include "shell/kit/icon_disc.h"
#include "shell/kit/row.h"
#include "shell/kit/text.h"
#include "shell/menu/language_flags.h"
#include "shell/menu/link_looks.h"
#include "shell/root/game_manager.h"

namespace merivalo::words {
namespace {

// With every row, the card just fits the shortest canvas.
constexpr float kRowWidth = 304;
constexpr float kRowHeight = theme::kSmallButton;
constexpr float kRowGap = 6;
constexpr float kHeadingHeight = 18;

Object& AddRow(Object& card, std::string name, float height = kRowHeight) {
  return card.Child(std::move(name)).Sized(kRowWidth, height);
}

void AddHeading(Object& card, std::string text) {
  AddText(AddRow(card, "Heading", kHeadingHeight), std::move(text),
          theme::Bold(14, theme::kIndigo, Align::Left));
}

void BuildLinkRow(Object& card) {
  Object& row = AddRow(card, "Links");
  row.Add<HorizontalLayout>(kRowGap);
  const auto add = [&](const char* name, ButtonLook look, void (GameManager::*press)()) {
    look.text_size = 13;
    // Two buttons with an icon and two without fill the row exactly: (304 - 18) / 2 = 143, less
    // the row height, is the wide one. Two wide ones and two squares then come to 286, and the
    // three gaps of 6 make it 304.
    const float wide = (kRowWidth - 3 * kRowGap) / 2 - kRowHeight;
    row.Child(name)
        .Sized(look.icon ? kRowHeight : wide, kRowHeight)
        .Add<SlabButton>(look, Action{GameManager::Instance.Get(), press});
  };
  add("Rate", link_look::Rate(), &GameManager::PressRateButton);
  add("MoreGames", link_look::MoreGames(), &GameManager::PressMoreGamesButton);
  add("Facebook", link_look::Facebook(), &GameManager::PressFacebookButton);
  add("Instagram", link_look::Instagram(), &GameManager::PressInstagramButton);
}

}  // namespace

void SettingsPanel::OnCreate() {
  object().Stretch().draw_order = theme::layer::kWindow;
  object().Add<PointerArea>();
  AddBackdrop(object());
  auto& header = object().Child("Header").Add<HeaderBar>("settings_title");
  header.AddLeft("Tutorial", "icons/help", {&game_, &PanelGame::ShowTutorial});
  header.AddRight("Close", "icons/close", {&game_, &PanelGame::PressCloseSettingsButton});

  // The card sits half a header below the middle, less one gap, to stay centred in the room under
  // the header.
  Object& card = object().Child("CanvasSettings").At(0, -theme::kHeaderHeight / 2 + kRowGap);
  card.Add<Slab>(theme::kCream, theme::kCardRadius, 6.f);
  card.Add<VerticalLayout>(LayoutOptions{
      .spacing = kRowGap, .padding = Insets::Sides(16, 14), .fit_width = true, .fit_height = true});
  // Without this row difficulties_ stays empty, and SetDifficultyButtons then changes nothing.
  if (!game_.Rules().difficulties.empty()) BuildDifficultyRow(card);
  BuildFlags(card);
  BuildSoundRow(card);
  AddRow(card, "Rule", 10).Child("Line").Sized(kRowWidth, 2).Add<Shape>(theme::kPaleLilac);
  BuildLinkRow(card);
  versionText =
      &AddText(AddRow(card, "Version", kHeadingHeight), "", theme::Plain(12, theme::kIndigo));
}

// The button itself is silent, as the mark is what sounds when it appears. The marks are owned by
// the object tree; the panel keeps plain pointers to them.
Object& SettingsPanel::AddChoice(Object& row, std::string name, ButtonLook look, Action on_click) {
  look.face = theme::kPaleLilac;
  look.radius = 12;
  look.text_size = 14;
  look.silent = true;
  Object& button = row.Child(std::move(name));
  button.Add<SlabButton>(look, std::move(on_click));
  // The mark reaches 1 beyond the button on each side, so its radius is 1 larger too, 13 against
  // 12, and the two outlines stay parallel.
  Object& mark = button.Child("Selector").Stretch(Insets::All(-1));
  mark.Add<Shape>(theme::kIndigo, look.radius + 1).stroke = 3;
  Object& tick = mark.Child("Tick").Anchor(anchor::kTopRight).At(4, 5).Sized(18, 18);
  AddIconDisc(tick, theme::kIndigo, "icons/check", 11);
  return MakeSelector(mark, game_);
}

void SettingsPanel::BuildDifficultyRow(Object& card) {
  AddHeading(card, "difficulty_sm");
  Object& row = ShareWidth(AddRow(card, "Difficulty"));
  for (const DifficultyChoice& choice : game_.Rules().difficulties) {
    const int value = choice.value;
    // The value is captured as a copy, so the action does not depend on the loop.
    Object& mark = AddChoice(row, choice.name, {.text = choice.text},
                             {this, [this, value] { PressDifficulty(value); }});
    // The mark is a child of its button, which is how the caption is reached. SetId then supplies
    // the value for a {0} in the text.
    mark.Parent()->Get<SlabButton>()->Caption()->SetId(choice.text, {value});
    difficulties_.push_back({value, &mark});
  }
}

void SettingsPanel::BuildFlags(Object& card) {
  AddHeading(card, "words_language");
  for (const LanguageFlags* flag :
       AddFlagGrid(AddRow(card, "FlagsPanel", 2 * kRowHeight), kRowHeight, Texts::kLanguages,
                   {this, &SettingsPanel::PressLanguageButton})) {
    // The flag's mark goes through MakeSelector like those of AddChoice, because muting a mark
    // needs its AnimationFunctions.
    flags_.push_back({flag->language, &MakeSelector(flag->Selector(), game_)});
  }
}

void SettingsPanel::BuildSoundRow(Object& card) {
  AddHeading(card, "words_sound");
  Object& row = ShareWidth(AddRow(card, "Sound"));
  // Elements of a braced list are evaluated from left to right, so Yes is added to the row before
  // No.
  sound_ = {{true, &AddChoice(row, "Yes", {.text = "kit_yes", .icon = "icons/sound_on"},
                              {this, &SettingsPanel::PressVolumeOn})},
            {false, &AddChoice(row, "No", {.text = "kit_no", .icon = "icons/sound_off"},
                               {this, &SettingsPanel::PressVolumeOff})}};
}

}  // namespace merivalo::words
