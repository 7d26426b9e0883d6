/*
 * Picks the computer's answering card by weighing each candidate against the led one. The shared
 * comparison values put a trump above the suit led, and that above the rest, so an off-suit card
 * that is no trump never wins. Answer looks for winners first and otherwise falls back on one of
 * the public picks. Candidates must not be empty, since std::ranges::min has no result for an
 * empty range.
 */
#include "games/spanish_cards/common/trick_player.h"

#include "engine/core/log.h"
#include "games/spanish_cards/common/trick_rules.h"

namespace merivalo::spanish_cards {
namespace {

using namespace UtilidadesBrisca;

int PlainValue(const TrickTurn& turn, Carta carta) {
  return ObtValorCartaParaComparar(carta.palo == turn.trump, false, carta);
}

int AnswerValue(const TrickTurn& turn, Carta carta) {
  return ObtValorCartaParaComparar(carta.palo == turn.trump, carta.palo == turn.led->palo, carta);
}

int LedValue(const TrickTurn& turn) { return AnswerValue(turn, *turn.led); }

}  // namespace

Carta TrickPlayer::Answer(const TrickTurn& turn) const {
  const Cards winners =
      Those(Candidates(turn), [&](Carta c) { return AnswerValue(turn, c) > LedValue(turn); });
  if (winners.empty()) {
    Log(">>IA<<  algunaGana == false");
    return TirarCartaMenorValor(turn);
  }
  const auto scores_without_trump = [&](Carta c) {
    return c.palo != turn.trump && ObtValorCarta(c) > 0;
  };
  // It goes by the last winner alone: a blind spot that keeps it beatable.
  if (scores_without_trump(winners.back())) {
    Log(">>IA<<  algunaGanaSinPinteConPuntos");
    // The test on winners.back() ensures that this filtered list holds at least one card, which
    // std::ranges::max needs.
    return std::ranges::max(Those(winners, scores_without_trump), {}, ObtValorCarta);
  }
  if (ObtValorCarta(*turn.led) == 0) return TirarCartaPeor(turn);
  Log(">>IA<<  puntosCartaContraria>0)");
  return TirarPeorGanadora(turn);
}

Carta TrickPlayer::TirarPeorGanadora(const TrickTurn& turn) const {
  Log(">>IA<<  TirarPeorGanadora");
  const Cards winners =
      Those(Candidates(turn), [&](Carta c) { return PlainValue(turn, c) > LedValue(turn); });
  if (winners.empty()) return TirarCartaPeor(turn);
  return std::ranges::min(winners, {}, [&](Carta c) { return PlainValue(turn, c); });
}

Carta TrickPlayer::TirarCartaPeor(const TrickTurn& turn) const {
  LogCartaPeor(turn);
  return std::ranges::min(Candidates(turn), {}, [&](Carta c) {
    return ObtValorCartaParaPerder(c.palo == turn.trump, c);
  });
}

Carta TrickPlayer::TirarCartaMenorValor(const TrickTurn& turn) const {
  Log(">>IA<<  TirarCartaMenorValor");
  // Points decide first and the plain value breaks ties: a seven outside trumps gives {0, 6} and a
  // trump two {0, 100001}, so the seven goes.
  return std::ranges::min(Candidates(turn), {}, [&](Carta c) {
    return std::pair(ObtValorCarta(c), PlainValue(turn, c));
  });
}

}  // namespace merivalo::spanish_cards
