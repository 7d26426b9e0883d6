/*
 * Adapts the shared trick game to Brisca: the constructor passes the size of a hand and the
 * timings, and the overrides fill in the steps that TrickGame leaves open. Most of these only log;
 * a trump swap also sets off sparks over the trump picture.
 */
#include "games/spanish_cards/brisca/controller.h"

#include "engine/anim/particles.h"
#include "engine/core/log.h"
#include "engine/render/image.h"

namespace merivalo::spanish_cards::brisca {

Brisca::Brisca(const TrickTable& table, Hands hands)
    : TrickGame(table, hands,
                {.hand_off = {.record_key = "Record_Brisca", .interstitial_on_replay = false},
                 .hand_size = 3,
                 .before_deal = 1,
                 .per_dealt_card = 0.3f,
                 .after_scoring = 1,
                 .swaps_before_random_lead = false}) {}

void Brisca::OnCreate() {
  TrickGame::OnCreate();
  Instance = this;
  // It starts inactive, so no sparks show before the first swap.
  goPartCambiar = &table_.imgPaloPinta->object().Child("SwapSparks").Stretch().Inactive();
  goPartCambiar->draw_order = theme::layer::kDragged;
  goPartCambiar->Add<Particles>(ParticleStyle::Sparks(theme::kGold));
}

void Brisca::StartMatch() {
  DrawLeader();
  TrickGame::StartMatch();
}

void Brisca::TrickTaken(const Cards&, int winner) { Log(">> Ganador jugador {}", winner); }

void Brisca::SwapRefused() { Log("No se puede cambiar"); }

void Brisca::TrumpSwapped() {
  // The object stays active after a swap, so it is switched off first to give the next one a fresh
  // start.
  goPartCambiar->SetActive(false);
  goPartCambiar->SetActive(true);
}

}  // namespace merivalo::spanish_cards::brisca
