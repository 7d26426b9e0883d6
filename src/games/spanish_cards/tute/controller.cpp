/*
 * Adapts the shared trick game to Tute: it sets the size and timing of the deal, shades the
 * human's cards that may not answer, and passes each finished trick to the opponent's memory.
 */
#include "games/spanish_cards/tute/controller.h"

namespace merivalo::spanish_cards::tute {

Tute::Tute(const TrickTable& table, Ctrl_ManoTute& human_hand, Ctrl_ManoTute& computer_hand)
    : TrickGame(table, {&human_hand, &computer_hand},
                {.hand_off = {.record_key = "Record_Tute", .interstitial_on_replay = true},
                 .hand_size = 8,
                 .before_deal = 0,
                 .per_dealt_card = 0.25f,
                 .after_scoring = 0.15f,
                 .swaps_before_random_lead = true}),
      human_hand_(human_hand) {}

void Tute::OnCreate() {
  TrickGame::OnCreate();
  Instance = this;
  // Before the tutorial closes: the turn is known, and held, from the opening on.
  DrawLeader();
}

void Tute::ActualizarTurno() {
  TrickGame::ActualizarTurno();
  const Cards trick = Trick();
  // Shading applies only when there is a card to answer; a player who leads may play any card.
  if (iTurno() == kHuman && !trick.empty()) {
    human_hand_.ActualizarCartasJugales(trick.front(), paloPinta);
  }
}

void Tute::TrickTaken(const Cards& trick, int) {
  // Lead relies on this record to tell which cards have become unbeatable in their suit.
  for (const Carta carta : trick) opponent_.lCartasTiradas.push_back(carta);
}

}  // namespace merivalo::spanish_cards::tute
