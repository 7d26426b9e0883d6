#include <fmt/core.h>

#include "games/common/cards/card_art.h"
#include "games/common/cards/card_drawing.h"

namespace merivalo {
namespace {

struct Suit {
  // Every pip is 100 high, around the origin.
  std::string_view pip;
  std::string_view ink;
  std::string_view cloth;
  std::string_view tint;
};

constexpr Suit kSuits[] = {
    {"club", "#2A2350", "#2B9A78", "#D5F0E2"},
    {"diamond", "#DC2F45", "#F58232", "#FFE6C4"},
    {"heart", "#DC2F45", "#EA4459", "#FFDAD6"},
    {"spade", "#2A2350", "#5560D8", "#DEE0FF"},
};

constexpr std::string_view kIndices[] = {"A", "2", "3",  "4", "5", "6", "7",
                                         "8", "9", "10", "J", "Q", "K"};
constexpr std::string_view kHeads[] = {"head_page", "head_queen", "head_king"};

// One large pip reads better on a phone than many small ones. The suit is repeated below the
// index for cards that overlap sideways, and beside it for cards that overlap downwards.
void DrawFace(CardDrawing& card, const Suit& suit, int rank) {
  card.Place("blank");
  if (rank >= kJack) {
    card.Place("niche", {}, suit.tint);
    card.Place(rank == kQueen ? "bust_lady" : "bust_lord", {}, suit.cloth);
    card.Place(kHeads[rank - kJack], {{55, 90}, 1.42f}, suit.cloth);
  } else {
    card.Place(suit.pip, {{53, 101}, 0.68f}, suit.ink);
  }
  const std::string_view index = kIndices[rank - 1];
  card.Write(index, {{index.size() == 1 ? 19.f : 23.f, 22}, 1.15f}, suit.ink);
  card.Place(suit.pip, {{17, 50}, 0.2f}, suit.ink);
  card.Place(suit.pip, {{80, 21}, 0.24f}, suit.ink);
}

}  // namespace

Sprite FrenchCardFace(FrenchSuit suit, int rank) {
  if (rank < 1 || rank > kKing) return {};
  const Suit& look = kSuits[static_cast<int>(suit)];
  return CardDrawing::Compose(fmt::format("Cards/French_{}_{}", look.pip, rank), kCardSize,
                              [&](CardDrawing& card) { DrawFace(card, look, rank); });
}

}  // namespace merivalo
