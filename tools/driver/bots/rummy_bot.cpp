#include "driver/bot.h"
#include "games/rummy/card_view.h"
#include "games/rummy/controller.h"
#include "games/rummy/hand_view.h"
#include "games/rummy/piles_view.h"
#include "games/rummy/table_view.h"

namespace merivalo::rummy {
namespace {

// Keeps what melds and throws the dearest loose card, by a tap or a drag, and closes as soon as it
// may; now and then it sorts the row first. The computer closes often enough that both results
// come up.
class RummyBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    const GameManager* game = Game();
    if (!game) return;
    if (game->MayPick()) return Pick(*game);
    if (game->MayDrop()) Drop(*game);
  }

  bool MidMatch() override { return Moves() >= 6 && Game() && Game()->MayDrop(); }

 private:
  static const GameManager* Game() { return GameManager::Instance.Get(); }

  static int MarkedWith(HandRow row, std::optional<CardData> extra) {
    if (extra) row.Add(*extra);
    row.TakeBestOrder();
    return row.Marked();
  }

  void Pick(const GameManager& game) {
    const HandRow row = game.View().player.Row();
    const Row& discards = game.Table().Discards();
    const bool take =
        !discards.empty() && MarkedWith(row, discards.back()) > MarkedWith(row, std::nullopt);
    session.Tap(take ? game.View().discards.object() : game.View().stock.object());
  }

  void Drop(const GameManager& game) {
    const PlayerHand& hand = game.View().player;
    if (!sorted_ && rng.Chance(0.15f) && session.CanTap("Reorder")) {
      sorted_ = true;
      session.Tap("Reorder");
      return;
    }
    const std::vector<Card*> cards = hand.CardsInHand();
    const HandRow row = hand.Row();
    // The place whose card leaves the fewest and cheapest loose cards behind.
    int best = 0;
    int best_cost = 1 << 20;
    for (int place = 0; place < row.Size(); ++place) {
      HandRow rest = row;
      rest.Remove(place);
      rest.Evaluate();
      const int cost = rest.Loose() * 100 + rest.Points();
      if (cost < best_cost) {
        best_cost = cost;
        best = place;
      }
    }
    Card& card = *cards[best];
    const CloseGameArea& close = game.View().close_area;
    if (hand.CanClosePlayer() && close.Shown() && close.object().scale.x > 0.99f) {
      Look("closing");
      return DragTo(card, close.object());
    }
    if (rng.Chance(0.3f)) return DragTo(card, game.View().discards.object());
    session.Tap(card.object());
  }

  void DragTo(const Card& card, const Object& target) {
    const auto from = session.PointOn(card.object());
    if (!from) return;
    session.Drag(*from, target.WorldPosition(), 0.3f);
    session.Wait(0.1f);
  }

  bool sorted_ = false;
};

const BotFor<RummyBot> kRegistered("Rummy");

}  // namespace
}  // namespace merivalo::rummy
