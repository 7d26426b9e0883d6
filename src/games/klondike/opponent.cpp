/*
 * Plays klondike by a fixed order of preferences and counts how many deals that wins. WonDeals
 * deals, asks Next for a play, carries it out on the table and reports it through Made. Next only
 * reads the table; its one memory is the number of stock taps since the last move, which tells it
 * when to give up.
 */
#include "games/klondike/opponent.h"

#include <optional>

namespace merivalo::klondike {
namespace {

// No deal of a player who never goes back needs more.
constexpr int kStepLimit = 5000;

Play MoveOf(int card, int pile) { return {Play::Kind::Move, card, pile}; }

// The lowest face-up card of a column, and whether face-down cards lie under it.
struct Run {
  int card = -1;
  bool covers = false;
};

Run RunOf(const CardLogic& table, int column) {
  const Deck& deck = table.AllDeckArray[column];
  for (int i = 0; i < deck.GetCardNums(); ++i) {
    // With three cards face down and two face up, this stops at i = 3 and gives the fourth card
    // with covers true. A column without a face-up card gives card -1.
    if (table.CardsArray[deck.CardsArray[i]].FaceUp()) return {deck.CardsArray[i], i > 0};
  }
  return {};
}

std::optional<Play> ToFoundation(const CardLogic& table) {
  // Runs through the waste as well, whose top card may go up like that of a column.
  for (int from = kFirstColumn; from <= kWastePile; ++from) {
    const int top = table.AllDeckArray[from].GetTopCard();
    if (top < 0) continue;
    for (int pile = 0; pile < kFoundations; ++pile) {
      if (table.AcceptCard(pile, top)) return MoveOf(top, pile);
    }
  }
  return std::nullopt;
}

std::optional<Play> ToColumn(const CardLogic& table, int card, int from) {
  for (int pile = kFirstColumn; pile < kWastePile; ++pile) {
    if (pile != from && table.AcceptCard(pile, card)) return MoveOf(card, pile);
  }
  return std::nullopt;
}

// A move that turns a face-down card up.
std::optional<Play> Uncovering(const CardLogic& table) {
  for (int column = kFirstColumn; column < kWastePile; ++column) {
    const Run run = RunOf(table, column);
    if (run.card < 0 || !run.covers) continue;
    if (auto play = ToColumn(table, run.card, column)) return play;
  }
  return std::nullopt;
}

bool KingWaits(const CardLogic& table) {
  const int waste_top = table.WasteDeck().GetTopCard();
  if (waste_top >= 0 && table.CardsArray[waste_top].Number == 13) return true;
  for (int column = kFirstColumn; column < kWastePile; ++column) {
    const Run run = RunOf(table, column);
    // A king that covers nothing already stands at the bottom of its column and gains nothing by
    // moving. covers is true only when a card was found, so the index is never -1.
    if (run.covers && table.CardsArray[run.card].Number == 13) return true;
  }
  return false;
}

// Empties a column for a king that waits for one.
std::optional<Play> Clearing(const CardLogic& table) {
  if (!KingWaits(table)) return std::nullopt;
  for (int column = kFirstColumn; column < kWastePile; ++column) {
    const Run run = RunOf(table, column);
    // Runs over face-down cards were tried by Uncovering, and moving a bare king would only trade
    // one empty column for another.
    if (run.card < 0 || run.covers || table.CardsArray[run.card].Number == 13) continue;
    if (auto play = ToColumn(table, run.card, column)) return play;
  }
  return std::nullopt;
}

// The taps that bring every card of the stock and the waste round once.
int TapsForOneRound(const CardLogic& table) {
  const int cards = table.PackDeck().GetCardNums() + table.WasteDeck().GetCardNums();
  // The sum rounds up for a last, smaller draw, and one more tap turns the waste over: 24 cards
  // take 25 taps one at a time, or 26 / 3 + 1 = 9 by threes.
  return table.CurrentRule == DeckRule::ONE_RULE ? cards + 1 : (cards + 2) / 3 + 1;
}

}  // namespace

Play Player::Next(const CardLogic& table) {
  if (auto play = ToFoundation(table)) return *play;
  if (auto play = Uncovering(table)) return *play;
  const int waste_top = table.WasteDeck().GetTopCard();
  if (waste_top >= 0) {
    if (auto play = ToColumn(table, waste_top, kWastePile)) return *play;
  }
  if (auto play = Clearing(table)) return *play;
  const bool stock_left = table.PackDeck().GetCardNums() + table.WasteDeck().GetCardNums() > 0;
  // The comparison includes the limit, so with a limit of 9 ten taps pass without a move before
  // the player asks for a new deal.
  if (stock_left && taps_without_move_ <= TapsForOneRound(table)) return {Play::Kind::TapStock};
  return {Play::Kind::NewDeal};
}

void Player::Made(const Play& play) {
  if (play.kind == Play::Kind::TapStock) {
    // The caller has to report each play: without this count a stuck player would tap until the
    // step limit.
    ++taps_without_move_;
  } else {
    taps_without_move_ = 0;
  }
}

int WonDeals(DeckRule rule, int deals, Rng& rng) {
  int won = 0;
  CardLogic table;
  table.CurrentRule = rule;
  for (int deal = 0; deal < deals; ++deal) {
    table.Shuffle(false, rng);
    // A new player for each deal starts with no taps counted, while the table and the rng carry
    // on.
    Player player;
    for (int step = 0; step < kStepLimit && !table.CheckWinGame(); ++step) {
      const Play play = player.Next(table);
      if (play.kind == Play::Kind::NewDeal) break;
      if (play.kind == Play::Kind::TapStock) {
        table.OnClickPack();
      } else {
        table.MoveCard(play.card, play.pile);
      }
      player.Made(play);
    }
    // The loop also ends on giving up or at the step limit, so the win is tested again.
    if (table.CheckWinGame()) ++won;
  }
  return won;
}

}  // namespace merivalo::klondike
