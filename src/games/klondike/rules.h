#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"

// Klondike: seven columns, four foundations, a stock and its waste. Plain values: the table draws
// what these say.
namespace merivalo::klondike {

enum class DeckRule { ONE_RULE = 0, THREE_RULE = 1 };

enum class DeckType {
  DECK_TYPE_BOTTOM = 1,
  DECK_TYPE_ACE = 2,
  DECK_TYPE_PACK = 3,
  DECK_TYPE_WASTE = 4
};

enum class SoundType { AUDIO_TYPE_CANCEL = 0, AUDIO_TYPE_ROTATE, AUDIO_TYPE_CYCLE, AUDIO_TYPE_WIN };

namespace Public {
inline constexpr int CARD_NUMS = 52;
inline constexpr int SCORE_MOVE_TO_ACE = 10;
inline constexpr int SOCRE_OVER_THIRTY_SECONDS = -30;
}  // namespace Public

// The piles in the order in which a drop and the hints try them.
inline constexpr int kFoundations = 4;
inline constexpr int kColumns = 7;
inline constexpr int kFirstColumn = kFoundations;
inline constexpr int kWastePile = kFirstColumn + kColumns;
inline constexpr int kStockPile = kWastePile + 1;
inline constexpr int kPileCount = kStockPile + 1;

// One of the 52: suits 0 spades, 1 hearts, 2 clubs, 3 diamonds; Number 1 is the ace, 13 the king.
struct Card {
  int CardType = 0;
  int CardNumber = 0;
  int Number = 1;
  // 0 face down, 1 face up.
  int CardStatus = 0;
  // 0 black, 1 red.
  int CardColor = 0;
  bool IsDraggable = false;
  // The pile that it lies in, or -1.
  int Deck = -1;

  void InitWithNumber(int cardNum);
  bool FaceUp() const { return CardStatus == 1; }
};

// The picture's name: "spade1" for the ace of spades, "heart13" for the king of hearts.
std::string FaceName(int cardNumber);

// A pile of cards, the bottom one first; they are indexes into CardLogic::CardsArray.
struct Deck {
  DeckType Type = DeckType::DECK_TYPE_BOTTOM;
  std::vector<int> CardsArray;

  // -1 when empty.
  int GetTopCard() const { return CardsArray.empty() ? -1 : CardsArray.back(); }
  int GetCardNums() const { return static_cast<int>(CardsArray.size()); }
};

// A legal move of a card, with the cards above it, onto a pile.
struct HintElement {
  int HintCard = -1;
  int ToPile = -1;

  bool operator==(const HintElement&) const = default;
};

// What a move did, for its sound and its score.
enum class MoveResult { Refused, ToTableau, ToFoundation };

class CardLogic {
 public:
  CardLogic();

  DeckRule CurrentRule = DeckRule::ONE_RULE;
  // The rule chosen in the new game's window, dealt with the next deal from it.
  DeckRule TempRule = DeckRule::ONE_RULE;
  std::array<Card, Public::CARD_NUMS> CardsArray;
  // The numbers of the deal, in the order in which they went onto the stock.
  std::array<int, Public::CARD_NUMS> CardNumberArray{};
  std::array<Deck, kPileCount> AllDeckArray;
  // Under draw three: the last draw emptied the stock, so the next tap turns the waste over.
  bool IsNeedResetPack = false;

  const Deck& PackDeck() const { return AllDeckArray[kStockPile]; }
  const Deck& WasteDeck() const { return AllDeckArray[kWastePile]; }

  // A new deal, or the last one again.
  void Shuffle(bool bReplay, Rng& rng);
  void GenerateRandomCardNums(Rng& rng);
  // A tap on the stock: it draws, or turns the waste over, or does nothing when both are empty.
  void OnClickPack();
  void MoveWasteToPack();

  bool AcceptCard(int pile, int card) const;
  // The card and those above it onto `pile`, if it takes them.
  MoveResult MoveCard(int card, int pile);
  // The four foundations are full.
  bool CheckWinGame() const;
  // The picture of the stock's empty place: whether a tap would still bring cards.
  std::string_view PackDeckBg() const;

  // The top of the waste, the face-up cards of the columns and the tops of the foundations, in the
  // order of CardsArray.
  std::vector<int> AvailableForMoveCards() const;
  // Every move that a pile would take, card by card and pile by pile.
  std::vector<HintElement> GenerateHints() const;

  // What breaks the table's invariant, for tests; empty while it holds.
  std::string Broken() const;

 private:
  void RestoreInitialState();
  void InitDeckCards();
  void PushCard(int pile, int card);
  std::vector<int> PopFromCard(int pile, int card);
  // Turns cards up or down as their places demand; the layout pass of the table.
  void UpdateCardsPosition(int pile, bool firstTime);
  void Draw();
};

// The clock as the game shows it: minutes and seconds, which start again each hour.
std::string ClockText(int seconds);

// Seconds, with the hours: "01:02:05".
std::string LongTimeText(long long seconds);

}  // namespace merivalo::klondike
