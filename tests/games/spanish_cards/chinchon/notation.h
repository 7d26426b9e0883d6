#pragma once

#include <string_view>

#include "games/spanish_cards/common/card.h"

namespace merivalo::spanish_cards::chinchon {

// "1o 7e Jb Kc": a rank and the initial of the suit, with J, Q and K for the figures.
inline Cards Row(std::string_view text) {
  Cards cards;
  for (size_t at = 0; at < text.size(); at += 3) {
    cards.emplace_back(static_cast<Carta::ePalo>(std::string_view("oebc").find(text[at + 1])),
                       static_cast<Carta::eNumero>(std::string_view("1234567JQK").find(text[at])));
  }
  return cards;
}

inline Carta One(std::string_view text) { return Row(text).front(); }

}  // namespace merivalo::spanish_cards::chinchon
