/*
 * Runs a match of Chinchon: deal, turns, closing, laying off and scoring. `phase_` says which part
 * is on and `flow_` whose turn it is and whether a player may act; taps, drops and the computer's
 * routine end in the same few methods for drawing, discarding and laying off. A discard hands the
 * turn over, or closes and starts the routine that shows the melds. Once these are shown, a hand
 * holds only its unmatched cards, which laying off and scoring rely on. ActualizarTurno redraws
 * everything that depends on this state, so it follows each change.
 */
#include "games/spanish_cards/chinchon/controller.h"

#include "engine/core/log.h"
#include "games/spanish_cards/chinchon/melds.h"
#include "games/spanish_cards/common/flying_card.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/drag_drop.h"

namespace merivalo::spanish_cards::chinchon {
namespace {

using namespace UtilidadesChinchon;

constexpr float kSecondsPerDealtCard = 0.25f;
// The computer thinks this long before it draws, and again before it discards.
constexpr float kThinkingSeconds = 1.5f;
constexpr float kDiscardFlightSeconds = 0.15f;
constexpr float kSecondsBeforeMelds = 1;
constexpr float kChinchonSeconds = 4;
constexpr int kLayOffSeconds = 20;
// The tick sounds with 5, 4, 3, 2 and 1 seconds left.
constexpr int kHurrySeconds = 5;
// Compared with `iRonda`, which starts at 1 and grows with every discard: 1 and 2 are the first
// turns of the two players, so closing begins with the starter's second turn.
constexpr int kFirstRoundToClose = 3;

const Clip kDiscardClip = "chinchon/discard";
const Clip kSortClip = "chinchon/sort";
const Clip kCloseClip = "chinchon/close";
const Clip kMeldsClip = "chinchon/melds";
const Clip kLayOffClip = "chinchon/lay_off";
const Clip kTickClip = "chinchon/tick";
const Clip kScoreClip = "chinchon/score";
const Clip kChinchonClip = "chinchon/chinchon";

}  // namespace

Chinchon::Chinchon(const Table& table, Ctrl_RondaChinchon& rondaPuntos, Ctrl_Pausa& pausa,
                   Ctrl_Resultado& resultado)
    : Juego({.cartaFake = table.barajaCentro.Stock(),
             .goCanvas = table.overlay,
             .pausa = &pausa,
             .resultado = &resultado}),
      table_(table),
      rondaPuntos(rondaPuntos) {}

void Chinchon::OnCreate() {
  Instance = this;
  table_.barajaCentro.OnStockTapped.Add(this, [this] { JugadorPideCartaAleatoria(); });
  table_.barajaCentro.OnDiscardsTapped.Add(this, [this] { JugadorPideUltimaCarta(); });
  for (Ctrl_ManoChinchon* hand : table_.lManos) hand->OnCardArriving.Add(this, &Chinchon::FlyInto);
  table_.lManos[kHuman]->OnCardTapped.Add(this, &Chinchon::ClickCarta);
  table_.lManos[kHuman]->OnCardDropped.Add(this, &Chinchon::DropCard);
  // The middle asks MiddleTakes whether it accepts a card; what then happens to the card is up to
  // DropCard.
  table_.middle.Add<DropTarget>().SetRule(
      this, [this](const Draggable& item) { return MiddleTakes(item); });
  table_.bar.OnSort.Add(this, &Chinchon::ClickReordenar);
  table_.bar.OnClose.Add(this, &Chinchon::ClickCerrar);
  table_.bar.OnSkip.Add(this, &Chinchon::ClickNoEsperarGrupos);
  rondaPuntos.OnNextHand.Add(this, &Chinchon::SiguientePartida);
}

void Chinchon::Start() {
  for (Ctrl_Puntos* total : table_.plates.lPuntos) total->SetPuntos(0);
  // The upper bound is left out, so the starter is 0 or 1.
  StartHand(Random().Range(0, 2));
}

// The plates hold the only running totals, so what they show and what decides the match cannot
// differ.
Points Chinchon::Totals() const {
  return {table_.plates.lPuntos[kHuman]->iPuntos, table_.plates.lPuntos[kComputer]->iPuntos};
}

void Chinchon::SiguientePartida() {
  flow_.SetWindowOpen(false);
  StartHand(Other(iJugadorInicial));
  const Points totals = Totals();
  // The match ends after the new hand was set up, so that `flow_.End()` is not undone by the
  // `Begin` in StartHand.
  if (MatchOver(totals)) EndMatch(totals[kHuman], totals[kComputer]);
}

void Chinchon::StartHand(int starter) {
  phase_ = Phase::Dealing;
  iJugadorInicial = starter;
  flow_.Begin(starter);
  // Nobody can act while the cards are dealt; Repartir releases this hold.
  flow_.Hold();
  iRonda = 1;
  cartaCogida = chinchon = false;
  lJugadorCartaMetida = {};
  table_.barajaCentro.ShowClosed(false);
  ActualizarTurno();
  StartRoutine(Repartir());
}

// Empties both hands and deals one card to each in turn, in the order of `lManos`, whoever starts.
Routine Chinchon::Repartir() {
  co_await NextFrame();
  table_.barajaCentro.Iniciar();
  for (Ctrl_ManoChinchon* hand : table_.lManos) hand->CambiarCartas({}, true);
  for (int round = 0; round < kHandSize; ++round) {
    for (Ctrl_ManoChinchon* hand : table_.lManos) {
      hand->AddCarta(table_.barajaCentro.ObtCartaAleatoria(), false);
      co_await Seconds(kSecondsPerDealtCard);
    }
  }
  // The hold has to end and the phase has to change before BeginTurn, or the first draw would be
  // refused by MayDraw.
  flow_.Release();
  phase_ = Phase::Turns;
  BeginTurn();
}

void Chinchon::BeginTurn() {
  ActualizarTurno();
  // Only the computer needs a routine; a human's turn just waits for taps and drops.
  if (flow_.ComputersTurn()) StartRoutine(TurnoCPU());
}

Routine Chinchon::Think() const {
  co_await Seconds(kThinkingSeconds);
  // Time alone is not enough: after the delay it also waits for `flow_`, so that the computer does
  // not act while play is stopped.
  co_await flow_.UntilMoving();
}

// Plays a whole turn of the computer: think, draw, think again, discard. It draws through the same
// methods as the human, with `true` to pass the check meant for the computer.
Routine Chinchon::TurnoCPU() {
  co_await Think();
  // `back` needs at least one card on the discard pile.
  const Carta top_discard = table_.barajaCentro.Deck().lCartasDescarte.back();
  if (Ctrl_ChnchonIA::DecidirCartaCoger(HandOf(kComputer), top_discard)) {
    JugadorPideUltimaCarta(true);
  } else {
    JugadorPideCartaAleatoria(true);
  }
  co_await Think();
  // The hand is read again here, as it now includes the card just drawn.
  const Ctrl_ChnchonIA::Discard choice = ia.ChooseDiscard(HandOf(kComputer), iRonda, Random());
  Log(">>IA Tirando carta para quedarse con puntos: {}", choice.points);
  co_await EsperarIADejarCarta(choice.carta, choice.cerrar);
}

Routine Chinchon::EsperarIADejarCarta(Carta carta, bool cerrar) {
  // Only the card's picture flies; the card leaves the hand when the flight is over.
  table_.lManos[iTurno()]->ObtCartaCtrl(carta)->MoverCentro(
      table_.barajaCentro.Discards().WorldPosition(), kDiscardFlightSeconds);
  co_await Seconds(kDiscardFlightSeconds);
  JugadorDejaCarta(carta, cerrar);
}

bool Chinchon::MayDraw(bool by_ia) const {
  const bool may_move = by_ia ? flow_.ComputersTurn() : flow_.MayAct();
  // `cartaCogida` allows one draw a turn, and is cleared by the discard.
  return may_move && phase_ == Phase::Turns && !cartaCogida;
}

// This does not ask whether play is stopped; ClickCarta and MiddleTakes check `flow_.MayAct()`
// before they call it.
bool Chinchon::HumanMayDiscard() const {
  return phase_ == Phase::Turns && iTurno() == kHuman && cartaCogida;
}

bool Chinchon::HumanMayDiscard(Carta carta) const {
  // While the close button is armed, only cards that allow closing may go.
  return HumanMayDiscard() && (!close_armed_ || Holds(closing_cards_, carta));
}

void Chinchon::JugadorPideCartaAleatoria(bool by_ia) {
  // The check comes before the card is taken, so a refused tap leaves the piles as they are.
  if (MayDraw(by_ia)) TakeCard(table_.barajaCentro.ObtCartaAleatoria(), false);
}

void Chinchon::JugadorPideUltimaCarta(bool by_ia) {
  if (MayDraw(by_ia)) TakeCard(table_.barajaCentro.TakeTopDiscard(), true);
}

void Chinchon::TakeCard(Carta carta, bool mostrada) {
  const Ctrl_BarajaChinchon& piles = table_.barajaCentro;
  piles.ReplayEffect(mostrada ? piles.Discards() : piles.Stock());
  cartaCogida = true;
  table_.lManos[iTurno()]->AddCarta(carta, mostrada);
  // The closing cards are worked out once per draw, with the new card already in the hand. The
  // list is empty at this point, because each discard clears it.
  if (iTurno() == kHuman) {
    for (const Ctrl_CartaPoker* view : table_.lManos[kHuman]->lCartas) {
      if (PuedoCerrarConCarta(*view)) closing_cards_.push_back(view->carta);
    }
  }
  ActualizarTurno();
}

bool Chinchon::PuedoCerrarConCarta(const Ctrl_CartaPoker& view) const {
  if (iRonda < kFirstRoundToClose) return false;
  // These are the points that would stay unmatched if this card were the one discarded.
  const int points = PuntosCerrarConCarta(HandOf(kHuman), view.carta);
  Log(">>> puntosSinEmparejar: {}", points);
  return points <= kMostPointsToClose;
}

void Chinchon::ClickCerrar() {
  if (!flow_.MayAct()) return;
  // A second press disarms the button, and without a closing card it never arms.
  close_armed_ = !close_armed_ && !closing_cards_.empty();
  ActualizarTurno();
}

void Chinchon::ClickCarta(Ctrl_CartaPoker& view) {
  if (!flow_.MayAct()) return;
  if (phase_ == Phase::LayingOff) {
    // With no meld for the card this passes null, which LayOff ignores.
    return LayOff(kHuman, view.carta, table_.melds.MeldFor(view.carta));
  }
  if (HumanMayDiscard(view.carta)) JugadorDejaCarta(view.carta, close_armed_);
}

bool Chinchon::MiddleTakes(const Draggable& item) const {
  const Ctrl_ManoChinchon& hand = *table_.lManos[kHuman];
  const Vec2 finger = item.PointerPosition();
  // A finger over a card of the hand is refused here, so that the drop can go to that card and
  // swap the two.
  if (!flow_.MayAct() || !hand.Holds(item) || hand.CardAt(finger) ||
      !table_.middle.WorldRect().Contains(finger)) {
    return false;
  }
  const Carta carta = item.object().Get<Ctrl_CartaPoker>()->carta;
  if (phase_ != Phase::LayingOff) return HumanMayDiscard(carta);
  // The finger has to be on a meld that takes the card; elsewhere in the middle the card is
  // refused and goes back.
  const Ctrl_GrupoHechoChinchon* meld = table_.melds.MeldAt(finger);
  return meld && meld->PuedoMeterCarta(carta);
}

void Chinchon::DropCard(Ctrl_CartaPoker& view, DropTarget& target, Vec2 world) {
  // A drop on another card is a swap, whatever the phase.
  if (Ctrl_CartaPoker* other = target.object().Get<Ctrl_CartaPoker>()) {
    IntercambiarCartasMano(view, *other);
  } else if (phase_ == Phase::LayingOff) {
    // The meld under the finger is used, not the first that fits as with a tap, so the player can
    // choose between two.
    LayOff(kHuman, view.carta, table_.melds.MeldAt(world));
  } else {
    ClickCarta(view);
  }
}

// Ends a turn for either player. `cerrar` is a copy, so it keeps its value when ClickCarta passes
// `close_armed_` and that is reset below.
void Chinchon::JugadorDejaCarta(Carta carta, bool cerrar) {
  Ctrl_ManoChinchon& hand = *table_.lManos[iTurno()];
  // The pile needs the card's view, so this comes before the card is removed from the hand.
  table_.barajaCentro.Discard(carta, hand.ObtCartaCtrl(carta)->Content());
  hand.QuitarCarta(carta);
  cartaCogida = close_armed_ = false;
  closing_cards_.clear();
  ++iRonda;
  PlaySound(cerrar ? kCloseClip : kDiscardClip);
  if (!cerrar) {
    flow_.HandOver();
    return BeginTurn();
  }
  // Closing does not hand the turn over, so `iTurno()` is still the closer below. The hold keeps
  // both players from acting until the melds are out.
  flow_.Hold();
  phase_ = Phase::Closed;
  iJugadorCierra = iTurno();
  chinchon = TieneChinchon(HandOf(iJugadorCierra));
  table_.barajaCentro.ShowClosed(true);
  ActualizarTurno();
  StartRoutine(MostrarGruposHechos());
}

void Chinchon::ClickReordenar() {
  // The flag flips after each press, so presses switch between two ways of sorting the same cards.
  const Arrangement sorted = ObtAgrupamientoPrioridadEscaleras(HandOf(kHuman), reordenarNumero);
  table_.lManos[kHuman]->CambiarCartas(sorted.InOrder(), false);
  reordenarNumero = !reordenarNumero;
  PlaySound(kSortClip);
  ActualizarTurno();
}

void Chinchon::IntercambiarCartasMano(Ctrl_CartaPoker& a, Ctrl_CartaPoker& b) {
  table_.lManos[kHuman]->IntercambiarCartas(a, b);
  PlaySound(tocarCarta);
  ActualizarTurno();
}

// Leads from the close to the end of the hand: a Chinchon ends the match, and otherwise there is
// time to lay off before the points are counted.
Routine Chinchon::MostrarGruposHechos() {
  co_await Seconds(kSecondsBeforeMelds);
  // Copied before ShowMeldsOf, which leaves only the unmatched cards in the hand. The value below
  // and the Chinchon display need them all.
  const Cards closing_hand = ObtCartasOrdenadas(HandOf(iJugadorCierra));
  // False when the closer has no unmatched points; the melds are told so when they are added.
  const bool sePuedenMeterEnGrupos = ValorMinSinEmparejar(closing_hand) > 0;
  SetLayingOff(true);
  table_.melds.Clear();
  for (const int player : {kComputer, kHuman}) ShowMeldsOf(player, sePuedenMeterEnGrupos);
  ActualizarTurno();

  if (chinchon) {
    table_.melds.object().SetActive(false);
    table_.bar.SetMode(ActionBar::Mode::Hidden);
    table_.ShowChinchon(closing_hand);
    PlaySound(kChinchonClip);
    co_await Seconds(kChinchonSeconds);
    // The closer gets 0 and the other player the whole limit, whatever the totals were.
    const int humans_points = iJugadorCierra == kHuman ? 0 : kPointLimit;
    EndMatch(humans_points, kPointLimit - humans_points);
  } else {
    // The human lays off by hand, so the turn is theirs; the computer lays off on the ticks.
    flow_.Release();
    flow_.GiveTurnTo(kHuman);
    PlaySound(kMeldsClip);
    co_await CountDown();
    SetLayingOff(false);
    ActualizarTurno();
    co_await MostrarPuntosRonda();
  }
}

void Chinchon::SetLayingOff(bool laying_off) {
  phase_ = laying_off ? Phase::LayingOff : Phase::Scoring;
  // Piles and melds take turns on the table: one is shown while the other is hidden.
  table_.barajaCentro.object().SetActive(!laying_off);
  table_.melds.object().SetActive(laying_off);
  table_.bar.SetMode(laying_off ? ActionBar::Mode::LayOff : ActionBar::Mode::Turns);
}

void Chinchon::ShowMeldsOf(int player, bool sePuedenMeterEnGrupos) {
  // The arrangement is found from the full hand before that is replaced by its unmatched cards.
  const Arrangement best = ObtMejorAgrupamiento(HandOf(player));
  // The unmatched cards count as a list too.
  Log(">>lGruposP{} grupos-{}", player + 1, best.groups.size() + 1);
  table_.melds.AddMelds(player, best.groups, sePuedenMeterEnGrupos);
  table_.lManos[player]->CambiarCartas(best.unmatched, true);
}

// The computer tries each second, since a card of the human's may open a run to one of its own.
Routine Chinchon::CountDown() {
  segundosRestanttes = kLayOffSeconds;
  table_.bar.ShowCountdown(segundosRestanttes, 1);
  while (segundosRestanttes > 0) {
    co_await Seconds(1);
    IntentarMeterCartasIA();
    // Taken before the count goes down, so the bar is one second behind the number: the first tick
    // shows 19 with 20 / 20, a full bar.
    const float fill = static_cast<float>(segundosRestanttes) / kLayOffSeconds;
    table_.bar.ShowCountdown(--segundosRestanttes, fill);
    if (segundosRestanttes > 0 && segundosRestanttes <= kHurrySeconds) PlaySound(kTickClip);
  }
}

void Chinchon::ClickNoEsperarGrupos() {
  // The loop sees the zero once the second it is waiting for has passed, so the computer still
  // gets one more try.
  if (flow_.MayAct()) segundosRestanttes = 0;
}

void Chinchon::LayOff(int player, Carta carta, Ctrl_GrupoHechoChinchon* meld) {
  // A missing or unfit meld changes nothing, so callers can pass on what MeldFor or MeldAt
  // returned without a check.
  if (!meld || !meld->PuedoMeterCarta(carta)) return;
  Ctrl_ManoChinchon& hand = *table_.lManos[player];
  // The card's position is read while its view is still in the hand, so that it can start from
  // there.
  meld->AddCarta(carta, hand.ObtCartaCtrl(carta)->Content().WorldPosition());
  hand.QuitarCarta(carta);
  lJugadorCartaMetida[player] = true;
  PlaySound(kLayOffClip);
  ActualizarTurno();
}

void Chinchon::IntentarMeterCartasIA() {
  // The meld is looked up anew for each card, so a card can join a run that the one before it has
  // extended.
  for (const Carta carta : HandOf(kComputer)) LayOff(kComputer, carta, table_.melds.MeldFor(carta));
}

Routine Chinchon::MostrarPuntosRonda() {
  co_await NextFrame();
  Log("cartas mano jugador {}", HandOf(kHuman).size());
  // Melded and laid off cards have left the hands by now, so only the remaining ones count.
  const Points unmatched{ValorMinSinEmparejar(HandOf(kHuman)),
                         ValorMinSinEmparejar(HandOf(kComputer))};
  const Points points = HandPoints(unmatched, iJugadorCierra, lJugadorCartaMetida[iJugadorCierra]);
  flow_.SetWindowOpen(true);
  // The window gets the totals from before this hand together with its points, so it has to come
  // before AddPuntos.
  rondaPuntos.RondaPuntos(Totals(), points);
  for (const int player : {kHuman, kComputer}) {
    table_.plates.lPuntos[player]->AddPuntos(points[player]);
  }
  PlaySound(kScoreClip);
}

// Both ways to end a match meet here: a Chinchon, and totals that have reached the end.
void Chinchon::EndMatch(int humans_points, int computers_points) {
  flow_.End();
  Terminar(humans_points, computers_points, true);
}

// A card from the discard pile has been seen by both players, and so flies face up.
void Chinchon::FlyInto(Ctrl_CartaPoker& view) {
  const Vec2 place = view.object().WorldPosition();
  // A card from the discard pile starts its flight there; the other kind starts from the stock
  // that the constructor names.
  Ctrl_CartaFake& flying = view.cartaMostrada ? CrearCartaFake2(place, view.carta)
                                              : CrearCartaFake(place, view.carta, view.ver);
  flying.SetFace(FrenchFaceOf(view.carta), view.cartaMostrada);
  flying.HomeIn(view.object());
  PlaySound(tocarCarta);
}

Ctrl_CartaFake& Chinchon::CrearCartaFake(Vec2 vPos, Carta carta, bool vuelta) {
  Log(">>CrearCartaFake");
  return Juego::CrearCartaFake(vPos, carta, vuelta);
}

Ctrl_CartaFake& Chinchon::CrearCartaFake2(Vec2 vPos, Carta carta) {
  Log(">>CrearCartaFake 22");
  auto& flying =
      table_.overlay.Child("FlyingCard").Add<Ctrl_CartaFake>(table_.barajaCentro.Discards());
  flying.Iniciar(carta, vPos);
  return flying;
}

// The turn is the human's while cards are laid off; after that the closer's cards are lit again.
void Chinchon::ActualizarTurno() {
  const bool laying_off = phase_ == Phase::LayingOff;
  // Outside scoring the player on turn is lit, and while cards are laid off both are.
  const int lit = phase_ == Phase::Scoring ? iJugadorCierra : iTurno();
  for (const int player : {kHuman, kComputer}) {
    table_.lManos[player]->ActualizarTurno(laying_off || lit == player);
  }
  for (Ctrl_CartaPoker* view : table_.lManos[kHuman]->lCartas) {
    const bool closes = Holds(closing_cards_, view->carta);
    // Raised means that a tap plays the card: onto a meld while laying off, or as the closing card
    // while the button is armed.
    view->SetRaised(laying_off ? table_.melds.MeldFor(view->carta) != nullptr
                               : close_armed_ && closes);
    // This follows the refresh of the hands above, so that its shade is the one that stays.
    if (close_armed_) view->SetShaded(!closes);
  }

  if (phase_ == Phase::Turns) {
    table_.plates.turns.ShowTurn(iTurno() == kHuman);
  } else {
    table_.plates.turns.ShowNoTurn();
  }
  // The piles invite only while the human still has to draw.
  table_.barajaCentro.Invite(phase_ == Phase::Turns && flow_.HumansTurn() && !cartaCogida);
  table_.bar.ShowClose(!closing_cards_.empty(), close_armed_);
  table_.bar.Say(Hint());
}

// The phases are tested first, because turn and drawn card mean something only during the turns.
// What is left after dealing and laying off, closed or scoring, names the closer.
const char* Chinchon::Hint() const {
  if (phase_ == Phase::Dealing) return "chinchon_dealing";
  if (phase_ == Phase::LayingOff) {
    const bool any = std::ranges::any_of(
        HandOf(kHuman), [this](Carta carta) { return table_.melds.MeldFor(carta) != nullptr; });
    return any ? "chinchon_lay_off" : "chinchon_nothing_to_lay_off";
  }
  if (phase_ != Phase::Turns) {
    return iJugadorCierra == kHuman ? "chinchon_you_closed" : "chinchon_computer_closed";
  }
  if (iTurno() == kComputer) return "chinchon_wait";
  if (!cartaCogida) return "chinchon_draw";
  if (close_armed_) return "chinchon_pick_closing_card";
  return closing_cards_.empty() ? "chinchon_discard" : "chinchon_discard_or_close";
}

}  // namespace merivalo::spanish_cards::chinchon
