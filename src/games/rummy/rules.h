#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "games/common/turn_rules.h"

// Rummy with one deck of 52 against the computer. A hand is a row, and melds count only among
// neighbours in it: three or more of a rank (a set), or three or more of a suit in ascending
// order, the ace low (a run). Fewer than three loose cards may close, and the closer wins.
namespace merivalo::rummy {

// A row sorted by suit follows this order.
enum class CardSuit { diamons, clubs, hearts, spades };
enum class CardNumber {
  ace,
  two,
  three,
  four,
  five,
  six,
  seven,
  eight,
  nine,
  ten,
  jack,
  queen,
  king
};

inline constexpr int kSuitCount = 4;
inline constexpr int kNumberCount = 13;
inline constexpr int kDeckSize = kSuitCount * kNumberCount;
// Dealt to each side. A side holds one more between its pick and its drop.
inline constexpr int kCardsInHand = 7;
// A hand with fewer loose cards than this may close.
inline constexpr int kMostLooseToClose = 2;
inline constexpr int kShortestMeld = 3;

struct CardData {
  CardSuit Suit = CardSuit::diamons;
  CardNumber Number = CardNumber::ace;

  constexpr bool operator==(const CardData&) const = default;
};

using Row = std::vector<CardData>;

// Suit by suit, ace to king: the order in which the stock is built before its shuffle.
Row AllCards();
// "Card_queen_diamons".
std::string NameOf(CardData card);
// What a loose card counts against its holder: one below its face, at least 1 and at most 11.
int PointsOf(CardData card);

enum class MatchType { number, suit };

// A meld: `count` neighbours of a row from `first`.
struct HandMatch {
  int first = 0;
  int count = 0;
  MatchType matchType = MatchType::number;
};

// Places in a row, in a new order: the first is the place of the card that comes first.
using Order = std::vector<int>;
// Both are stable: by rank and then suit, and by suit and then rank.
Order OrderByNumber(const Row& row);
Order OrderBySuit(const Row& row);
Row Arranged(const Row& row, const Order& order);

// A row of cards, and the melds that were found in it last. Those are only found anew when asked,
// so after a change they may be stale, as a player sees them until the row is looked at again.
class HandRow {
 public:
  const Row& Cards() const { return cards_; }
  int Size() const { return static_cast<int>(cards_.size()); }
  const std::vector<HandMatch>& Matches() const { return matches_; }
  bool InMatch(int place) const { return in_match_[place]; }

  // At the right end, outside the melds.
  void Add(CardData card);
  CardData Remove(int place);
  // `order` holds every place once.
  void Rearrange(const Order& order);
  // A row that is given whole, with the marks that it shows.
  void Set(Row cards, std::vector<bool> in_match);

  // Greedy from the left: at each card outside a meld, a set of its rank that follows it, else a
  // run of its suit. A row shorter than a hand less one is left as it was; false then.
  bool Evaluate();

  int Marked() const;
  int Loose() const { return Size() - Marked(); }
  bool CanClose() const { return Loose() <= kMostLooseToClose; }
  // Of the loose cards.
  int Points() const;
  bool HoldsSet() const;

  // The order among its own, by number and by suit that melds the most cards, without changing
  // anything. Its own order is measured by the present marks and wins every tie; the number order
  // wins a tie with the suit order.
  Order BestOrder() const;
  // Takes that order and finds its melds.
  void TakeBestOrder();

  // The card that a side that closes gives away: the first loose one; with none, the first whose
  // meld can spare it. None when no meld can.
  std::optional<int> ClosingCard() const;
  // The computer's discard: the first loose card, else the first card.
  int FirstLoose() const;

 private:
  Row cards_;
  std::vector<bool> in_match_;
  std::vector<HandMatch> matches_;
};

// The melds of a row, as HandRow::Evaluate finds them.
std::vector<HandMatch> FindMatches(const Row& row);

// The face-down stock and the face-up discards beside it.
class Piles {
 public:
  // Top first.
  const Row& Stock() const { return stock_; }
  // Top last.
  const Row& Discards() const { return discards_; }

  void Build(Rng& rng);
  // The top of the stock. An empty stock is first made anew from the discards under the top one,
  // shuffled; none when there are no such discards.
  std::optional<CardData> Draw(Rng& rng);
  // How many discards the last draw took back into the stock.
  int Refilled() const { return refilled_; }
  std::optional<CardData> TakeDiscard();
  void Discard(CardData card) { discards_.push_back(card); }

 private:
  Row stock_;
  Row discards_;
  int refilled_ = 0;
};

inline constexpr int kPlayer = 0;
inline constexpr int kComputer = 1;

// A match from outside. The player (seat 0) picks from the stock (move 0) or the discards (move 1),
// then discards a card (move i for place i) or closes with one (move Size + i) while the hand may
// close. The computer has one move, its whole turn.
class Match : public TurnRules {
 public:
  enum class Phase { Pick, Drop };

  void NewMatch(std::uint64_t seed) override;
  int LegalMoveCount() const override;
  void Apply(int move) override;
  bool Over() const override { return closer_ >= 0; }
  int Winner() const override { return closer_; }
  std::string Broken() const override;
  std::string Position() const override;

  const HandRow& HandOf(int seat) const { return hands_[seat]; }
  const Piles& Table() const { return piles_; }
  int ToMove() const { return to_move_; }
  Phase CurrentPhase() const { return phase_; }

 private:
  void Pick(bool from_discards);
  void Drop(int place, bool close);
  void ComputersTurn();
  void Close(int seat, std::optional<int> closing_card);

  Rng rng_{0};
  Piles piles_;
  HandRow hands_[2];
  int to_move_ = kPlayer;
  Phase phase_ = Phase::Pick;
  int closer_ = -1;
};

}  // namespace merivalo::rummy
