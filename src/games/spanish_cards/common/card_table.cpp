/*
 * Paints the stock as a small stack and builds the shared table of the card games. StockView works
 * from its card count alone at each drawing. CardTable sets up the screen first and places
 * everything else within it.
 */
#include "games/spanish_cards/common/card_table.h"

#include "engine/render/painter.h"
#include "engine/render/shape.h"
#include "games/common/cards/card_art.h"
#include "games/common/cards/felt.h"

namespace merivalo::spanish_cards {
namespace {

constexpr int kCardsPerLayer = 7;
constexpr Vec2 kLayerStep{0, -2.4f};
constexpr Color kCardEdge = Color::Hex(0xE9DFCB);
constexpr float kHollowRadius = 22;

}  // namespace

void StockView::Draw(Painter& painter) const {
  const Rect top = object().LocalRect();
  // Whole division: 40 cards give 5 layers, and fewer than 7 give none, which leaves just the
  // shadow and the top card.
  const int layers = cards / kCardsPerLayer;
  // The shadow lies one step below the lowest layer, at -14.4 for 5 layers, and is 1.5 wider on
  // each side.
  painter.FillRect(top.Moved(kLayerStep * (layers + 1.f)).Inset(-1.5f), kCardCornerRadius + 1.5f,
                   kBlack.WithAlpha(0.25f));
  // Painted from the bottom up, so each layer leaves only a strip of the one below in sight.
  // Alternating shades keep the strips apart.
  for (int layer = layers; layer > 0; --layer) {
    painter.FillRect(top.Moved(kLayerStep * static_cast<float>(layer)), kCardCornerRadius,
                     kCardEdge.Darker(layer % 2 == 0 ? 0.05f : 0.25f));
  }
  painter.DrawSprite(CardBack(), top);
}

// The initialisers follow the declaration order, as `plates` and `cloth` need the finished screen
// and the later areas need `cloth`. The shares are counted from the bottom and leave small gaps:
// the human's hand ends at 0.335, the middle runs from 0.36 to 0.78 and the computer's hand starts
// at 0.8.
CardTable::CardTable(Object& root, std::string title, Felt felt, std::vector<TutorialPage> tutorial)
    : screen(root.Add<GameScreen>(GameScreenLook{.title = std::move(title),
                                                 .backdrop = felt.room,
                                                 .tutorial = std::move(tutorial),
                                                 .status_height = TurnMark::kHeight})),
      plates(screen.Status()),
      cloth(AddFeltTable(screen.BoardArea(), felt.cloth).Child("Cloth").Stretch({10, 18, 12, 18})),
      middle(cloth.Child("Middle").Span({0, 0.36}, {1, 0.78})),
      hands{&cloth.Child("HumanHand").Span({0, 0.015}, {1, 0.335}),
            &cloth.Child("ComputerHand").Span({0.18, 0.8}, {0.82, 0.995})},
      overlay(cloth.Child("Overlay").Stretch()) {}

void AddHollow(Object& area) {
  area.Add<Shape>(kBlack.WithAlpha(0.16f), kHollowRadius);
  area.Add<Shape>(theme::kGold.WithAlpha(0.3f), kHollowRadius).stroke = 1.5f;
}

}  // namespace merivalo::spanish_cards
