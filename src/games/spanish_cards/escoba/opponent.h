#pragma once

#include <optional>

#include "games/spanish_cards/common/card.h"

namespace merivalo::spanish_cards::escoba {

// Escoba's computer player, for one turn. It looks for takes by a few random walks over the table,
// so it can miss one, as a person does.
class Ctrl_IaEscoba {
 public:
  // A play: a card of the hand, and the table cards that it takes, if any.
  struct CartasPara15 {
    Cards lCartasCentro;
    Carta cartaMano;

    bool operator==(const CartasPara15&) const = default;
  };
  using Takes = std::vector<CartasPara15>;

  Ctrl_IaEscoba(Cards hand, Cards table, Rng& rng)
      : hand_(std::move(hand)), table_(std::move(table)), rng_(rng) {}

  // The best take that it finds, or else a card to lay.
  CartasPara15 Choose();

  // Each try adds one take or none; the same one may come up again.
  Takes CalcularPosiblesSumasRandom(int numVeces);
  void IntentoSumar15(Takes& lPosibilidadesAct);
  // All takes of a single table card.
  Takes CalcularPosiblesSumas() const;
  // The first card of the hand with that value.
  std::optional<Carta> CartaParaSumar(int iNumero) const;

  int ValorarCartasPara15(const CartasPara15& cartas15) const;
  // The first of those valued highest.
  CartasPara15 ObtMejorPosibilidad(const Takes& lPosibilidades15) const;

  Carta CalcularMejorCartaTirar() { return rng_.Pick(hand_); }
  // How safe it would be to lay that card.
  int CalcularHeuristicoTirarCarta(Carta carta) const;

 private:
  Cards hand_;
  Cards table_;
  Rng& rng_;
};

}  // namespace merivalo::spanish_cards::escoba
