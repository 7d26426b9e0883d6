#pragma once

#include "engine/render/sprite.h"

// The pictures of playing cards. Each is composed on first use from the pieces in assets/art/cards.
// A card that does not exist gives an empty sprite.
namespace merivalo {

inline constexpr Vec2 kCardSize{100, 150};
inline constexpr float kCardCornerRadius = 9;

Sprite CardBack();

// Suits 0 to 3 are coins, swords, cudgels and cups; numbers are 1 to 7 and 10 to 12.
Sprite SpanishCardFace(int suit, int number);
// The suit's emblem alone, in a square.
Sprite SpanishSuitSign(int suit);

enum class FrenchSuit { Clubs, Diamonds, Hearts, Spades };
inline constexpr int kJack = 11;
inline constexpr int kQueen = 12;
inline constexpr int kKing = 13;

// Ranks run from 1, the ace, to kKing.
Sprite FrenchCardFace(FrenchSuit suit, int rank);

}  // namespace merivalo
