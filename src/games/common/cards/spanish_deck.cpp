/*
 * Composes the faces, the back and the suit signs of the Spanish deck from named drawing pieces. A
 * face is built from back to front: the blank card, then a figure, an ace or a field of emblems,
 * and last the corner index. What differs between suits comes from one table, with layouts of
 * their own for long emblems. The two functions that take a suit check it before they index that
 * table, so the helpers can rely on valid values.
 */
#include <fmt/core.h>

#include <vector>

#include "games/common/cards/card_art.h"
#include "games/common/cards/card_drawing.h"

namespace merivalo {
namespace {

constexpr int kSota = 10;
constexpr int kCaballo = 11;
constexpr int kRey = 12;
constexpr Vec2 kMiddle{50, 75};

struct Suit {
  std::string_view word;
  // Every emblem is 100 high, around the origin.
  std::string_view emblem;
  std::string_view ink;
  std::string_view cloth;
  std::string_view tint;
  // Swords and cudgels are long and thin, and so are laid out differently.
  bool is_long;
  // Relative to the hand of a figure.
  PiecePlace held;
};

// The place in this table is the suit's number, and `word` goes into the picture's name: the 7 of
// suit 3 is Cards/prop_Card7Cups. Reordering the rows would change which suit a number shows.
constexpr Suit kSuits[] = {
    {"Coins", "coin", "#B86A00", "#F59E1B", "#FFE9B0", false, {{1, -15}, 0.27f}},
    {"Swords", "sword", "#1D5FC4", "#3585EE", "#D3E8FF", true, {{1.5f, -21}, 0.62f, 4}},
    {"Clubs", "cudgel", "#187A40", "#2BA862", "#D5F2D3", true, {{2, -22}, 0.6f, 5}},
    {"Cups", "cup", "#CC2540", "#EA4459", "#FFDAD6", false, {{1, -9}, 0.31f}},
};

bool IsSuit(int suit) { return suit >= 0 && suit < std::ssize(kSuits); }

// The emblems of the numbers 2 to 7, which keep clear of the two corner indices.
std::vector<PiecePlace> RoundEmblems(int number) {
  const auto sized = [](float scale, std::initializer_list<Vec2> spots) {
    std::vector<PiecePlace> places;
    for (const Vec2 spot : spots) places.push_back({spot, scale});
    return places;
  };
  // Each layout is its own half turn about the middle: a spot {x, y} has a partner at {100 - x,
  // 150 - y}, as {52, 45} and {48, 105} have for 2. A spot that is moved needs its partner moved
  // too. The default case is 7.
  switch (number) {
    case 2:
      return sized(0.48f, {{52, 45}, {48, 105}});
    case 3:
      return sized(0.39f, {{64, 33}, {50, 75}, {36, 117}});
    case 4:
      return sized(0.35f, {{57, 30}, {31, 75}, {69, 75}, {43, 120}});
    case 5:
      return sized(0.31f, {{44, 37}, {76, 37}, {50, 75}, {24, 113}, {56, 113}});
    case 6:
      return sized(0.29f, {{43, 35}, {75, 35}, {34, 75}, {66, 75}, {25, 115}, {57, 115}});
    default:
      return sized(0.27f, {{43, 37}, {73, 37}, {22, 75}, {50, 75}, {78, 75}, {27, 113}, {57, 113}});
  }
}

std::vector<PiecePlace> LongEmblems(int number) {
  switch (number) {
    case 2:
      return {{{67, 56}, 0.88f}, {{40, 94}, 0.88f, 180}};
    case 3:
      return {{{76, 47}, 0.72f}, {kMiddle, 0.72f}, {{24, 101}, 0.72f}};
    default:
      break;
  }
  // Two rows that point at each other, with an odd one lying between them.
  const int in_row = number / 2;
  // Rows of two serve 4 and 5, rows of three 6 and 7; three stand closer together to fit the
  // width.
  const float step = in_row == 2 ? 28 : 21;
  const bool odd = number % 2 == 1;
  const float scale = odd ? 0.53f : 0.6f;
  std::vector<PiecePlace> places;
  for (int i = 0; i < in_row; ++i) {
    // For 5 the offsets are {-6, -38} and {22, -38}: emblems at {44, 37} and {72, 37}, and turned
    // ones at {56, 113} and {28, 113}. An odd number moves the rows from 33 to 38 off the middle,
    // to make room for the one lying there.
    const Vec2 offset{8 + (i - (in_row - 1) / 2.f) * step, odd ? -38.f : -33.f};
    places.push_back({kMiddle + offset, scale});
    places.push_back({kMiddle - offset, scale, 180});
  }
  if (odd) places.push_back({kMiddle, 0.62f, 90});
  return places;
}

PiecePlace Sign(const Suit& suit, Vec2 at, float size) {
  // Emblems are 100 high, so a size of 17 is a scale of 0.17; a long one gets 0.204 and a tilt of
  // 38 degrees.
  return {at, size / 100 * (suit.is_long ? 1.2f : 1), suit.is_long ? 38.f : 0.f};
}

void DrawIndex(CardDrawing& card, const Suit& suit, int number, bool upside_down) {
  const auto corner = [&](PiecePlace place) {
    // Mirroring the place through the card's centre and adding half a turn puts the same index
    // into the opposite corner, readable from the other side.
    return upside_down ? PiecePlace{kCardSize - place.at, place.scale, place.angle + 180} : place;
  };
  const PiecePlace digits =
      number < kSota ? PiecePlace{{15, 19}, 0.95f} : PiecePlace{{18, 17}, 0.88f};
  card.Write(std::to_string(number), corner(digits), suit.ink);
  card.Place(suit.emblem, corner(Sign(suit, {15, 43}, 17)));
}

void DrawAce(CardDrawing& card, const Suit& suit) {
  constexpr Vec2 kAce{50, 82};
  card.Place("laurel", {kAce}, suit.tint);
  card.Place(suit.emblem, {kAce, suit.is_long ? 1.18f : 0.62f});
}

void DrawFigure(CardDrawing& card, const Suit& suit, int number) {
  constexpr Vec2 kHand{79, 74};
  card.Place("stage", {}, suit.tint);
  if (number == kSota) {
    card.Place("body_sota", {}, suit.cloth);
    card.Place("head_page", {{49, 52}}, suit.cloth);
  } else if (number == kCaballo) {
    card.Place("body_caballo", {}, suit.cloth);
    card.Place("head_knight", {{54, 48}, 0.85f}, suit.cloth);
  } else {
    card.Place("body_rey", {}, suit.cloth);
    card.Place("head_king", {{50, 53}, 0.95f}, suit.cloth);
  }
  // The hand is placed after the emblem so that it covers the grip. A coin is held at {79 + 1, 74
  // - 15}, which is {80, 59}.
  card.Place(suit.emblem, {kHand + suit.held.at, suit.held.scale, suit.held.angle});
  card.Place("hand", {kHand});
}

void DrawFace(CardDrawing& card, const Suit& suit, int number) {
  card.Place("blank");
  if (number >= kSota) {
    DrawFigure(card, suit, number);
  } else if (number == 1) {
    DrawAce(card, suit);
  } else {
    card.Place("field", {}, suit.tint);
    for (const PiecePlace& place : suit.is_long ? LongEmblems(number) : RoundEmblems(number)) {
      card.Place(suit.emblem, place);
    }
  }
  DrawIndex(card, suit, number, false);
  // Aces and figures need that corner for their picture.
  if (number > 1 && number < kSota) DrawIndex(card, suit, number, true);
}

}  // namespace

Sprite CardBack() {
  return CardDrawing::Compose("Cards/prop_Card0Back", kCardSize, [](CardDrawing& card) {
    card.Place("blank");
    card.Place("back");
  });
}

Sprite SpanishCardFace(int suit, int number) {
  // The numbers jump from 7 to 10; 8, 9 and whatever else lies outside give an empty sprite.
  const bool exists = (number >= 1 && number <= 7) || (number >= kSota && number <= kRey);
  if (!IsSuit(suit) || !exists) return {};
  return CardDrawing::Compose(fmt::format("Cards/prop_Card{}{}", number, kSuits[suit].word),
                              kCardSize,
                              [&](CardDrawing& card) { DrawFace(card, kSuits[suit], number); });
}

Sprite SpanishSuitSign(int suit) {
  if (!IsSuit(suit)) return {};
  return CardDrawing::Compose(fmt::format("Cards/Sign{}", kSuits[suit].word), {100, 100},
                              [&](CardDrawing& sign) {
                                // A round emblem 94 high leaves a margin of 3 above and below. A
                                // long one is 112.8 long, but tilted it rises only about 89.
                                sign.Place(kSuits[suit].emblem, Sign(kSuits[suit], {50, 50}, 94));
                              });
}

}  // namespace merivalo
