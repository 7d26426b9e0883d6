/*
 * Builds the game's pop-up windows and hands back, for each, a struct of the controls that its
 * owner has to fill or listen to. The builders share a few helpers for the window frame, buttons,
 * captions and rows of choices, and lay out each card with offsets from its title and from its
 * bottom edge. Texts are passed as codes, not as finished wording. Little is wired here: the
 * two-way rule choice, which keeps its own state and reports a new choice, and the arrows that
 * turn the rule pages. Clicks on the other buttons are left to the owner.
 */
#include "games/klondike/windows.h"

#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/render/shape.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "games/klondike/scroll_snap.h"
#include "shell/kit/pop_up_window.h"
#include "shell/kit/row.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"

namespace merivalo::klondike {
namespace {

constexpr float kPadding = PopUpWindow::kPadding;
constexpr float kChoiceHeight = 44;
constexpr float kCaptionHeight = 18;
constexpr float kStatisticRowHeight = 25;
constexpr Vec2 kBackEntry{40, 60};
constexpr Vec2 kTableEntry{64, 40};
// The row is this much taller than its entries above and below, so the highlight can show around
// the chosen one: entries of 60 get a row of 68.
constexpr float kHighlightMargin = 4;
constexpr int kRulePages = 3;

// Windows share one width and differ in height. The component's object stretches over the whole
// parent, and the look's size applies to the window itself.
PopUpWindow& AddWindow(Object& parent, std::string name, float height, std::string title) {
  return parent.Child(std::move(name))
      .Stretch()
      .Add<PopUpWindow>(
          WindowLook{.size = {theme::kWindowWidth, height}, .title = std::move(title)});
}

SlabButton& AddButton(Object& row, std::string name, std::string text, Color face = theme::kGreen) {
  return row.Child(std::move(name))
      .Add<SlabButton>(ButtonLook{.face = face, .text = std::move(text), .text_size = 16});
}

void AddCaption(Object& card, float top, std::string code) {
  AddText(card.Child("Caption").DockTop(kCaptionHeight, {top, kPadding, 0, kPadding}),
          std::move(code), theme::Plain(13, theme::kIndigo, Align::Left));
}

// The height is that of the entries alone; the margins are added here, and a caller that places
// something below must count them too.
ChoiceRow& AddChoiceRow(Object& card, std::string name, float top, float height) {
  Object& row = card.Child(std::move(name))
                    .DockTop(height + 2 * kHighlightMargin, {top, kPadding, 0, kPadding});
  auto& choices = row.Add<ChoiceRow>();
  // Made before the caller adds its entries, so that the highlight comes first among the row's
  // children and lies behind them.
  choices.highlight = &row.Child("Chosen");
  choices.highlight->Add<Shape>(theme::kGold, 10.f);
  return choices;
}

}  // namespace

void RuleChoice::OnCreate() {
  Object& row = ShareWidth(object());
  auto& group = object().Add<ToggleGroup>();
  const char* codes[] = {"solitaire_draw_one", "solitaire_draw_three"};
  const char* names[] = {"DrawOne", "DrawThree"};
  for (int i = 0; i < 2; ++i) {
    Object& choice = row.Child(names[i]);
    faces_[i] = &choice.Add<Shape>(theme::kPaleLilac, 14.f);
    // The chosen one is marked, not only coloured.
    checks_[i] = &choice.Child("Check").Anchor(anchor::kLeft).At(12, 0).Sized(18, 18);
    checks_[i]->Add<Image>("icons/check", theme::kInk);
    // Insets run top, right, bottom, left; the 34 on the left keeps the text clear of the check
    // mark.
    captions_[i] = &AddText(choice.Child("Text").Stretch({0, 8, 0, 34}), codes[i],
                            theme::Bold(15, theme::kInk));
    toggles_[i] = &choice.Add<Toggle>(i == 0, &group);
    const DeckRule rule = i == 0 ? DeckRule::ONE_RULE : DeckRule::THREE_RULE;
    // The rule is captured by value, one for each toggle, as the loop's variable is gone when the
    // handler runs.
    toggles_[i]->OnChanged.Add(this, [this, rule](bool on) {
      // A change of choice also turns the other toggle off; skipping that call reports the choice
      // once. The state and the marks are updated before OnChosen, so listeners already see the
      // new rule.
      if (!on) return;
      shown_ = rule;
      Paint();
      OnChosen(rule);
    });
  }
  Paint();
}

void RuleChoice::Show(DeckRule rule) {
  // For setting the choice from code: the marks are painted directly and OnChosen is not called
  // from here, so showing a rule is not taken for a player's choice.
  shown_ = rule;
  toggles_[0]->SetOnQuietly(rule == DeckRule::ONE_RULE);
  toggles_[1]->SetOnQuietly(rule == DeckRule::THREE_RULE);
  Paint();
}

void RuleChoice::Paint() {
  for (int i = 0; i < 2; ++i) {
    // True for the first option under ONE_RULE and for the second under any other rule. With
    // THREE_RULE, i = 0 compares true with false, and i = 1 compares false with false.
    const bool on = (i == 0) == (shown_ == DeckRule::ONE_RULE);
    faces_[i]->color = on ? theme::kGold : theme::kPaleLilac;
    checks_[i]->SetActive(on);
  }
}

NewGameWindow AddNewGameWindow(Object& parent) {
  PopUpWindow& window = AddWindow(parent, "NewGameWindow", 276, "solitaire_new_game");
  Object& card = window.Card();
  AddCaption(card, PopUpWindow::kTitleHeight, "solitaire_rule");
  auto& rule = card.Child("Rule")
                   .DockTop(kChoiceHeight,
                            {PopUpWindow::kTitleHeight + kCaptionHeight + 4, kPadding, 0, kPadding})
                   .Add<RuleChoice>();
  // Raised by one button and a gap, which leaves the lowest row to the new deal.
  Object& replay_row = window.AddBottomRow("SameDealRow", theme::kButtonHeight + theme::kGap);
  auto& replay = AddButton(replay_row, "SameDeal", "solitaire_same_deal", theme::kSky);
  replay.object().Stretch();
  Object& random_row = window.AddBottomRow("NewDealRow");
  auto& random = AddButton(random_row, "NewDeal", "solitaire_new_deal");
  random.object().Stretch();
  // The struct is filled by position: the new deal comes before the replay, although the replay
  // was built first. Both are slab buttons, so a swap would be easy to miss.
  return {window, rule, random, replay};
}

SettingsWindow AddSettingsWindow(Object& parent, const std::vector<BackChoice>& backs,
                                 const std::vector<TableChoice>& tables) {
  PopUpWindow& window =
      AddWindow(parent, "SettingsWindow", theme::kMaxWindowHeight, "solitaire_settings");
  Object& card = window.Card();
  // Runs down the card as the parts are added; each part must move it on by its own height before
  // the next is placed.
  float top = PopUpWindow::kTitleHeight;
  auto& sound = card.Child("Sound")
                    .DockTop(theme::kSmallButton, {top, kPadding, 0, kPadding})
                    .Add<SlabButton>(ButtonLook{.face = theme::kViolet,
                                                .text = "solitaire_sound",
                                                .icon = "icons/sound_on",
                                                .text_size = 16});
  top += theme::kSmallButton + theme::kGap;
  AddCaption(card, top, "solitaire_card_backs");
  top += kCaptionHeight;
  ChoiceRow& back_row = AddChoiceRow(card, "Backs", top, kBackEntry.y);
  // The helper returns only the ChoiceRow, so the row's object is reached through the highlight,
  // which is its child.
  Object& backs_object = *back_row.highlight->Parent();
  ShareWidth(backs_object.Child("Entries").Stretch());
  for (const BackChoice& back : backs) {
    Object& entry = backs_object.Find("Entries")->Child(back.name);
    entry.Child("Picture").Sized(kBackEntry).Add<Image>(back.picture);
    entry.Add<Button>();
    // Entries are pushed in the order of backs, so an index into the row is also an index into the
    // caller's list.
    back_row.entries.push_back(&entry);
  }
  // Both margins are counted because AddChoiceRow added them to the row: 60 + 8, then the gap.
  top += kBackEntry.y + 2 * kHighlightMargin + theme::kGap;
  AddCaption(card, top, "solitaire_tables");
  top += kCaptionHeight;
  ChoiceRow& table_row = AddChoiceRow(card, "Tables", top, kTableEntry.y);
  Object& tables_object = *table_row.highlight->Parent();
  ShareWidth(tables_object.Child("Entries").Stretch());
  for (const TableChoice& table : tables) {
    Object& entry = tables_object.Find("Entries")->Child(table.name);
    // A table's picture is a gradient of its own two cloth colours, so a new table needs no image
    // here.
    entry.Child("Picture")
        .Sized(kTableEntry)
        .Add<Gradient>(table.cloth.top, table.cloth.bottom, 10.f);
    entry.Add<Button>();
    table_row.entries.push_back(&entry);
  }
  // The lowest row holds the exit alone. The row of rules and statistics is placed one small
  // button and a gap higher.
  Object& lower = window.AddBottomRow("ExitRow", 0, theme::kSmallButton);
  auto& exit = AddButton(lower, "Exit", "solitaire_exit", theme::kCoral);
  exit.object().Stretch();
  Object& upper = ShareWidth(
      window.AddBottomRow("MoreRow", theme::kSmallButton + theme::kGap, theme::kSmallButton));
  auto& rules = AddButton(upper, "Rules", "solitaire_rules", theme::kSky);
  auto& statistics = AddButton(upper, "Statistics", "solitaire_statistics", theme::kGold);
  return {window, sound, back_row, table_row, rules, statistics, exit};
}

void ShowSound(SettingsWindow& window, bool on) {
  // The button may have no icon, and then nothing changes.
  if (Image* icon = window.sound.Icon()) icon->sprite = on ? "icons/sound_on" : "icons/sound_off";
}

RulesWindow AddRulesWindow(Object& parent) {
  PopUpWindow& window = AddWindow(parent, "RulesWindow", 360, "solitaire_rules");
  Object& card = window.Card();
  // The bottom inset keeps the pages clear of the row of buttons: its height, the window's
  // padding, a gap and 2 more.
  Object& view = card.Child("Pages").Stretch(
      {PopUpWindow::kTitleHeight, 0, theme::kButtonHeight + kPadding + theme::kGap + 2, 0});
  auto& pages = view.Add<ScrollSnapRect>();
  // Pages count from 1 because the number becomes part of the text's code, from solitaire_rules_1
  // to solitaire_rules_3. Raising kRulePages calls for a text with the next number.
  for (int page = 1; page <= kRulePages; ++page) {
    Object& holder = pages.AddPage();
    AddText(holder.Child("Text").Stretch({0, kPadding, 0, kPadding}),
            "solitaire_rules_" + std::to_string(page), theme::Paragraph(15, theme::kInk));
  }
  Object& row = window.AddBottomRow("Row");
  auto& back = AddButton(row, "Back", "solitaire_back", theme::kLilac);
  back.object().Anchor(anchor::kLeft).Sized(96, theme::kButtonHeight);
  // Both arrows hang from the right edge and are 56 wide, so an offset of 64 leaves 8 between
  // them.
  auto& previous = row.Child("Previous")
                       .Anchor(anchor::kRight)
                       .At(-64, 0)
                       .Sized(56, theme::kButtonHeight)
                       .Add<SlabButton>(ButtonLook{.face = theme::kSky, .icon = "icons/left"});
  auto& next = row.Child("Next")
                   .Anchor(anchor::kRight)
                   .Sized(56, theme::kButtonHeight)
                   .Add<SlabButton>(ButtonLook{.face = theme::kSky, .icon = "icons/right"});
  previous.OnClick.Add(&pages, &ScrollSnapRect::PreviousScreen);
  next.OnClick.Add(&pages, &ScrollSnapRect::NextScreen);
  pages.RightArrow = &next.object();
  return {window, pages, back};
}

StatisticsWindow AddStatisticsWindow(Object& parent) {
  // Where the rows begin. The window's height is worked out from the same value, so more rows make
  // the window taller.
  const float rows_top = PopUpWindow::kTitleHeight + kChoiceHeight + theme::kGap;
  PopUpWindow& window = AddWindow(parent, "StatisticsWindow",
                                  rows_top + kStatisticRows * kStatisticRowHeight + kPadding + 6,
                                  "solitaire_statistics");
  Object& card = window.Card();
  auto& rule = card.Child("Rule")
                   .DockTop(kChoiceHeight, {PopUpWindow::kTitleHeight, kPadding, 0, kPadding})
                   .Add<RuleChoice>();
  // Row i pairs caption i with values[i], so whoever fills the values must keep to this order.
  // kStatisticRows must not exceed the number of captions, or the loop would read past the end.
  constexpr const char* kCaptions[] = {
      "solitaire_stat_game_time",  "solitaire_stat_average_time",  "solitaire_stat_best_time",
      "solitaire_stat_best_moves", "solitaire_stat_played",        "solitaire_stat_won",
      "solitaire_stat_moves",      "solitaire_stat_average_score", "solitaire_stat_version"};
  std::array<Label*, kStatisticRows> values{};
  for (int i = 0; i < kStatisticRows; ++i) {
    // Rows start every 25 units and are 23 high, which leaves 2 between the stripes.
    Object& row = card.Child("Row").DockTop(
        kStatisticRowHeight - 2, {rows_top + i * kStatisticRowHeight, kPadding, 0, kPadding});
    // Stripes lie under rows 0, 2, 4 and so on, so that a value is easy to follow back to its
    // caption.
    if (i % 2 == 0) row.Add<Shape>(theme::kPaleLilac, 8.f);
    // The 96 on the right keeps a long caption out of the space where the right-aligned value
    // stands.
    AddText(row.Child("Caption").Stretch({0, 96, 0, 8}), kCaptions[i],
            theme::Plain(13, theme::kIndigo, Align::Left));
    // Labels start empty; the owner writes the figures through the pointers returned.
    values[i] = &row.Child("Value")
                     .Stretch({0, 8, 0, 0})
                     .Add<Label>("", theme::Bold(14, theme::kInk, Align::Right));
  }
  return {window, rule, values};
}

ExitWindow AddExitWindow(Object& parent) {
  PopUpWindow& window = AddWindow(parent, "ExitWindow", 220, "solitaire_exit");
  AddText(window.Card()
              .Child("Question")
              .DockTop(64, {PopUpWindow::kTitleHeight, kPadding, 0, kPadding}),
          "solitaire_exit_question", theme::Paragraph(16, theme::kInk));
  Object& row = ShareWidth(window.AddBottomRow("Row"));
  auto& no = AddButton(row, "No", "kit_no", theme::kLilac);
  auto& yes = AddButton(row, "Yes", "kit_yes", theme::kCoral);
  // Returned with yes before no, the reverse of the order in which they stand in the row.
  return {window, yes, no};
}

WinWindow AddWinWindow(Object& parent) {
  PopUpWindow& window = AddWindow(parent, "WinWindow", 280, "kit_you_win");
  Object& card = window.Card();
  // Returned with the window, so that the owner can replace this first congratulation with
  // another.
  auto& text = AddText(
      card.Child("Congratulation").DockTop(48, {PopUpWindow::kTitleHeight, kPadding, 0, kPadding}),
      "solitaire_congrats_1", theme::Paragraph(16, theme::kIndigo));
  // The text above takes 48, so an offset of 52 leaves a gap of 4.
  Object& figures = ShareWidth(
      card.Child("Figures").DockTop(56, {PopUpWindow::kTitleHeight + 52, kPadding, 0, kPadding}));
  Label* shown[2];
  const char* captions[] = {"solitaire_time", "solitaire_moves"};
  for (int i = 0; i < 2; ++i) {
    Object& box = figures.Child(captions[i]);
    box.Add<Shape>(theme::kPaleLilac, 14.f);
    AddText(box.Child("Caption").DockTop(18, {6, 6, 0, 6}), captions[i],
            theme::Plain(12, theme::kIndigo));
    shown[i] = &box.Child("Value")
                    .DockBottom(28, {0, 6, 4, 6})
                    .Add<Label>("", theme::Bold(20, theme::kInk));
  }
  auto& new_game = AddButton(window.AddBottomRow("Row"), "WinNewGame", "solitaire_new_game");
  new_game.object().Stretch();
  // shown[0] is the time and shown[1] the moves, as in captions; the order here must follow that
  // array.
  return {window, text, *shown[0], *shown[1], new_game};
}

}  // namespace merivalo::klondike
