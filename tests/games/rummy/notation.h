#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "games/rummy/rules.h"

namespace merivalo::rummy {

// "5H TD AC KS": a rank (A, 2 to 9, T, J, Q, K) and a suit (D, C, H, S) a card.
inline Row Cards(std::string_view text) {
  constexpr std::string_view kRanks = "A23456789TJQK";
  constexpr std::string_view kSuits = "DCHS";
  Row row;
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) {
    row.push_back({static_cast<CardSuit>(kSuits.find(word[1])),
                   static_cast<CardNumber>(kRanks.find(word[0]))});
  }
  return row;
}

inline std::string Text(const Row& row) {
  constexpr std::string_view kRanks = "A23456789TJQK";
  constexpr std::string_view kSuits = "DCHS";
  std::string text;
  for (const CardData card : row) {
    if (!text.empty()) text += ' ';
    text += kRanks[static_cast<int>(card.Number)];
    text += kSuits[static_cast<int>(card.Suit)];
  }
  return text;
}

}  // namespace merivalo::rummy
