#pragma once

#include "games/spanish_cards/common/hand.h"
#include "games/spanish_cards/common/playing_card.h"
#include "games/spanish_cards/common/shell_game.h"
#include "games/spanish_cards/common/trick_player.h"
#include "games/spanish_cards/common/trick_table.h"

namespace merivalo::spanish_cards {

// What Brisca and Tute share: the deal, the tricks, the draws and the swap of the trump card.
class TrickGame : public ShellGame {
 public:
  using Hands = std::array<Hand<PlayingCard>*, 2>;

  const Hand<PlayingCard>& HandOf(int player) const { return *lManos[player]; }
  // The cards of the trick, in the order played.
  Cards Trick() const;
  TrickTurn TurnOf(int player) const;

  bool PuedeCambiarCartaCentroJugador(int iJugador) const;
  void CambiarCartaCentro(int iJugador);

 protected:
  // In what the two games differ. Times are in seconds.
  struct Rules {
    HandOff hand_off;
    int hand_size;
    float before_deal;
    float per_dealt_card;
    float after_scoring;
    // The computer also swaps the trump card when it then leads at random.
    bool swaps_before_random_lead;
  };

  TrickGame(const TrickTable& table, Hands hands, Rules rules);

  void OnCreate() override;
  // The first leader, at random. The turns are held from here until the deal is done.
  void DrawLeader();
  void StartMatch() override;

  virtual const TrickPlayer& Opponent() const = 0;
  virtual void ActualizarTurno();
  virtual void TrickTaken(const Cards& trick, int winner) = 0;
  virtual void SwapRefused() {}
  virtual void TrumpSwapped() {}

  TrickTable table_;
  Carta::ePalo paloPinta{};

 private:
  void LateUpdate() override;
  bool MayTap(const PlayingCard& card) const override;
  void HumanTaps(PlayingCard& card) override { JugadorTiraCarta(card); }

  Routine Repartir();
  void BeginTurn();
  Routine TurnoCPU();
  void JugadorTiraCarta(PlayingCard& ctrlCarta);
  Routine NumJugadorTiraCarta(PlayingCard* card);
  Routine EsperarComprobarGanadorBaza();
  void DrawAfterTrick();

  bool MomentToSwap(int player) const;
  // Null when the player does not hold it.
  PlayingCard* SwapCardOf(int player) const;

  Hands lManos;
  Rules rules_;
  std::vector<PlayingCard*> lCartasCentro;
  int ganadorUltimaBaza = kNobody;
};

}  // namespace merivalo::spanish_cards
