/*
 * Builds the panel that shows a hand's score, with a strip of player chips at the left and a row
 * of columns beside it. OnCreate makes the chips and columns, and AddColumn keeps each column's
 * objects for layout while handing its two labels back. Show fills those labels, lays the panel
 * out and activates it. Arrange picks the roomy or the compact form from the height of the parent
 * object, and runs again from Update, so the panel follows a canvas that changes size.
 */
#include "games/spanish_cards/escoba/count_panel.h"

#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "games/common/cards/card_art.h"
#include "games/spanish_cards/common/score_label.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"

namespace merivalo::spanish_cards::escoba {
namespace {

// How far the end-of-game pop-up reaches below the middle of the canvas.
constexpr float kPopUpReach = 152;
// The widths depend on each other: 26 for the players, 3 of space and six columns of 52 make 341,
// which just fits in 344. A seventh column would need a wider panel.
constexpr float kWidth = 344;
constexpr float kRoomyHeight = 112;
constexpr float kCompactHeight = 36;
constexpr float kPlayersWidth = 26;
constexpr float kColumnWidth = 52;

// The human's half is the upper one.
Object& AddHalf(Object& parent, int player) {
  const float bottom = player == kHuman ? 0.5f : 0;
  return parent.Child(player == kHuman ? "Human" : "Computer")
      .Span({0, bottom}, {1, bottom + 0.5f});
}

void Write(const Ctrl_ContetoEscoba::Labels& texts, Points points) {
  for (const int player : {kHuman, kComputer}) texts[player]->SetNumber(points[player]);
}

// A majority that nobody has is shown as a dash.
void WriteMajority(const Ctrl_ContetoEscoba::Labels& texts, Points points) {
  // Both players at 0 means a tie, such as two sevens each, whereas 1 to 0 is written out as
  // numbers.
  if (points != Points{}) return Write(texts, points);
  for (Label* text : texts) text->SetText("-");
}

}  // namespace

void Ctrl_ContetoEscoba::OnCreate() {
  // Stays hidden until Show, and is drawn one step above the pop-up's own layer.
  object().Inactive().draw_order = theme::layer::kEndPopUp + 1;
  object().Add<Shape>(theme::kPanel, 16.f);
  players_ = &object().Child("Players");
  for (const int player : {kHuman, kComputer}) {
    AddHalf(*players_, player).Child("Chip").Stretch(Insets::All(2)).Add<Image>(ChipOf(player));
  }
  lTxtEscobas = AddColumn("escoba/broom", "escoba_count_escobas");
  lTxtGuindis = AddColumn("escoba/seven_of_coins", "escoba_count_guindis");
  lTxt7s = AddColumn("escoba/sevens", "escoba_count_sevens");
  lTxtCoins = AddColumn(SpanishSuitSign(static_cast<int>(kGuindis.palo)), "escoba_count_coins");
  lTxtCards = AddColumn("escoba/cards", "escoba_count_cards");
  lTxtTotal = AddColumn("escoba/total", "escoba_count_total");

  Object& next = object().Child("NextHand").Pin(anchor::kTop).At(0, 36);
  next_hand_ =
      &next.Sized(180, theme::kButtonHeight).Add<SlabButton>(ButtonLook{.text = "kit_continue"});
}

Ctrl_ContetoEscoba::Labels Ctrl_ContetoEscoba::AddColumn(Sprite icon, const char* caption) {
  Object& root = object().Child("Column").Span({0, 0}, {0, 1}).Sized(kColumnWidth, 0);
  // The count of columns so far gives the place, so it must be read before push_back: the first is
  // centred at 26 + 3 + 26 = 55, the second at 107.
  root.At(kPlayersWidth + 3 + (columns_.size() + 0.5f) * kColumnWidth, 0);
  if (columns_.size() % 2 == 1) {
    root.Child("Stripe").Stretch(Insets::Sides(0, 2)).Add<Shape>(kWhite.WithAlpha(0.07f), 12.f);
  }
  const Column column{&root.Child("Icon"), &root.Child("Caption").DockTop(16, {.top = 40}),
                      &root.Child("Values")};
  column.icon->Add<Image>(icon);
  AddText(*column.caption, caption, theme::Plain(11, theme::kMist));
  columns_.push_back(column);
  // The labels are later indexed by player, so their order here relies on kHuman being 0 and
  // kComputer 1.
  return {&AddHalf(*column.values, kHuman).Add<Label>("", theme::Bold(18, theme::kGold)),
          &AddHalf(*column.values, kComputer).Add<Label>("", theme::Bold(18, kWhite))};
}

void Ctrl_ContetoEscoba::Arrange() {
  const float room = object().Parent()->Size().y / 2 - kPopUpReach - theme::kBannerHeight;
  const bool roomy = room >= kRoomyHeight;
  const float height = roomy ? kRoomyHeight : kCompactHeight;
  // With a room of 130 the panel is 112 high and the gap is 9, or kMargin if that is less. With a
  // room below the compact height the gap stays at 0 rather than turning negative.
  const float gap = std::clamp((room - height) / 2, 0.f, theme::kMargin);
  object().Sized(kWidth, height).At(0, -kPopUpReach - gap - height / 2);

  // In the roomy form the values start at 58, just under the caption, which ends at 40 + 16 = 56.
  // In the compact form they move to the right of the icon instead.
  const Insets values = roomy ? Insets{.top = 58, .bottom = 4} : Insets{.right = 4, .left = 28};
  players_->Stretch({values.top, kWidth - kPlayersWidth - 3, values.bottom, 5});
  for (const Column& column : columns_) {
    column.caption->SetActive(roomy);
    column.values->Stretch(values);
    if (roomy) {
      column.icon->Anchor(anchor::kTop).At(0, -7).Sized(32, 32);
    } else {
      column.icon->Anchor(anchor::kLeft).At(3, 0).Sized(26, 26);
    }
  }
}

void Ctrl_ContetoEscoba::Show(const HandScore& score) {
  Write(lTxtEscobas, score.escobas);
  Write(lTxtGuindis, score.guindis);
  WriteMajority(lTxt7s, score.sevens);
  WriteMajority(lTxtCoins, score.coins);
  WriteMajority(lTxtCards, score.cards);
  Write(lTxtTotal, score.Total());
  // Laid out before it is activated, so that it appears in the form that fits the current canvas.
  Arrange();
  object().SetActive(true);
}

}  // namespace merivalo::spanish_cards::escoba
