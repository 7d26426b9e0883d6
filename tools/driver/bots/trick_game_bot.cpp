/*
 * Turns the state of the running trick game into one gesture per call of Move. The cards that
 * would answer a tap are gathered first, and from them the one with the highest Gain is tapped,
 * unless a swap uses up the call. One class serves both registered games, since the rules it asks
 * for are shared.
 */
#include "driver/bot.h"
#include "games/spanish_cards/common/trick_game.h"
#include "games/spanish_cards/common/trick_rules.h"

namespace merivalo::spanish_cards {
namespace {

using namespace UtilidadesBrisca;

// Plays Brisca and Tute: it swaps when it may, takes what is worth taking and else plays its worst.
class TrickGameBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    const TrickGame& game = Game();
    Cards playable;
    for (const PlayingCard* card : game.HandOf(kHuman).lCartas) {
      if (game.TakesTap(*card)) playable.push_back(card->carta);
    }
    if (playable.empty()) return;
    if (game.Stock().empty()) Look("last-tricks");
    if (session.CanTap("Swap")) {
      Look("swap");
      session.Tap("Swap");
      // The swap is this call's whole move, as playable was gathered before it and may no longer
      // match the hand.
      return;
    }
    const TrickTurn turn = game.TurnOf(kHuman);
    const Carta choice = std::ranges::max(playable, {}, [&](Carta c) { return Gain(turn, c); });
    session.Tap(game.HandOf(kHuman).ObtCartaCtrl(choice)->object());
  }

  bool MidMatch() override {
    return Moves() >= 3 && Game().iTurno() == kHuman && Game().Trick().size() == 1;
  }

 private:
  static const TrickGame& Game() { return *Scenes::Root().Get<TrickGame>(); }

  static int Gain(const TrickTurn& turn, Carta carta) {
    const int cost = ObtValorCartaParaPerder(carta.palo == turn.trump, carta);
    // With nothing led, or when the led card (index 0) still wins, the cheapest card scores
    // highest: cost 3 gives -3 and beats cost 12 at -12.
    if (!turn.led || IBazaGanadora({*turn.led, carta}, turn.trump) == 0) return -cost;
    // A led card worth 10 gives 200 plus or minus the cost, so a win in plain suit spends the
    // dearest card and a win by trump the cheapest. If the led card is worth 0, a trump scores
    // just -cost and competes with the discards.
    return 20 * ObtValorCarta(*turn.led) + (carta.palo == turn.trump ? -cost : cost);
  }
};

const BotFor<TrickGameBot> kBrisca("Brisca");
const BotFor<TrickGameBot> kTute("Tute");

}  // namespace
}  // namespace merivalo::spanish_cards
