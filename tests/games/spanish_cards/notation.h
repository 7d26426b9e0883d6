#pragma once

#include <ostream>
#include <sstream>
#include <string>

#include "games/spanish_cards/common/card.h"

namespace merivalo::spanish_cards {

// Cards by their printed number and the initial of their suit: "1o 7e 10b 12c".
inline Cards CardsFrom(const std::string& text) {
  Cards cards;
  std::istringstream words(text);
  int number = 0;
  for (char suit = 0; words >> number >> suit;) {
    cards.emplace_back(static_cast<Carta::ePalo>(std::string_view("oebc").find(suit)),
                       static_cast<Carta::eNumero>(number - (number < 10 ? 1 : 3)));
  }
  return cards;
}

inline Carta CardFrom(const std::string& text) { return CardsFrom(text).at(0); }

inline void PrintTo(const Carta& carta, std::ostream* out) { *out << carta.ObtNombreCarta(); }

}  // namespace merivalo::spanish_cards
