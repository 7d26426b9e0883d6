/*
 * Gives cards their random values, names and pictures, and looks a card up in a list.
 */
#include "games/spanish_cards/common/card.h"

#include <fmt/core.h>

#include "games/common/cards/card_art.h"

namespace merivalo::spanish_cards {

// Suit and rank are drawn independently, so repeated calls can return the same card.
Carta::Carta(Rng& rng)
    : palo(static_cast<ePalo>(rng.Range(0, kSuits))),
      numero(static_cast<eNumero>(rng.Range(0, kRanks))) {}

std::string Carta::ObtNombreCarta() const {
  return fmt::format("{} {}", NameOf(numero), NameOf(palo));
}

Sprite Carta::ObtSpriteCarta() const {
  // The face is looked up by its printed number, so a sota asks for 10 although its rank is 7.
  return SpanishCardFace(static_cast<int>(palo), FaceValue());
}

std::string_view NameOf(Carta::ePalo palo) {
  // The enum value is the index, so the names must keep the order of ePalo.
  constexpr std::string_view kNames[] = {"oros", "espadas", "bastos", "copas"};
  return kNames[static_cast<int>(palo)];
}

std::string_view NameOf(Carta::eNumero numero) {
  // Same rule as for the suits: the order is that of eNumero.
  constexpr std::string_view kNames[] = {"n1", "n2", "n3",   "n4",      "n5",
                                         "n6", "n7", "sota", "caballo", "rey"};
  return kNames[static_cast<int>(numero)];
}

bool Holds(const Cards& cards, Carta carta) { return std::ranges::count(cards, carta) > 0; }

}  // namespace merivalo::spanish_cards
