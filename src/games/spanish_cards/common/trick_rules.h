#pragma once

#include "games/spanish_cards/common/card.h"

// The values of cards and the rules of tricks, which Brisca and Tute share.
namespace merivalo::spanish_cards::UtilidadesBrisca {

// Its points; the deck holds 120.
int ObtValorCarta(Carta carta);
// The higher value takes the trick. The flags say that it is a trump, and of the suit led.
int ObtValorCartaParaComparar(bool paloPinta, bool paloPrimero, Carta carta);
// The lower value is the card that is missed less.
int ObtValorCartaParaPerder(bool paloPinta, Carta carta);

// The index of the card that takes a trick, which is given in the order played.
int IBazaGanadora(const Cards& lCartas, Carta::ePalo paloPinta);
// The card that may be swapped for the face-up trump: the seven, or the two if that has no points.
Carta SwapCardFor(Carta cartaPinta);

// Tute's legal answers: beat the led card in its suit, or else follow suit, or else trump.
Cards TuteCartasPuedoTirar(Carta cartaMesa, const Cards& lCartas, Carta::ePalo pTriunfo);

}  // namespace merivalo::spanish_cards::UtilidadesBrisca
