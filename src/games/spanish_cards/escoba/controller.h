#pragma once

#include "games/spanish_cards/common/shell_game.h"
#include "games/spanish_cards/escoba/card_view.h"
#include "games/spanish_cards/escoba/count_panel.h"

namespace merivalo::spanish_cards::escoba {

// A hand of Escoba: the deals, the takes that make fifteen, and the count.
class Escoba : public ShellGame {
 public:
  struct Parts {
    std::array<Ctrl_ManoEscoba*, 2> lManos;
    // The table cards are its children.
    CardSpread& gridCentro;
    StockView& goBarajaMesa;
    Ctrl_ContetoEscoba& conteo;
    // Banners.
    Object& goEscobaHecha;
    Object& victory;
    Object& defeat;
  };

  static inline Ref<Escoba> Instance;

  Escoba(const CardTable& table, Parts parts);

  const Ctrl_ManoEscoba& HandOf(int player) const { return *parts_.lManos[player]; }
  // In the order that they came.
  const std::vector<Ctrl_CartaEscoba*>& TableCards() const { return lCartasCentro; }
  const Cards& TakenBy(int player) const { return lCartasConseguidasPlayers[player]; }

  // The next hand of a match to `puntosWin`, or that match's end.
  void ClickSiguientePartida();

 private:
  static constexpr int puntosWin = 21;

  void OnCreate() override;
  void StartMatch() override;
  // A card is being played, or cards are dealt in the middle of the hand: the turns are held.
  bool cartaTirada() const { return flow_.Held(); }
  bool MayTap(const PlayingCard&) const override { return !cartaTirada(); }
  void HumanTaps(PlayingCard& card) override;

  void IniciarCartasConseguidas();
  void IniciarBaraja();
  Routine Repartir();
  Routine DealHands(bool audibly);
  void BeginTurn();
  void ActualizarTurno();
  Routine TurnoCPU();

  void JugadorTiraCarta(Ctrl_CartaEscoba& carta);
  Routine NumJugadorTiraCarta(Ctrl_CartaEscoba* card);
  Routine Take(Ctrl_CartaEscoba* card);
  void Lay(Ctrl_CartaEscoba& card);
  std::vector<Ctrl_CartaEscoba*> Selection() const;
  Vec2 ShowPlace(const Ctrl_CartaEscoba& card) const;
  void ReiniciarCartasSeleccionadas();
  Routine Terminar();

  Parts parts_;
  std::vector<Ctrl_CartaEscoba*> lCartasCentro;
  std::array<Cards, 2> lCartasConseguidasPlayers;
  Points lEscobas{};
  int iUltimoGanadorBaza = kNobody;
  int iJugadorInicial = kNobody;
};

}  // namespace merivalo::spanish_cards::escoba
