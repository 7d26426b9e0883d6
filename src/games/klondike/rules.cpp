/*
 * Holds the state of one Klondike table and makes the changes to it. A pile lists card indexes,
 * bottom first, and each card names its pile in return, so both must change together. A deal, a
 * tap on the stock and a move shift cards between piles this way, then run a layout pass that
 * settles which cards are face up and draggable. The hints, the win check and the invariant check
 * only read the result.
 */
#include "games/klondike/rules.h"

#include <fmt/core.h>

#include <algorithm>

namespace merivalo::klondike {
namespace {

constexpr std::string_view kSuitWords[] = {"spade", "heart", "club", "diamond"};
constexpr int kDrawnByThree = 3;

bool IsFoundation(int pile) { return pile >= 0 && pile < kFoundations; }
bool IsColumn(int pile) { return pile >= kFirstColumn && pile < kWastePile; }

}  // namespace

// Card 25 gives 25 / 13 = 1, hearts, and 25 % 13 + 1 = 13, the king, in red. Deck and IsDraggable
// stay as they were.
void Card::InitWithNumber(int cardNum) {
  CardNumber = cardNum;
  CardType = cardNum / 13;
  Number = cardNum % 13 + 1;
  CardColor = CardType == 1 || CardType == 3 ? 1 : 0;
  CardStatus = 0;
}

std::string FaceName(int cardNumber) {
  return fmt::format("{}{}", kSuitWords[cardNumber / 13], cardNumber % 13 + 1);
}

CardLogic::CardLogic() {
  for (int i = 0; i < Public::CARD_NUMS; ++i) CardsArray[i].InitWithNumber(i);
  for (int pile = 0; pile < kPileCount; ++pile) {
    // The pile constants make 0 to 3 foundations, 4 to 10 columns, 11 the waste and 12 the stock.
    AllDeckArray[pile].Type = IsFoundation(pile)   ? DeckType::DECK_TYPE_ACE
                              : IsColumn(pile)     ? DeckType::DECK_TYPE_BOTTOM
                              : pile == kWastePile ? DeckType::DECK_TYPE_WASTE
                                                   : DeckType::DECK_TYPE_PACK;
  }
}

// Each number is drawn until it is one that has not come yet.
void CardLogic::GenerateRandomCardNums(Rng& rng) {
  std::array<bool, Public::CARD_NUMS> used{};
  for (int& number : CardNumberArray) {
    int r = rng.Range(0, Public::CARD_NUMS);
    while (used[r]) r = rng.Range(0, Public::CARD_NUMS);
    used[r] = true;
    number = r;
  }
}

// A replay deals from CardNumberArray as it stands, so it needs an earlier deal; the array starts
// as zeros.
void CardLogic::Shuffle(bool bReplay, Rng& rng) {
  IsNeedResetPack = false;
  RestoreInitialState();
  if (!bReplay) GenerateRandomCardNums(rng);
  for (int i = 0; i < Public::CARD_NUMS; ++i) {
    // From here i is only the card's place in the deal; its face is in CardNumber. The last one
    // pushed is dealt first.
    CardsArray[i].InitWithNumber(CardNumberArray[i]);
    PushCard(kStockPile, i);
  }
  InitDeckCards();
}

void CardLogic::RestoreInitialState() {
  for (Deck& deck : AllDeckArray) deck.CardsArray.clear();
  for (Card& card : CardsArray) {
    card.CardStatus = 0;
    card.Deck = -1;
  }
}

// Column 0 gets one card and column 6 seven, 28 in all, which leaves 24 in the stock. Index 51
// goes to column 0, then 50 and 49 to column 1.
void CardLogic::InitDeckCards() {
  for (int column = 0; column < kColumns; ++column) {
    for (int dealt = 0; dealt <= column; ++dealt) {
      const int card = AllDeckArray[kStockPile].GetTopCard();
      AllDeckArray[kStockPile].CardsArray.pop_back();
      PushCard(kFirstColumn + column, card);
    }
    UpdateCardsPosition(kFirstColumn + column, true);
  }
  UpdateCardsPosition(kStockPile, true);
  UpdateCardsPosition(kWastePile, true);
}

// A card arrives face up and draggable whatever the pile, so UpdateCardsPosition must run
// afterwards to correct that for the stock, the waste and a fresh column.
void CardLogic::PushCard(int pile, int card) {
  Card& pushed = CardsArray[card];
  pushed.Deck = pile;
  pushed.IsDraggable = true;
  pushed.CardStatus = 1;
  AllDeckArray[pile].CardsArray.push_back(card);
}

// Returns the card and those above it, bottom first, so that pushing them in turn keeps their
// order. A card that is not in the pile yields an empty list.
std::vector<int> CardLogic::PopFromCard(int pile, int card) {
  std::vector<int>& cards = AllDeckArray[pile].CardsArray;
  const auto from = std::ranges::find(cards, card);
  std::vector<int> taken(from, cards.end());
  cards.erase(from, cards.end());
  for (const int each : taken) CardsArray[each].Deck = -1;
  return taken;
}

// The top card outside the stock is turned up each time, which is how a column's hidden card opens
// once uncovered. With firstTime false the lower cards of a column keep their state: a face-up run
// stays draggable and hidden cards stay hidden.
void CardLogic::UpdateCardsPosition(int pile, bool firstTime) {
  const Deck& deck = AllDeckArray[pile];
  for (int i = 0; i < deck.GetCardNums(); ++i) {
    Card& card = CardsArray[deck.CardsArray[i]];
    if (deck.Type == DeckType::DECK_TYPE_PACK) {
      card.IsDraggable = false;
      card.CardStatus = 0;
      continue;
    }
    if (deck.Type == DeckType::DECK_TYPE_WASTE) card.IsDraggable = false;
    if (i == deck.GetCardNums() - 1) {
      card.CardStatus = 1;
      card.IsDraggable = true;
    } else if (firstTime) {
      card.CardStatus = 0;
      card.IsDraggable = false;
    }
  }
}

// The stock must hold a card, since pop_back on an empty vector is undefined; OnClickPack tests
// for it before each call.
void CardLogic::Draw() {
  Deck& stock = AllDeckArray[kStockPile];
  const int card = stock.GetTopCard();
  stock.CardsArray.pop_back();
  PushCard(kWastePile, card);
  UpdateCardsPosition(kStockPile, false);
  UpdateCardsPosition(kWastePile, false);
}

void CardLogic::OnClickPack() {
  const Deck& stock = AllDeckArray[kStockPile];
  if (CurrentRule == DeckRule::ONE_RULE) {
    IsNeedResetPack = stock.GetCardNums() == 1;
    if (stock.GetCardNums() > 0) {
      Draw();
    } else if (WasteDeck().GetCardNums() > 0) {
      MoveWasteToPack();
    }
    return;
  }
  if (IsNeedResetPack) {
    MoveWasteToPack();
    IsNeedResetPack = false;
    return;
  }
  // With two cards left both are drawn, the flag is set and the next tap turns the waste over.
  for (int drawn = 0; drawn < kDrawnByThree && stock.GetCardNums() > 0; ++drawn) {
    Draw();
    IsNeedResetPack = stock.GetCardNums() == 0;
    if (IsNeedResetPack) break;
  }
}

// The card drawn first comes back on top of the stock.
void CardLogic::MoveWasteToPack() {
  Deck& waste = AllDeckArray[kWastePile];
  while (waste.GetCardNums() > 0) {
    const int card = waste.GetTopCard();
    waste.CardsArray.pop_back();
    PushCard(kStockPile, card);
  }
  UpdateCardsPosition(kStockPile, false);
  UpdateCardsPosition(kWastePile, false);
}

bool CardLogic::AcceptCard(int pile, int card) const {
  const Deck& deck = AllDeckArray[pile];
  const Card& given = CardsArray[card];
  const int top = deck.GetTopCard();
  switch (deck.Type) {
    case DeckType::DECK_TYPE_ACE: {
      // A foundation takes one card at a time, so a card with others on it is refused. Deck is
      // tested first because it serves as an index.
      if (given.Deck < 0 || AllDeckArray[given.Deck].GetTopCard() != card) return false;
      if (top < 0) return given.Number == 1;
      const Card& under = CardsArray[top];
      return under.CardType == given.CardType && under.Number == given.Number - 1;
    }
    case DeckType::DECK_TYPE_BOTTOM: {
      if (top < 0) return given.Number == 13;
      // A black 8 takes a red 7. Only the lowest card of a moved run is checked; those above it
      // are already in order.
      const Card& under = CardsArray[top];
      return under.CardColor != given.CardColor && under.Number == given.Number + 1;
    }
    case DeckType::DECK_TYPE_PACK:
    case DeckType::DECK_TYPE_WASTE:
      break;
  }
  return false;
}

MoveResult CardLogic::MoveCard(int card, int pile) {
  const int from = CardsArray[card].Deck;
  if (from < 0 || from == pile || !AcceptCard(pile, card)) return MoveResult::Refused;
  for (const int moved : PopFromCard(from, card)) PushCard(pile, moved);
  UpdateCardsPosition(pile, false);
  UpdateCardsPosition(from, false);
  return IsFoundation(pile) ? MoveResult::ToFoundation : MoveResult::ToTableau;
}

bool CardLogic::CheckWinGame() const {
  // The count is enough, since AcceptCard builds a foundation only upward from the ace in one
  // suit.
  return std::ranges::all_of(AllDeckArray.begin(), AllDeckArray.begin() + kFoundations,
                             [](const Deck& deck) { return deck.GetCardNums() == 13; });
}

std::string_view CardLogic::PackDeckBg() const {
  return PackDeck().GetCardNums() > 0 || WasteDeck().GetCardNums() > 0 ? "pack_deck_rotate"
                                                                       : "pack_deck_none";
}

std::vector<int> CardLogic::AvailableForMoveCards() const {
  std::vector<int> movable;
  for (int i = 0; i < Public::CARD_NUMS; ++i) {
    const Card& card = CardsArray[i];
    if (!card.IsDraggable || card.Deck < 0) continue;
    // A covered foundation card keeps the IsDraggable that PushCard gave it, so it has to be ruled
    // out here.
    if (IsFoundation(card.Deck) && AllDeckArray[card.Deck].GetTopCard() != i) continue;
    movable.push_back(i);
  }
  return movable;
}

std::vector<HintElement> CardLogic::GenerateHints() const {
  std::vector<HintElement> hints;
  for (const int card : AvailableForMoveCards()) {
    for (int pile = 0; pile < kWastePile; ++pile) {
      // A card's own pile does not pass, as its top is the card itself or a lower one. Moves that
      // gain nothing are listed too, such as a king at the bottom of one column going to an empty
      // one.
      if (AcceptCard(pile, card)) hints.push_back({card, pile});
    }
  }
  return hints;
}

std::string CardLogic::Broken() const {
  std::array<int, Public::CARD_NUMS> seen{};
  for (int pile = 0; pile < kPileCount; ++pile) {
    const Deck& deck = AllDeckArray[pile];
    for (int i = 0; i < deck.GetCardNums(); ++i) {
      const int index = deck.CardsArray[i];
      const Card& card = CardsArray[index];
      ++seen[card.CardNumber];
      if (card.Deck != pile) return fmt::format("card {} thinks it lies elsewhere", index);
      if (pile == kStockPile && card.FaceUp()) return "a face-up card in the stock";
      const bool top = i == deck.GetCardNums() - 1;
      if (pile != kStockPile && top && !card.FaceUp()) return "a face-down top card";
      if (IsColumn(pile) && i > 0 && card.FaceUp()) {
        const Card& under = CardsArray[deck.CardsArray[i - 1]];
        if (under.FaceUp() &&
            (under.Number != card.Number + 1 || under.CardColor == card.CardColor)) {
          return fmt::format("column {} is out of order", pile - kFirstColumn);
        }
      }
      if (IsFoundation(pile) &&
          (card.Number != i + 1 || card.CardType != CardsArray[deck.CardsArray[0]].CardType)) {
        return fmt::format("foundation {} is out of order", pile);
      }
    }
  }
  if (std::ranges::any_of(seen, [](int count) { return count != 1; })) {
    return "a card is lost or doubled";
  }
  return {};
}

// 3725 seconds give "02:05"; the full hour is dropped.
std::string ClockText(int seconds) {
  return fmt::format("{:02}:{:02}", seconds % 3600 / 60, seconds % 60);
}

// Two digits are only the least width, so 360000 seconds give "100:00:00".
std::string LongTimeText(long long seconds) {
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace merivalo::klondike
