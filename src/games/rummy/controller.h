#pragma once

#include "engine/core/component.h"
#include "games/rummy/rules.h"
#include "shell/frame/turn_flow.h"
#include "shell/kit/turn_mark.h"

namespace merivalo {
class AidButton;
class DropTarget;
class Draggable;
}  // namespace merivalo

namespace merivalo::rummy {

class BotHand;
class Card;
class CloseGameArea;
class DiscardPile;
class FocusVeils;
class IDealable;
class MainPile;
class PlayerHand;

enum class CurrentTurn { player, bot };
enum class CurrentTurnState { pickCard, dropCard };

// Runs a game: the deal, the turns of picking a card and dropping one, and the close that ends it.
class GameManager : public Component {
 public:
  struct Parts {
    MainPile& stock;
    DiscardPile& discards;
    PlayerHand& player;
    BotHand& bot;
    CloseGameArea& close_area;
    FocusVeils& veils;
    // The felt above the player's row, where a dragged card is discarded.
    DropTarget& table;
    DropTarget& row;
    AidButton& reorder;
    TurnMarks turns;
  };

  static inline Ref<GameManager> Instance;

  explicit GameManager(Parts parts) : parts_(parts) {}

  CurrentTurn Turn() const;
  CurrentTurnState State() const { return currentTurnState; }
  // The deal is over and no side has closed.
  bool Playing() const { return turns_.Running(); }
  bool Over() const { return turns_.Ended(); }
  // The player may act now, and is to pick or to drop a card.
  bool MayPick() const;
  bool MayDrop() const;
  const Piles& Table() const { return piles_; }
  const Parts& View() const { return parts_; }

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;

  void StartMatch();
  Routine DealStartingCards();
  Card* DealACard(IDealable& target);
  Card& MakeCard(CardData data);
  void Discard(Card& card);

  void SetState(CurrentTurnState state);
  void ShowTurn(int seat);
  void NextTurn();
  Routine BotTurn();
  void BotCloses();

  void StockTapped();
  void DiscardTapped();
  void CardTapped(Card& card);
  void Lifted(Card& card);
  void Dropped(Card& card, DropTarget& target);
  void DropCard(Card& card);
  void CloseWith(Card* closing_card, int closer);
  void CloseGame(int closer);
  void Reorder();

  Parts parts_;
  TurnFlow turns_;
  Piles piles_;
  CurrentTurnState currentTurnState = CurrentTurnState::pickCard;
  // The computer's turns so far, this one included.
  int _currentRound = 0;
  bool dragging_ = false;
};

}  // namespace merivalo::rummy
