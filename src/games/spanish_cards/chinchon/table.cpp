/*
 * Lays out the chinchon table under the header and builds the notice of a chinchon. The
 * constructor divides the felt by height into the human's hand, a middle area and the computer's
 * hand, then keeps references to the views it puts there. The piles and the melds use areas of the
 * same bounds in the middle. AddFan serves both the notice here and the tutorial's pictures.
 */
#include "games/spanish_cards/chinchon/table.h"

#include "engine/ui/fit_box.h"
#include "games/common/cards/felt.h"
#include "shell/kit/sunburst.h"
#include "shell/kit/text.h"

namespace merivalo::spanish_cards::chinchon {
namespace {

// The felt from the bottom up, in shares of its height. The action bar lies on the human's hand.
constexpr float kHumanHandTop = 0.27f;
constexpr float kComputerHandBottom = 0.83f;
constexpr float kRim = 14;
// It leaves room for cards that are raised.
constexpr float kBarLift = 12;
// The bottom margin keeps this area 4 units clear of the action bar, which starts kBarLift above
// the human's hand and is ActionBar::kHeight high.
constexpr Insets kMiddleMargin{4, kRim - 3, kBarLift + ActionBar::kHeight + 4, kRim - 3};
constexpr float kNoticeSeconds = 0.5f;

// Each call adds another child with the same bounds, so the pile area and the middle lie exactly
// over each other.
Object& Middle(Object& felt, const char* name) {
  return felt.Child(name).Span({0, kHumanHandTop}, {1, kComputerHandBottom}, kMiddleMargin);
}

Ctrl_BarajaChinchon& AddPiles(Object& felt) {
  Object& piles = Middle(felt, "PileArea").Child("Piles");
  piles.Add<FitBox>(Ctrl_BarajaChinchon::kSize, anchor::kCenter, 0.95f);
  return piles.Add<Ctrl_BarajaChinchon>();
}

}  // namespace

// Members are initialised in the order of their declaration in the struct. `felt` and `middle`
// must stay ahead of the members built on them, and moving a member also changes the order in
// which the children are added. The action bar spans no height by its shares alone. Its negative
// top inset raises the upper edge to kBarLift + ActionBar::kHeight above the hand, while the
// bottom inset lifts the lower edge by kBarLift.
Table::Table(Object& body)
    : plates(
          body.Child("Plates").DockTop(TurnMark::kHeight, {4, theme::kMargin, 0, theme::kMargin})),
      felt(AddFeltTable(body.Child("Table").Stretch({TurnMark::kHeight + 10, 4, 6, 4}))),
      middle(Middle(felt, "Middle")),
      melds(middle.Child("Melds").Stretch().Inactive().Add<MeldBoard>()),
      bar(felt.Child("ActionBar")
              .Span({0, kHumanHandTop}, {1, kHumanHandTop},
                    {-kBarLift - ActionBar::kHeight, kRim + 2, kBarLift, kRim + 2})
              .Add<ActionBar>()),
      lManos{
          &felt.Child("HumanHand")
               .Span({0, 0}, {1, kHumanHandTop}, {0, kRim - 2, kRim, kRim - 2})
               .Add<Ctrl_ManoChinchon>(false, SpreadOptions{.max_scale = 0.8f, .gap = 2, .fan = 4}),
          &felt.Child("ComputerHand")
               .Span({0.16, kComputerHandBottom}, {0.84, 1}, {.top = kRim})
               .Add<Ctrl_ManoChinchon>(true,
                                       SpreadOptions{.max_scale = 0.52f, .gap = -12, .fan = -6})},
      barajaCentro(AddPiles(felt)),
      overlay(felt.Child("Overlay").Stretch()) {}

// The notice is a new child of `middle` at each call. The sunburst goes in first, followed by the
// fan of cards and the title, and the whole notice pops in together.
void Table::ShowChinchon(const Cards& run) const {
  Object& notice = middle.Child("ChinchonNotice").Sized(300, 170);
  AddSunburst(notice, 300);
  AddFan(notice.Child("Run").At(0, -28).Sized(300, 104), run, 12);
  AddText(notice.Child("Title").DockTop(54), "chinchon_made",
          theme::Outlined(42, theme::kGold, theme::kInk));
  tween::PopIn(notice, kNoticeSeconds);
}

void AddFan(Object& area, const Cards& cards, float fan_degrees) {
  auto& spread = area.Add<CardSpread>(SpreadOptions{.gap = 2, .fan = fan_degrees});
  for (const Carta carta : cards) AddCardPicture(area, FrenchFaceOf(carta));
  // Settled after the loop, so that the layout takes in every card.
  spread.SettleAll();
}

}  // namespace merivalo::spanish_cards::chinchon
