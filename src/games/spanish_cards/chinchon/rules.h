#pragma once

#include <string>

#include "games/spanish_cards/common/deck.h"

namespace merivalo::spanish_cards::chinchon {

inline constexpr int kHandSize = 7;
// A hand can be closed with at most this many unmatched points.
inline constexpr int kMostPointsToClose = 5;
inline constexpr int kCleanClosePoints = -10;
// The total to stay below. Points count against a player.
inline constexpr int kPointLimit = 100;

// A shuffled deck whose first card has been turned up as the discard pile.
Baraja NewDeck(Rng& rng);
// An empty stock is first made anew from all discards but the top one.
Carta DrawFromStock(Baraja& deck, Rng& rng);

// The unmatched value of `hand` once `carta` has been discarded.
int PuntosCerrarConCarta(Cards hand, Carta carta);
bool FitsMeld(Cards meld, Carta carta);

// What a hand adds to the totals. A closer who melded all cards without laying any off gains.
Points HandPoints(Points unmatched, int closer, bool closer_laid_off);
// One total has passed the limit while the other is still below it.
bool MatchOver(Points totals);
// "37 + 5 = 42", or "37 - 10 = 27".
std::string ScoreLine(int total, int points);

}  // namespace merivalo::spanish_cards::chinchon
