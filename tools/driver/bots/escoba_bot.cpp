/*
 * Plays escoba by working out a take afresh on each move and making only one tap towards it. The
 * search pairs each hand card with table cards that complete the sum. No plan is stored, because
 * the cards selected on the table show how far the take has got.
 */
#include "driver/bot.h"
#include "games/spanish_cards/escoba/controller.h"

namespace merivalo::spanish_cards::escoba {
namespace {

// Makes the first take that it finds, or else lays a card. It taps one card a move.
class EscobaBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    const Escoba& game = *Escoba::Instance;
    if (game.TableCards().empty() && Scenes::Find("EscobaBanner")) Look("escoba");
    const auto& hand = game.HandOf(kHuman).lCartas;
    if (hand.empty() || !game.TakesTap(*hand.front())) return;

    const Ctrl_CartaEscoba* played = hand.front();
    Cards take;
    for (const Ctrl_CartaEscoba* card : hand) {
      take = CardsThatMake(kTakeSum - UtilidadesEscoba::ObtValorSuma(card->carta),
                           CardsOf(game.TableCards()));
      if (take.empty()) continue;
      played = card;
      break;
    }
    // Taps the first card whose selection differs from the take. Without a take the set is empty,
    // so leftover selections go before a card is laid.
    for (const Ctrl_CartaEscoba* card : game.TableCards()) {
      if (card->Seleccionado() == Holds(take, card->carta)) continue;
      session.Tap(card->object());
      return;
    }
    session.Tap(played->object());
  }

  bool MidMatch() override {
    return Moves() >= 4 && Escoba::Instance->iTurno() == kHuman &&
           std::ranges::any_of(Escoba::Instance->TableCards(), &Ctrl_CartaEscoba::Seleccionado);
  }

 private:
  // Empty when no choice of them does.
  static Cards CardsThatMake(int sum, const Cards& cards) {
    std::array<Cards, kTakeSum> by_sum;
    for (const Carta carta : cards) {
      const int value = UtilidadesEscoba::ObtValorSuma(carta);
      // Going down uses each card once: for sum 8 with values 5 and 3, by_sum[5] lets 3 complete
      // 8, but going up 3 would also reach 6 with itself.
      for (int reached = sum; reached >= value; --reached) {
        const Cards& rest = by_sum[reached - value];
        if (!by_sum[reached].empty() || (reached > value && rest.empty())) continue;
        by_sum[reached] = rest;
        by_sum[reached].push_back(carta);
      }
    }
    return by_sum[sum];
  }
};

const BotFor<EscobaBot> kRegistered("Escoba");

}  // namespace
}  // namespace merivalo::spanish_cards::escoba
