/*
 * Drives a hand by the game's current phase: it draws and discards on its turn, lays off cards,
 * and moves on from the scores. Both the draw and the discard rest on one cost, whose sign flips
 * with Trying, so the same code plays to win or to lose. Each call makes at most one such step and
 * reads the state afresh the next time.
 */
#include "driver/bot.h"
#include "games/spanish_cards/chinchon/controller.h"
#include "games/spanish_cards/common/panels.h"

namespace merivalo::spanish_cards::chinchon {
namespace {

// Plays a hand well, peeking at the stock, while it leads, and throws it while it trails. That
// brings up both results, and keeps the totals from passing the limit together, after which a
// match has no end in sight.
class ChinchonBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    switch (Game().CurrentPhase()) {
      case Chinchon::Phase::Turns:
        if (Game().iTurno() == kHuman) Game().HasDrawn() ? Discard() : Draw();
        break;
      case Chinchon::Phase::LayingOff:
        LayOff();
        break;
      case Chinchon::Phase::Scoring:
        if (session.CanTap("NextHand")) Look("hand-result");
        session.Tap("NextHand");
        break;
      default:
        break;
    }
  }

  std::optional<Outcome> Result() override {
    if (!Game().Terminado()) return std::nullopt;
    const auto& panel = *Scenes::FindComponent<Ctrl_Resultado>();
    if (panel.goDraw->ActiveSelf()) return Outcome::Draw;
    return panel.goWin->ActiveSelf() ? Outcome::Win : Outcome::Loss;
  }

  bool MidMatch() override {
    return Moves() >= 6 && Game().iTurno() == kHuman && Game().HasDrawn();
  }

 private:
  static const Chinchon& Game() { return *Chinchon::Instance; }

  bool Trying() const {
    // The lower total leads: at 20 against 35 the bot tries, at 35 against 20 it does not. Equal
    // totals, as at the start, fall back on the choice made once for this bot.
    const Points totals = Game().Totals();
    return totals[kHuman] == totals[kComputer] ? tries_at_first_
                                               : totals[kHuman] < totals[kComputer];
  }

  // The lower, the more it likes what is left.
  int Cost(const Cards& hand, Carta discard) const {
    const int points = PuntosCerrarConCarta(hand, discard);
    // If one discard leaves 5 points and another 30, trying picks the 5; otherwise the costs are
    // -5 and -30, and the minimum picks the 30.
    return Trying() ? points : -points;
  }

  Carta BestDiscard(const Cards& hand) const {
    return std::ranges::min(hand, {}, [&](Carta carta) { return Cost(hand, carta); });
  }

  int CostOfDrawing(Carta carta) const {
    Cards hand = Game().HandOf(kHuman);
    hand.push_back(carta);
    return Cost(hand, BestDiscard(hand));
  }

  void Draw() {
    const Baraja& deck = Game().View().barajaCentro.Deck();
    // With an empty stock there is no front card to compare, so the stock is tapped. The stock
    // also wins a tie.
    const bool take_discard =
        !deck.lCartasRestantes.empty() &&
        CostOfDrawing(deck.lCartasDescarte.back()) < CostOfDrawing(deck.lCartasRestantes.front());
    session.Tap(take_discard ? "Discards" : "Stock");
  }

  void Discard() {
    // The tap switches closing on or off to match what the bot wants, and the card follows in a
    // later call. If the tap fails, it discards at once.
    if (Trying() != Game().CloseArmed() && session.Tap("CloseHand")) return;
    if (Game().CloseArmed()) Look("closing");
    TapCard(BestDiscard(Game().HandOf(kHuman)));
  }

  void LayOff() {
    if (session.CanTap("Skip")) Look("melds");
    // One card is laid off per call, and Skip is tapped only when no card left in the hand fits a
    // meld.
    for (const Carta carta : Game().HandOf(kHuman)) {
      if (Game().View().melds.MeldFor(carta)) return TapCard(carta);
    }
    session.Tap("Skip");
  }

  void TapCard(Carta carta) {
    session.Tap(Game().View().lManos[kHuman]->ObtCartaCtrl(carta)->object());
  }

  const bool tries_at_first_ = rng.Chance(0.6f);
};

const BotFor<ChinchonBot> kRegistered("Chinchon");

}  // namespace
}  // namespace merivalo::spanish_cards::chinchon
