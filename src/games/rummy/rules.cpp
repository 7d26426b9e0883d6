/*
 * Holds the rules, apart from anything drawn. FindMatches reads melds from neighbours in a row,
 * HandRow keeps cards with their marks and the melds last found, and Piles owns the stock and the
 * discards. Match plays a whole game on top of these through numbered moves, taking its chance
 * from one generator. Marks and melds are not renewed when a row changes, so Evaluate has to
 * follow a change before they are relied on.
 */
#include "games/rummy/rules.h"

#include <fmt/core.h>
#include <algorithm>
#include <array>
#include <numeric>

#include "games/common/cards/deck.h"

namespace merivalo::rummy {
namespace {

constexpr std::array<const char*, kSuitCount> kSuitNames{"diamons", "clubs", "hearts", "spades"};
constexpr std::array<const char*, kNumberCount> kNumberNames{
    "ace",   "two",  "three", "four", "five",  "six", "seven",
    "eight", "nine", "ten",   "jack", "queen", "king"};

constexpr int kHighestPoints = 11;

int Rank(CardData card) { return static_cast<int>(card.Number); }
int SuitOf(CardData card) { return static_cast<int>(card.Suit); }

// Gives, for each new place, the old place of the card that goes there.
Order StableOrder(const Row& row, auto key) {
  Order order(row.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [&](int place) { return key(row[place]); });
  return order;
}

// How many neighbours from `first` on continue what it starts: its rank, or its suit with the
// rank d above it at distance d.
int Stretch(const Row& row, int first, MatchType type) {
  const CardData start = row[first];
  int count = 1;
  while (first + count < static_cast<int>(row.size())) {
    const CardData next = row[first + count];
    const bool continues = type == MatchType::number
                               ? next.Number == start.Number
                               : next.Suit == start.Suit && Rank(next) == Rank(start) + count;
    if (!continues) break;
    ++count;
  }
  return count;
}

}  // namespace

Row AllCards() {
  Row cards;
  for (const merivalo::Card card : FrenchCards()) {
    // Deck ranks start at 1, CardNumber at 0.
    cards.push_back({static_cast<CardSuit>(card.suit), static_cast<CardNumber>(card.rank - 1)});
  }
  return cards;
}

std::string NameOf(CardData card) {
  return fmt::format("Card_{}_{}", kNumberNames[Rank(card)], kSuitNames[SuitOf(card)]);
}

int PointsOf(CardData card) { return std::clamp(Rank(card), 1, kHighestPoints); }

// The rank weighs more than the suit: the seven of clubs has key 6 * 4 + 1 = 25, the seven of
// hearts 26 and the eight of diamonds 28.
Order OrderByNumber(const Row& row) {
  return StableOrder(row, [](CardData card) { return Rank(card) * kSuitCount + SuitOf(card); });
}

// The suit weighs more than the rank: the king of diamonds has key 12, and the ace of clubs
// follows with 13.
Order OrderBySuit(const Row& row) {
  return StableOrder(row, [](CardData card) { return SuitOf(card) * kNumberCount + Rank(card); });
}

Row Arranged(const Row& row, const Order& order) {
  Row arranged;
  for (const int place : order) arranged.push_back(row[place]);
  return arranged;
}

// Goes from left to right, takes the longest meld at each place and continues behind it, so no
// card is in two melds. In 5, 6, 7 of hearts, 7 of clubs, 7 of spades, the run takes the first
// three and the last two sevens stay loose.
std::vector<HandMatch> FindMatches(const Row& row) {
  std::vector<HandMatch> matches;
  const int size = static_cast<int>(row.size());
  for (int place = 0; place < size;) {
    bool found = false;
    // The order of the types decides nothing: the second card either repeats the rank or is one
    // higher, so at most one type gets beyond a single card.
    for (const MatchType type : {MatchType::number, MatchType::suit}) {
      const int count = Stretch(row, place, type);
      if (count < kShortestMeld) continue;
      matches.push_back({place, count, type});
      place += count;
      found = true;
      break;
    }
    if (!found) ++place;
  }
  return matches;
}

void HandRow::Add(CardData card) {
  cards_.push_back(card);
  in_match_.push_back(false);
}

CardData HandRow::Remove(int place) {
  const CardData card = cards_.at(place);
  cards_.erase(cards_.begin() + place);
  in_match_.erase(in_match_.begin() + place);
  return card;
}

// The marks travel with their cards, but matches_ still refers to the old places.
void HandRow::Rearrange(const Order& order) {
  std::vector<bool> marks;
  for (const int place : order) marks.push_back(in_match_[place]);
  cards_ = Arranged(cards_, order);
  in_match_ = std::move(marks);
}

void HandRow::Set(Row cards, std::vector<bool> in_match) {
  // Missing marks are filled with false. The size has to be read before the cards are moved away.
  in_match.resize(cards.size());
  cards_ = std::move(cards);
  in_match_ = std::move(in_match);
}

// A row that is too short returns false and keeps both its marks and its melds, so a half-dealt
// hand is not judged.
bool HandRow::Evaluate() {
  if (Size() < kCardsInHand - 1) return false;
  matches_ = FindMatches(cards_);
  std::fill(in_match_.begin(), in_match_.end(), false);
  for (const HandMatch& match : matches_) {
    std::fill_n(in_match_.begin() + match.first, match.count, true);
  }
  return true;
}

int HandRow::Marked() const { return static_cast<int>(std::ranges::count(in_match_, true)); }

int HandRow::Points() const {
  int points = 0;
  for (int place = 0; place < Size(); ++place) {
    if (!in_match_[place]) points += PointsOf(cards_[place]);
  }
  return points;
}

// Reads the melds and not the marks, so a row that was just filled by Set needs Evaluate first.
bool HandRow::HoldsSet() const {
  return std::ranges::any_of(
      matches_, [](const HandMatch& match) { return match.matchType == MatchType::number; });
}

// Compares the present marks with what sorting would give, and a tie keeps the row as the player
// left it. With 3 marked now, 3 by number and 4 by suit, the suit order wins; if the two sorted
// orders tie above the present count, number wins.
Order HandRow::BestOrder() const {
  const auto marked_by = [this](const Order& order) {
    int marked = 0;
    for (const HandMatch& match : FindMatches(Arranged(cards_, order))) marked += match.count;
    return marked;
  };
  const Order by_number = OrderByNumber(cards_);
  const Order by_suit = OrderBySuit(cards_);
  const int number = marked_by(by_number);
  const int suit = marked_by(by_suit);
  if (Marked() >= std::max(number, suit)) {
    Order own(cards_.size());
    std::iota(own.begin(), own.end(), 0);
    return own;
  }
  return number >= suit ? by_number : by_suit;
}

void HandRow::TakeBestOrder() {
  Rearrange(BestOrder());
  Evaluate();
}

// Prefers a loose card. Otherwise it takes the first card of a meld longer than three, which stays
// a meld: 4, 5, 6, 7 leaves 5, 6, 7. With melds of exactly three there is none to give.
std::optional<int> HandRow::ClosingCard() const {
  for (int place = 0; place < Size(); ++place) {
    if (!in_match_[place]) return place;
  }
  for (const HandMatch& match : matches_) {
    if (match.count > kShortestMeld) return match.first;
  }
  return std::nullopt;
}

int HandRow::FirstLoose() const {
  const auto loose = std::ranges::find(in_match_, false);
  // With no loose card this falls back to place 0, so a row that is not empty still gives a usable
  // place.
  return loose == in_match_.end() ? 0 : static_cast<int>(loose - in_match_.begin());
}

void Piles::Build(Rng& rng) {
  stock_ = AllCards();
  rng.Shuffle(stock_);
  discards_.clear();
  refilled_ = 0;
}

// The front of the stock is its top. When it runs out, all discards but the last are shuffled
// back: with 5 discards, 4 go back and refilled_ is 4. A single discard stays where it is, and the
// draw then gives nothing.
std::optional<CardData> Piles::Draw(Rng& rng) {
  refilled_ = 0;
  if (stock_.empty() && discards_.size() > 1) {
    refilled_ = static_cast<int>(discards_.size()) - 1;
    stock_.assign(discards_.begin(), discards_.end() - 1);
    discards_.erase(discards_.begin(), discards_.end() - 1);
    rng.Shuffle(stock_);
  }
  if (stock_.empty()) return std::nullopt;
  const CardData top = stock_.front();
  stock_.erase(stock_.begin());
  return top;
}

std::optional<CardData> Piles::TakeDiscard() {
  if (discards_.empty()) return std::nullopt;
  const CardData top = discards_.back();
  discards_.pop_back();
  return top;
}

void Match::NewMatch(std::uint64_t seed) {
  rng_ = Rng(seed);
  piles_.Build(rng_);
  // Fresh rows also drop the marks and melds of the last match.
  for (HandRow& hand : hands_) hand = {};
  for (int dealt = 0; dealt < kCardsInHand; ++dealt) {
    // Draw is used without a check here, which holds because Build has just put the full deck into
    // the stock.
    for (HandRow& hand : hands_) hand.Add(*piles_.Draw(rng_));
  }
  piles_.Discard(*piles_.Draw(rng_));
  // The player's row is looked at all the time, the computer's only in its turn.
  hands_[kPlayer].Evaluate();
  to_move_ = kPlayer;
  phase_ = Phase::Pick;
  closer_ = -1;
}

// The moves run from 0 to one below this count, and Apply reads them by the same scheme, so the
// two have to change together.
int Match::LegalMoveCount() const {
  if (Over()) return 0;
  if (to_move_ == kComputer) return 1;
  if (phase_ == Phase::Pick) return piles_.Discards().empty() ? 1 : 2;
  const HandRow& hand = hands_[kPlayer];
  return hand.CanClose() ? 2 * hand.Size() : hand.Size();
}

void Match::Apply(int move) {
  if (to_move_ == kComputer) return ComputersTurn();
  if (phase_ == Phase::Pick) return Pick(move == 1);
  const int size = hands_[kPlayer].Size();
  // The first half of the moves drops a card, the second half drops it and closes. With 8 cards,
  // move 2 drops the card at place 2, and move 10 drops the same card and closes.
  Drop(move % size, move >= size);
}

void Match::Pick(bool from_discards) {
  HandRow& hand = hands_[kPlayer];
  const auto card = from_discards ? piles_.TakeDiscard() : piles_.Draw(rng_);
  // With nothing to draw, the phase stays at picking and the hand is unchanged.
  if (!card) return;
  hand.Add(*card);
  hand.TakeBestOrder();
  phase_ = Phase::Drop;
}

void Match::Drop(int place, bool close) {
  HandRow& hand = hands_[kPlayer];
  piles_.Discard(hand.Remove(place));
  // The melds are sought again without the dropped card, as the loose cards decide below whether
  // the game ends.
  hand.Evaluate();
  // A discard that leaves every card in a meld closes by itself.
  if (close || hand.Loose() == 0) {
    closer_ = kPlayer;
    return;
  }
  to_move_ = kComputer;
  phase_ = Phase::Pick;
}

void Match::ComputersTurn() {
  HandRow& hand = hands_[kComputer];
  if (const auto card = piles_.Draw(rng_)) hand.Add(*card);
  // Also evaluates the row, which CanClose, ClosingCard and FirstLoose depend on.
  hand.TakeBestOrder();
  if (hand.CanClose()) return Close(kComputer, hand.ClosingCard());
  piles_.Discard(hand.Remove(hand.FirstLoose()));
  to_move_ = kPlayer;
  phase_ = Phase::Pick;
}

void Match::Close(int seat, std::optional<int> closing_card) {
  HandRow& hand = hands_[seat];
  if (closing_card) {
    piles_.Discard(hand.Remove(*closing_card));
    // The removed card may come out of a meld, so the marks and places are renewed for the final
    // count.
    hand.Evaluate();
  }
  closer_ = seat;
}

// Gathers the cards from both piles and both hands and compares them with the full deck, which
// finds a lost card as well as a doubled one. An empty text means that nothing is wrong.
std::string Match::Broken() const {
  Row all = piles_.Stock();
  all.insert(all.end(), piles_.Discards().begin(), piles_.Discards().end());
  for (const HandRow& hand : hands_)
    all.insert(all.end(), hand.Cards().begin(), hand.Cards().end());
  const auto key = [](CardData card) { return SuitOf(card) * kNumberCount + Rank(card); };
  // The comparison goes place by place, so this order has to be the one AllCards gives.
  std::ranges::sort(all, {}, key);
  if (all != AllCards())
    return fmt::format("{} cards on the table, not the deck of {}", all.size(), kDeckSize);
  for (int seat : {kPlayer, kComputer}) {
    // The seat to move holds one card more between picking and dropping. Once the game is over,
    // the hand sizes are not checked.
    const bool holds_extra = !Over() && seat == to_move_ && phase_ == Phase::Drop;
    const int expected = kCardsInHand + (holds_extra ? 1 : 0);
    if (!Over() && hands_[seat].Size() != expected) {
      return fmt::format("seat {} holds {} cards, not {}", seat, hands_[seat].Size(), expected);
    }
  }
  return {};
}

// Writes each card as a number, suit times 13 plus rank: the three of clubs is 1 * 13 + 2 = 15.
// The piles keep their order, so two positions with the same cards in another order differ.
std::string Match::Position() const {
  const auto code = [](CardData card) {
    return static_cast<int>(card.Suit) * 13 + static_cast<int>(card.Number);
  };
  std::string text = CodesOf(piles_.Stock(), code) + " | " + CodesOf(piles_.Discards(), code);
  for (const HandRow& hand : hands_) text += " | " + CodesOf(hand.Cards(), code);
  return text + " to move " + std::to_string(to_move_) + " phase " +
         std::to_string(static_cast<int>(phase_)) + " closer " + std::to_string(closer_);
}

}  // namespace merivalo::rummy
