/*
 * Runs a two-player trick game from the deal to the last trick. BeginTurn opens the gate for taps
 * and starts the computer's routine when it is its turn; a played card closes the gate until it
 * has landed. The second card leads on to the scoring, the refill of the hands and the next turn
 * or the end. The last card of the stock shows the trump, and the winner of the last trick may
 * exchange it before leading.
 */
#include "games/spanish_cards/common/trick_game.h"

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "games/common/cards/card_art.h"
#include "games/spanish_cards/common/trick_rules.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/slab_button.h"

namespace merivalo::spanish_cards {
namespace {

using namespace UtilidadesBrisca;

const Clip kSwapSound = "spanish_cards/swap";

// The computer thinks for two of these.
constexpr float kThinkingSeconds = 1;
constexpr float kAroundSwapSeconds = 0.5f;
constexpr float kShowTrickSeconds = 1;
constexpr float kBetweenSweptCards = 0.05f;
constexpr float kSweepSeconds = 0.35f;
constexpr Vec2 kAnswerOffset{0.5f * kTableUnit, 0};

}  // namespace

TrickGame::TrickGame(const TrickTable& table, Hands hands, Rules rules)
    : ShellGame(table, *table.stock, rules.hand_off), table_(table), lManos(hands), rules_(rules) {}

void TrickGame::OnCreate() {
  ShellGame::OnCreate();
  table_.swap->OnClick.Add(this, [this] {
    // The gate also refuses a press while cards are moving or it is the computer's turn.
    if (flow_.MayAct()) CambiarCartaCentro(kHuman);
  });
}

void TrickGame::LateUpdate() {
  // MomentToSwap has to be asked first: it rules out an empty stock, on which SwapCardOf would
  // read a last card that does not exist.
  table_.swap->object().SetActive(MomentToSwap(kHuman) && SwapCardOf(kHuman));
}

void TrickGame::DrawLeader() {
  // Picks one of the two players. The hold then keeps taps out until BeginTurn releases it after
  // the deal.
  flow_.Begin(Random().Range(0, 2));
  flow_.Hold();
}

void TrickGame::StartMatch() {
  ResetScores();
  StartRoutine(Repartir());
}

Routine TrickGame::Repartir() {
  co_await Seconds(rules_.before_deal);
  // Waits in these routines are followed by this check, so that a pause opened meanwhile holds the
  // match before its next step.
  co_await WhilePaused();
  ShuffleNewDeck();
  // The deal, like the rest of the match, waits while the pause menu is open.
  for (int round = 0; round < rules_.hand_size; ++round) {
    // Cards go out one at a time in the order of lManos, whoever leads. A hand size of 3 takes six
    // cards and leaves 34.
    for (Hand<PlayingCard>* hand : lManos) {
      hand->AddCarta(Draw());
      PlaySound(tocarCarta);
      co_await Seconds(rules_.per_dealt_card);
      co_await WhilePaused();
    }
  }
  // The bottom card is only looked at. It stays in the stock and is drawn last.
  const Carta cartaPinta = Stock().back();
  paloPinta = cartaPinta.palo;
  table_.imgPaloPinta->sprite = cartaPinta.ObtSpriteCarta();
  table_.imgPaloPinta->object().SetActive(true);
  table_.trump_sign->sprite = SpanishSuitSign(static_cast<int>(paloPinta));
  BeginTurn();
}

void TrickGame::BeginTurn() {
  flow_.Release();
  ActualizarTurno();
  if (flow_.ComputersTurn()) StartRoutine(TurnoCPU());
}

void TrickGame::ActualizarTurno() {
  for (const int player : {kHuman, kComputer}) lManos[player]->ActualizarTurno(player == iTurno());
  ShowTurn();
}

Routine TrickGame::TurnoCPU() {
  for (int thought = 0; thought < 2; ++thought) {
    co_await Seconds(kThinkingSeconds);
    co_await WhilePaused();
  }
  // Decided once for the whole turn, so that the swap and the choice of card follow the same mood.
  const bool at_random = Opponent().PlaysAtRandom(Random());
  // The computer swaps only when it leads, and on a random turn only if the rules allow it. The
  // check that writes to the log comes last.
  if (lCartasCentro.empty() && (!at_random || rules_.swaps_before_random_lead) &&
      PuedeCambiarCartaCentroJugador(kComputer)) {
    co_await Seconds(kAroundSwapSeconds);
    co_await WhilePaused();
    CambiarCartaCentro(kComputer);
    co_await Seconds(kAroundSwapSeconds);
    co_await WhilePaused();
  }
  // The hand is read after the swap, so the card just gained can be chosen.
  const TrickTurn turn = TurnOf(kComputer);
  const Carta choice =
      at_random ? Opponent().ChooseAtRandom(turn, Random()) : Opponent().Choose(turn);
  // The choice has to be a card of this hand, since the lookup gives null for others and the
  // result is dereferenced.
  JugadorTiraCarta(*lManos[kComputer]->ObtCartaCtrl(choice));
}

bool TrickGame::MayTap(const PlayingCard& card) const {
  return !card.centro && lCartasCentro.size() < 2;
}

void TrickGame::JugadorTiraCarta(PlayingCard& ctrlCarta) {
  PlaySound(tocarCarta);
  // The mark and the hold are set before the flight begins, so a second tap cannot play this card
  // again or another one beside it.
  ctrlCarta.centro = true;
  flow_.Hold();
  StartRoutine(NumJugadorTiraCarta(&ctrlCarta));
}

Routine TrickGame::NumJugadorTiraCarta(PlayingCard* card) {
  Object& area = *table_.hBazaAct;
  // The card is not yet in lCartasCentro, so an empty list means a lead, which goes to the middle.
  // The answer lands 0.5 * 72 = 36 dp to its right.
  card->MoverCentro(area.WorldPosition() + (lCartasCentro.empty() ? Vec2{} : kAnswerOffset));
  co_await Seconds(kPlaySeconds);
  co_await WhilePaused();
  card->LandOn(area);
  lCartasCentro.push_back(card);
  // This must happen before the turn passes on, because iTurno finds the hand. The view survives
  // and now belongs to the table area.
  lManos[iTurno()]->QuitarCarta(card->carta);
  if (lCartasCentro.size() == 2) {
    co_await EsperarComprobarGanadorBaza();
  } else {
    flow_.HandOver();
    BeginTurn();
  }
}

Routine TrickGame::EsperarComprobarGanadorBaza() {
  co_await Seconds(kShowTrickSeconds);
  co_await WhilePaused();
  // Index 0 is the lead and index 1 the answer. If the human led, the turn is the computer's by
  // now, so a result of 1 gives it the trick and any other result gives it to the human.
  const Cards trick = Trick();
  // The turn is still with the player who answered.
  const int winner = IBazaGanadora(trick, paloPinta) == 1 ? iTurno() : Other(iTurno());
  ganadorUltimaBaza = winner;
  PlaySound(kSweepSound);
  for (PlayingCard* card : lCartasCentro) {
    co_await Seconds(kBetweenSweptCards);
    co_await WhilePaused();
    card->SweepTowards(winner);
  }
  co_await Seconds(kSweepSeconds);
  co_await WhilePaused();
  lPuntos[winner]->AddPuntos(ObtValorCarta(trick[0]) + ObtValorCarta(trick[1]));
  co_await Seconds(rules_.after_scoring);
  co_await WhilePaused();

  TrickTaken(trick, winner);
  // The pointers in lCartasCentro are cleared together with the views they refer to, before the
  // next turn can read the list.
  table_.hBazaAct->DestroyChildren();
  lCartasCentro.clear();
  // The turn moves before the draw, since DrawAfterTrick serves the current player first.
  flow_.GiveTurnTo(winner);
  DrawAfterTrick();
  // One hand is enough to test: both are dealt, played and refilled in equal numbers.
  lManos[kHuman]->lCartas.empty() ? EndMatch() : BeginTurn();
}

void TrickGame::DrawAfterTrick() {
  if (Stock().empty()) return;
  // The stock starts at 40, and deals and refills take cards in pairs, so it cannot run out
  // between these two draws. The last pair gives the bottom card to the loser of the trick.
  for (const int player : {iTurno(), Other(iTurno())}) lManos[player]->AddCarta(Draw());
  table_.goBaraja->SetActive(!Stock().empty());
  // Once the stock is gone, the suit sign takes over from the pile in showing the trump.
  table_.trump_sign->object().Parent()->SetActive(Stock().empty());
}

bool TrickGame::MomentToSwap(int player) const {
  return !flow_.Held() && player == ganadorUltimaBaza && lCartasCentro.empty() && !Stock().empty();
}

PlayingCard* TrickGame::SwapCardOf(int player) const {
  // The stock must not be empty. Null means that the player does not hold the card the exchange
  // asks for.
  return lManos[player]->ObtCartaCtrl(SwapCardFor(Stock().back()));
}

bool TrickGame::PuedeCambiarCartaCentroJugador(int iJugador) const {
  if (MomentToSwap(iJugador)) return SwapCardOf(iJugador) != nullptr;
  Log("No se puede cambiar iJugador != ganadorUltimaBaza || lCartasCentro.Count>0");
  return false;
}

void TrickGame::CambiarCartaCentro(int iJugador) {
  Log("CLick CambiarCartaCentro");
  if (!PuedeCambiarCartaCentroJugador(iJugador)) return SwapRefused();
  Log("<<puedo cambiar");
  // The view is found before the exchange, which changes the bottom card that the search depends
  // on.
  PlayingCard& view = *SwapCardOf(iJugador);
  // A copy is needed, because CambiarCarta gives the view another card while this one is still to
  // be shown on the table.
  const Carta low_trump = view.carta;
  Log("carta encontrada {}", low_trump.ObtNombreCarta());
  // The exchange puts the low trump at the bottom of the stock and passes the card that lay there
  // to the view. The view keeps its place in the hand and the side it shows, and paloPinta is left
  // as it is.
  lManos[iJugador]->CambiarCarta(view, std::exchange(baraja.lCartasRestantes.back(), low_trump));
  table_.imgPaloPinta->sprite = low_trump.ObtSpriteCarta();

  PlaySound(kSwapSound);
  for (Object* changed : {&view.Content(), &table_.imgPaloPinta->object()}) {
    tween::PunchScale(*changed, 0.18f, 0.4f);
  }
  TrumpSwapped();
}

Cards TrickGame::Trick() const { return CardsOf(lCartasCentro); }

TrickTurn TrickGame::TurnOf(int player) const {
  TrickTurn turn{lManos[player]->ObtListaCartas(), paloPinta};
  // `led` is set only for a player who answers; one who leads gets a turn without it.
  if (!lCartasCentro.empty()) turn.led = lCartasCentro.front()->carta;
  return turn;
}

}  // namespace merivalo::spanish_cards
