#pragma once

#include "games/spanish_cards/chinchon/opponent.h"
#include "games/spanish_cards/chinchon/round_panel.h"
#include "games/spanish_cards/chinchon/table.h"
#include "games/spanish_cards/common/card_game.h"
#include "shell/frame/turn_flow.h"

namespace merivalo {
class Draggable;
class DropTarget;
}  // namespace merivalo

namespace merivalo::spanish_cards::chinchon {

// Runs a match, hand after hand: the deal, the turns, the close, the laying off and the score.
class Chinchon : public Juego {
 public:
  enum class Phase { Dealing, Turns, Closed, LayingOff, Scoring };

  static inline Ref<Chinchon> Instance;

  Chinchon(const Table& table, Ctrl_RondaChinchon& rondaPuntos, Ctrl_Pausa& pausa,
           Ctrl_Resultado& resultado);

  // Running and not paused.
  bool GameState() const override { return flow_.Moving(); }
  const Table& View() const { return table_; }
  Phase CurrentPhase() const { return phase_; }
  // The player to move. While cards are laid off it is the human, who lays them off by hand.
  int iTurno() const { return flow_.Current(); }
  bool HasDrawn() const { return cartaCogida; }
  // The close button has been pressed, so the next discard closes the hand.
  bool CloseArmed() const { return close_armed_; }
  Cards HandOf(int player) const { return table_.lManos[player]->ObtListaCartas(); }
  Points Totals() const;

  // `by_ia` says that it is the computer that asks.
  void JugadorPideCartaAleatoria(bool by_ia = false);
  void JugadorPideUltimaCarta(bool by_ia = false);
  void ClickCarta(Ctrl_CartaPoker& view);
  void ClickCerrar();
  void ClickReordenar();
  void IntercambiarCartasMano(Ctrl_CartaPoker& a, Ctrl_CartaPoker& b);
  void ClickNoEsperarGrupos();
  bool PuedoCerrarConCarta(const Ctrl_CartaPoker& view) const;
  // The pause panel or the tutorial is up, or gone. Both stop game time as well.
  void SetPaused(bool paused) { flow_.SetPaused(paused); }

 private:
  void OnCreate() override;
  void Start() override;

  void SiguientePartida();
  void StartHand(int starter);
  Routine Repartir();
  void BeginTurn();
  Routine TurnoCPU();
  // In game time, which the pause panel and the tutorial stop.
  Routine Think() const;
  Routine EsperarIADejarCarta(Carta carta, bool cerrar);

  bool MayDraw(bool by_ia) const;
  bool HumanMayDiscard() const;
  // Also with the close armed, which only a closing card goes with.
  bool HumanMayDiscard(Carta carta) const;
  void TakeCard(Carta carta, bool mostrada);
  void JugadorDejaCarta(Carta carta, bool cerrar);
  // The middle takes a card of the player's that the finger lets go over it, clear of the hand,
  // to discard it or, while laying off, to lay it off on the meld there.
  bool MiddleTakes(const Draggable& item) const;
  void DropCard(Ctrl_CartaPoker& view, DropTarget& target, Vec2 world);

  Routine MostrarGruposHechos();
  void ShowMeldsOf(int player, bool sePuedenMeterEnGrupos);
  void SetLayingOff(bool laying_off);
  Routine CountDown();
  void LayOff(int player, Carta carta, Ctrl_GrupoHechoChinchon* meld);
  void IntentarMeterCartasIA();
  Routine MostrarPuntosRonda();
  void EndMatch(int humans_points, int computers_points);

  void FlyInto(Ctrl_CartaPoker& view);
  // From the stock, and from the discard pile.
  Ctrl_CartaFake& CrearCartaFake(Vec2 vPos, Carta carta, bool vuelta);
  Ctrl_CartaFake& CrearCartaFake2(Vec2 vPos, Carta carta);
  // Brings the shading, the raised cards, the hint and the close button up to date.
  void ActualizarTurno();
  const char* Hint() const;

  Table table_;
  Ctrl_RondaChinchon& rondaPuntos;
  Ctrl_ChnchonIA ia;

  // Its seats are kHuman and kComputer. Each hand begins it again. It is held while the cards are
  // dealt and from the close until they are laid off, or to the end after a chinchon; the hand's
  // result is a window.
  TurnFlow flow_;
  Phase phase_ = Phase::Dealing;
  int iJugadorInicial = kNobody;
  int iJugadorCierra = kNobody;
  // The number of the next discard in this hand, from 1.
  int iRonda = 1;
  bool cartaCogida = false;
  // The discards with which the human could close in this turn.
  Cards closing_cards_;
  bool close_armed_ = false;
  bool chinchon = false;
  // The next sort puts runs first.
  bool reordenarNumero = true;
  int segundosRestanttes = 0;
  std::array<bool, 2> lJugadorCartaMetida{};
};

}  // namespace merivalo::spanish_cards::chinchon
