/*
 * Builds the middle of the table in the constructor and keeps pointers to the parts that change
 * during play. The stock takes 38 percent of the width and the trick the rest. The trump card, its
 * sign and the swap button start inactive, and the card and the button play an entrance when they
 * are activated.
 */
#include "games/spanish_cards/common/trick_table.h"

#include "engine/anim/animator.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "engine/ui/fit_box.h"
#include "games/common/cards/card_art.h"
#include "games/common/cards/card_spread.h"
#include "games/spanish_cards/common/card_view.h"
#include "shell/kit/slab_button.h"

namespace merivalo::spanish_cards {
namespace {

// The share of the middle that the stock takes, and its size with the trump card.
constexpr float kStockShare = 0.38f;
constexpr Vec2 kPileSize{186, 170};
constexpr Vec2 kStockPlace{-41, 4};
constexpr Vec2 kTrumpPlace{16, 0};
constexpr float kAppearSeconds = 0.3f;

Image& AddTrumpCard(Object& pile) {
  Image& trump = AddCardPicture(pile, {});
  Object& card = trump.object().Rotated(-90).Inactive();
  // The start place is set inside the callback, so each run slides the card out from the stock's
  // place, 57 units across. The capture refers to the object itself and so stays valid after this
  // function returns.
  PlayWhenActive(
      card, [&card] { return tween::Move(card.At(kStockPlace), kTrumpPlace, kAppearSeconds); });
  return trump;
}

SlabButton& AddSwapButton(Object& parent) {
  Object& swap = parent.Child("Swap").Sized(164, theme::kButtonHeight).Inactive();
  PlayWhenActive(swap, [&swap] {
    return tween::Scale(swap.Scaled(0.5f), 1, kAppearSeconds).Eased(Ease::OutBack);
  });
  return swap.Add<SlabButton>(ButtonLook{.face = theme::kGold,
                                         .text = "cards_swap_trump",
                                         .icon = "icons/shuffle",
                                         .text_size = 16,
                                         .silent = true});
}

}  // namespace

TrickTable::TrickTable(Object& root, std::string title, Felt felt,
                       std::vector<TutorialPage> tutorial)
    : CardTable(root, std::move(title), felt, std::move(tutorial)) {
  Object& pile =
      middle.Child("StockArea").Span({0, 0}, {kStockShare, 1}, {.right = 6}).Child("Pile");
  pile.Add<FitBox>(kPileSize);
  Object& sign = pile.Child("TrumpSign").Sized(112, 112).Inactive();
  sign.Add<Shape>(theme::kCream, Shape::kRound);
  sign.Add<Shape>(theme::kGold, Shape::kRound).stroke = 6;
  // Insets of 19 leave 74 of the sign's 112 for the suit, inside the gold rim.
  trump_sign = &sign.Child("Suit").Stretch(Insets::All(19)).Add<Image>();
  // The sign is a sibling of the deck, not its child, so it can show while the deck is hidden.
  goBaraja = &pile.Child("Deck");
  imgPaloPinta = &AddTrumpCard(*goBaraja);
  stock = &goBaraja->Child("Stock").At(kStockPlace).Sized(kCardSize).Add<StockView>();

  Object& hollow = middle.Child("TrickArea").Span({kStockShare, 0}, {1, 1});
  AddHollow(hollow);
  hBazaAct = &hollow.Child("Trick").Stretch(Insets::All(7));
  hBazaAct->Add<CardSpread>(SpreadOptions{.max_scale = 0.92f, .gap = 4, .fan = 3});
  swap = &AddSwapButton(hollow);
}

}  // namespace merivalo::spanish_cards
