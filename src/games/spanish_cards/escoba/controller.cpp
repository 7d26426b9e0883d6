/*
 * Runs a hand of Escoba as a chain of routines that wait on timers and on the pause menu.
 * StartMatch resets the hand and starts the deal, which begins the first turn. Human taps and the
 * computer's choice both mark table cards and then go through JugadorTiraCarta, so one path
 * decides between a take and a lay. That path holds the turns, hands over, deals again when the
 * hands are empty, and ends in Terminar once the stock is gone too. lCartasCentro lists the table
 * cards and must change along with their objects.
 */
#include "games/spanish_cards/escoba/controller.h"

#include "engine/core/log.h"
#include "games/spanish_cards/escoba/opponent.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/slab_button.h"

namespace merivalo::spanish_cards::escoba {
namespace {

using namespace UtilidadesEscoba;

const Clip feedbackPositivoClip = "spanish_cards/take";
const Clip feedbackEscobaClip = "spanish_cards/escoba";

constexpr int kHandSize = 3;
constexpr int kFirstTableCards = 4;

constexpr float kPerDealtCard = 0.25f;
constexpr float kPerTableCard = 0.15f;
constexpr float kLookSeconds = 1;
constexpr float kThinkingSeconds = 0.5f;
constexpr float kPerSelectedCard = 0.75f;
constexpr float kErrorSeconds = 1.5f;
constexpr float kShowTakeSeconds = 1.2f;
// Between a played card and the table's cards, in dp.
constexpr float kShowGap = 6;
constexpr float kBetweenSweptCards = 0.05f;
constexpr float kSweepSeconds = 1;
constexpr float kBannerSeconds = 2.5f;
constexpr float kAroundLeftoversSeconds = 1;
constexpr float kLeftoverLifeSeconds = 2;

}  // namespace

Escoba::Escoba(const CardTable& table, Parts parts)
    : ShellGame(table, parts.goBarajaMesa,
                {.record_key = "Record_Escoba", .interstitial_on_replay = true}),
      parts_(parts) {}

void Escoba::OnCreate() {
  ShellGame::OnCreate();
  Instance = this;
  // The upper bound is exclusive, so this is seat 0 or 1.
  iJugadorInicial = Random().Range(0, 2);
  ResetScores();
  parts_.conteo.NextHand().OnClick.Add(this, &Escoba::ClickSiguientePartida);
}

void Escoba::StartMatch() {
  IniciarCartasConseguidas();
  IniciarBaraja();
  StartRoutine(Repartir());
  ActualizarTurno();
}

void Escoba::IniciarCartasConseguidas() {
  lCartasConseguidasPlayers = {};
  lEscobas = {};
  iUltimoGanadorBaza = kNobody;
}

void Escoba::IniciarBaraja() {
  parts_.goBarajaMesa.object().SetActive(true);
  ShuffleNewDeck();
}

// Before the first turn the flow is not running, so no card takes a tap.
Routine Escoba::Repartir() {
  Object& table = parts_.gridCentro.object();
  table.DestroyChildren();
  // These pointers refer to the children destroyed above, so the list has to be emptied with them.
  lCartasCentro.clear();
  co_await NextFrame();
  for (Ctrl_ManoEscoba* hand : parts_.lManos) hand->CambiarCartas({});
  co_await DealHands(false);
  for (int dealt = 0; dealt < kFirstTableCards; ++dealt) {
    co_await Seconds(kPerTableCard);
    co_await WhilePaused();
    auto& card = table.Child("Card").Add<Ctrl_CartaEscoba>();
    card.SetCarta(Draw(), true);
    card.SetShaded(false);
    // Marks it as a table card, so that a tap selects it instead of playing it.
    card.centro = true;
    parts_.gridCentro.Settle(card.object());
    lCartasCentro.push_back(&card);
  }
  flow_.Begin(iJugadorInicial);
  BeginTurn();
}

Routine Escoba::DealHands(bool audibly) {
  // Draws six cards, one to each player in turn, with no check for an empty stock between them.
  // The stock must hold a multiple of six: from forty cards the first deal takes six and four for
  // the table, and the other thirty make five more deals.
  for (int round = 0; round < kHandSize; ++round) {
    for (Ctrl_ManoEscoba* hand : parts_.lManos) {
      hand->AddCarta(Draw());
      if (audibly) PlaySound(tocarCarta);
      if (Stock().empty()) parts_.goBarajaMesa.object().SetActive(false);
      // The deal, like the rest of the match, waits while the pause menu is open.
      co_await Seconds(kPerDealtCard);
      co_await WhilePaused();
    }
  }
}

void Escoba::BeginTurn() {
  ActualizarTurno();
  if (flow_.ComputersTurn()) StartRoutine(TurnoCPU());
}

void Escoba::ActualizarTurno() {
  for (const int player : {kHuman, kComputer}) {
    parts_.lManos[player]->ActualizarTurno(player == iTurno());
  }
  ShowTurn();
}

Routine Escoba::TurnoCPU() {
  co_await Seconds(kLookSeconds);
  co_await WhilePaused();
  co_await Seconds(kThinkingSeconds);
  co_await WhilePaused();
  const Ctrl_ManoEscoba& hand = HandOf(kComputer);
  const auto play = Ctrl_IaEscoba(hand.ObtListaCartas(), CardsOf(lCartasCentro), Random()).Choose();
  // Marked one by one as a human would, because NumJugadorTiraCarta reads the take from the
  // selection. Each chosen card must lie on the table, since the search result is used at once.
  for (const Carta taken : play.lCartasCentro) {
    (*std::ranges::find(lCartasCentro, taken, &Ctrl_Carta::carta))->SetSeleccionado(true, false);
    co_await Seconds(kPerSelectedCard);
    co_await WhilePaused();
  }
  JugadorTiraCarta(*hand.ObtCartaCtrl(play.cartaMano));
}

void Escoba::HumanTaps(PlayingCard& card) {
  auto& tapped = static_cast<Ctrl_CartaEscoba&>(card);
  tapped.centro ? tapped.SetSeleccionado(!tapped.Seleccionado(), false) : JugadorTiraCarta(tapped);
}

void Escoba::JugadorTiraCarta(Ctrl_CartaEscoba& carta) {
  // Held before the routine starts, so that MayTap refuses a second card while this one is played.
  flow_.Hold();
  StartRoutine(NumJugadorTiraCarta(&carta));
}

Routine Escoba::NumJugadorTiraCarta(Ctrl_CartaEscoba* card) {
  const Cards selected = CardsOf(Selection());
  const bool takes = ObtValorSuma(card->carta) + SumOf(selected) == kTakeSum;
  // A wrong selection, such as a sum of 14, is shown as a mistake, and the card is then laid all
  // the same. With nothing selected it is laid without the error.
  if (!takes && !selected.empty()) {
    card->ShowError();
    co_await Seconds(kErrorSeconds);
    co_await WhilePaused();
  }
  card->centro = true;
  card->MostrarCarta();
  card->MoverCentro(ShowPlace(*card));
  co_await Seconds(kPlaySeconds);
  co_await WhilePaused();
  if (takes) {
    co_await Take(card);
  } else {
    Lay(*card);
  }
  // After a wrong selection the cards on the table are still marked and would count in the next
  // player's sum.
  ReiniciarCartasSeleccionadas();

  // Hands are dealt equal and played in turn, so the next player has none left only when both have
  // none. Take and Lay need the old turn, which is why it passes only here.
  if (HandOf(flow_.HandOver()).lCartas.empty()) {
    if (Stock().empty()) {
      Log("TERMINAR");
      co_await Terminar();
      co_return;
    }
    co_await DealHands(true);
  }
  flow_.Release();
  BeginTurn();
}

Routine Escoba::Take(Ctrl_CartaEscoba* card) {
  card->SetSeleccionado(true, false);
  co_await Seconds(kShowTakeSeconds);
  co_await WhilePaused();
  PlaySound(kSweepSound);
  for (Ctrl_CartaEscoba* on_table : lCartasCentro) {
    co_await Seconds(kBetweenSweptCards);
    co_await WhilePaused();
    if (on_table->Seleccionado()) on_table->SweepTowards(iTurno());
  }
  card->SweepTowards(iTurno());
  co_await Seconds(kSweepSeconds);
  co_await WhilePaused();

  // Copied before the loop below erases from lCartasCentro. The played card is not on that list,
  // so it is added separately.
  std::vector<Ctrl_CartaEscoba*> take = Selection();
  take.insert(take.begin(), card);
  parts_.lManos[iTurno()]->QuitarCarta(card->carta);
  for (Ctrl_CartaEscoba* taken : take) {
    lCartasConseguidasPlayers[iTurno()].push_back(taken->carta);
    std::erase(lCartasCentro, taken);
    taken->object().Destroy();
  }
  iUltimoGanadorBaza = iTurno();
  if (!lCartasCentro.empty()) {
    PlaySound(feedbackPositivoClip);
    co_return;
  }
  PlaySound(feedbackEscobaClip);
  ++lEscobas[iTurno()];
  parts_.goEscobaHecha.SetActive(true);
  co_await Seconds(kBannerSeconds);
  co_await WhilePaused();
  parts_.goEscobaHecha.SetActive(false);
}

void Escoba::Lay(Ctrl_CartaEscoba& card) {
  parts_.lManos[iTurno()]->QuitarCarta(card.carta);
  // The hand's own card object joins the list and lives on, whereas Take destroys it.
  lCartasCentro.push_back(&card);
  card.LandOn(parts_.gridCentro.object());
  PlaySound(tocarCarta);
}

std::vector<Ctrl_CartaEscoba*> Escoba::Selection() const {
  std::vector<Ctrl_CartaEscoba*> selection = lCartasCentro;
  std::erase_if(selection, [](const Ctrl_CartaEscoba* card) { return !card->Seleccionado(); });
  return selection;
}

// Where a played card waits to take or to be laid: in the middle of an empty table, and otherwise
// just off the table's cards on its player's side, so that it hides none of those it would take.
Vec2 Escoba::ShowPlace(const Ctrl_CartaEscoba& card) const {
  const Vec2 middle = parts_.gridCentro.object().WorldPosition();
  if (lCartasCentro.empty()) return middle;
  const float side = iTurno() == kComputer ? +1 : -1;
  float edge = middle.y;
  for (const Ctrl_CartaEscoba* on_table : lCartasCentro) {
    const Rect rect = on_table->object().WorldRect();
    edge = side > 0 ? std::max(edge, rect.max.y) : std::min(edge, rect.min.y);
  }
  // With the middle at 0, a table edge at 100 and a card 120 high give the computer 100 + 60 + 6 =
  // 166; for the human, an edge at -100 gives -166.
  return {middle.x, edge + side * (card.PlayedHeight() / 2 + kShowGap)};
}

void Escoba::ReiniciarCartasSeleccionadas() {
  for (Ctrl_CartaEscoba* card : lCartasCentro) card->SetSeleccionado(false, true);
}

Routine Escoba::Terminar() {
  co_await Seconds(kAroundLeftoversSeconds);
  co_await WhilePaused();
  // When nobody has taken a card, the table stays as it is.
  while (iUltimoGanadorBaza != kNobody && !lCartasCentro.empty()) {
    co_await Seconds(kPerTableCard);
    co_await WhilePaused();
    Ctrl_CartaEscoba* leftover = lCartasCentro.front();
    // Off the list first, since the object is destroyed two seconds later, while the next card
    // starts after 0.15.
    lCartasCentro.erase(lCartasCentro.begin());
    lCartasConseguidasPlayers[iUltimoGanadorBaza].push_back(leftover->carta);
    leftover->SweepTowards(iUltimoGanadorBaza);
    leftover->Invoke(Seconds(kLeftoverLifeSeconds), [leftover] { leftover->object().Destroy(); });
  }
  co_await Seconds(kAroundLeftoversSeconds);
  co_await WhilePaused();

  HandScore score = ObtPuntosJugadoresSinEscobas(TakenBy(kHuman), TakenBy(kComputer));
  // The count above leaves out the escobas, so they are filled in before the total is read.
  score.escobas = lEscobas;
  for (const int player : {kHuman, kComputer}) lPuntos[player]->AddPuntos(score.Total()[player]);
  parts_.conteo.Show(score);
  // One hand is a whole match to the shell, so no further one may be dealt behind its pop-up.
  parts_.conteo.NextHand().object().SetActive(false);
  EndMatch();
}

void Escoba::ClickSiguientePartida() {
  parts_.conteo.object().SetActive(false);
  if (std::max(Score(kHuman), Score(kComputer)) >= puntosWin) {
    return (Score(kHuman) > Score(kComputer) ? parts_.victory : parts_.defeat).SetActive(true);
  }
  iJugadorInicial = Other(iJugadorInicial);
  // The flow has ended: this names the starter while the next deal runs, and begins no turn.
  flow_.GiveTurnTo(iJugadorInicial);
  // Clears the taken cards and the escobas but not the points, which add up from hand to hand.
  StartMatch();
}

}  // namespace merivalo::spanish_cards::escoba
