#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/sprite.h"

namespace merivalo::spanish_cards {

// A card of the 40-card Spanish deck. A deck holds each card once, so equal cards are the same one.
struct Carta {
  enum class ePalo { oros, espadas, bastos, copas };
  enum class eNumero { n1, n2, n3, n4, n5, n6, n7, sota, caballo, rey };

  static constexpr int kSuits = 4;
  static constexpr int kRanks = 10;

  constexpr Carta(ePalo palo, eNumero numero) : palo(palo), numero(numero) {}
  // Any card, taken from no deck.
  explicit Carta(Rng& rng);

  ePalo palo;
  eNumero numero;

  bool operator==(const Carta&) const = default;

  // From 0 for the ace to 9 for the rey.
  constexpr int Rank() const { return static_cast<int>(numero); }
  // The number printed on it: the deck has no eights and nines.
  constexpr int FaceValue() const { return Rank() + (numero < eNumero::sota ? 1 : 3); }
  // For the log: "n7 oros".
  std::string ObtNombreCarta() const;
  Sprite ObtSpriteCarta() const;
};

using Cards = std::vector<Carta>;

std::string_view NameOf(Carta::ePalo palo);
std::string_view NameOf(Carta::eNumero numero);

bool Holds(const Cards& cards, Carta carta);

// The cards that pass `test`, in their order.
template <class Test>
Cards Those(Cards cards, Test test) {
  std::erase_if(cards, [&](Carta carta) { return !test(carta); });
  return cards;
}

// The seats of every table, and the indices of everything that there are two of.
inline constexpr int kHuman = 0;
inline constexpr int kComputer = 1;
inline constexpr int kNobody = -1;

constexpr int Other(int player) { return 1 - player; }

// A number for each player.
using Points = std::array<int, 2>;

}  // namespace merivalo::spanish_cards
