/*
 * Runs a game by keeping two records in step: piles_ holds the data of the stock and the discards,
 * while the views hold the Card objects, and a hand exists only as its view. The deal ends by
 * beginning the turns, and ShowTurn then opens a turn with picking and starts BotTurn for the
 * computer. The player's taps and drags move the turn from picking to dropping, and a drop either
 * hands over or closes. Both sides close through CloseWith, which removes the closing card before
 * CloseGame counts the score.
 */
#include "games/rummy/controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "games/rummy/card_view.h"
#include "games/rummy/hand_view.h"
#include "games/rummy/piles_view.h"
#include "games/rummy/table_view.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/frame/match_end.h"
#include "shell/frame/pause_menu.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/drag_drop.h"
#include "shell/texts/translate.h"

namespace merivalo::rummy {
namespace {

constexpr char kRecordKey[] = "Record_Rummy";
constexpr float kDealSeconds = 0.15f;
constexpr ThinkingTime kBeforeDraw{0.3f, 0.3f};
constexpr ThinkingTime kAfterDraw{0.2f, 0.2f};
constexpr ThinkingTime kBeforeDiscard{0.3f, 0.3f};
// From this turn on the computer closes without the last pause.
constexpr int kQuickCloseRound = 5;
constexpr float kSpinSeconds = 0.4f;

const Clip kDragClip = "rummy/drag";
const Clip kSortClip = "rummy/sort";

}  // namespace

void GameManager::OnCreate() {
  Log("Rummymanager");
  Instance = this;
  ads::ShowBanner();
  parts_.stock.OnTapped.Add(this, &GameManager::StockTapped);
  parts_.discards.OnTapped.Add(this, &GameManager::DiscardTapped);
  parts_.reorder.OnClick.Add(this, &GameManager::Reorder);
  parts_.player.OnCanCloseChanged.Add(
      this, [this](bool can_close) { parts_.close_area.SetShown(can_close); });
  // Shared by the table and the close area. Holds refuses a card that has already left the row for
  // the discards.
  const auto may_drop = [this](const Draggable& item) {
    return MayDrop() && parts_.player.Holds(*item.object().Get<Card>());
  };
  parts_.table.SetRule(this, may_drop);
  // The close area stays a drop target while hidden, so its rule also has to ask whether it is
  // shown.
  parts_.close_area.Target().SetRule(this, [this, may_drop](const Draggable& item) {
    return parts_.close_area.Shown() && may_drop(item);
  });
  // The row asks for neither the turn nor the state, so the player may rearrange cards while the
  // computer plays.
  parts_.row.SetRule(this, [this](const Draggable& item) {
    return parts_.player.Holds(*item.object().Get<Card>());
  });
  turns_.OnTurn.Add(this, &GameManager::ShowTurn);
}

void GameManager::Start() {
  parts_.turns.ShowNoTurn();
  parts_.reorder.SetShown(false);
  parts_.stock.ShowCount(0);
  // The match does not start here: StartMatch is handed to the pause menu as an action.
  PauseMenu::instance->SetTutorialActions({this, &GameManager::StartMatch}, false);
}

CurrentTurn GameManager::Turn() const {
  return turns_.Current() == kPlayer ? CurrentTurn::player : CurrentTurn::bot;
}

bool GameManager::MayPick() const {
  return turns_.MayAct() && currentTurnState == CurrentTurnState::pickCard;
}

bool GameManager::MayDrop() const {
  return turns_.MayAct() && currentTurnState == CurrentTurnState::dropCard;
}

void GameManager::StartMatch() {
  piles_.Build(Random());
  StartRoutine(DealStartingCards());
}

// Picks wait for its end: the turns only begin then.
Routine GameManager::DealStartingCards() {
  // While this is set, arriving cards are neither sorted nor touchable, so the row doesn't jump
  // about during the deal.
  parts_.player.SetDealing(true);
  parts_.bot.SetDealing(true);
  for (int dealt = 0; dealt < kCardsInHand; ++dealt) {
    DealACard(parts_.player);
    co_await Seconds(kDealSeconds);
    co_await UntilUnpaused();
    DealACard(parts_.bot);
    co_await Seconds(kDealSeconds);
    co_await UntilUnpaused();
  }
  // The first discard belongs to no hand, so it skips DealACard, and the count on the stock has to
  // be brought up to date afterwards.
  if (const auto first = piles_.Draw(Random())) Discard(MakeCard(*first));
  parts_.stock.ShowCount(static_cast<int>(piles_.Stock().size()));
  parts_.player.SetDealing(false);
  parts_.bot.SetDealing(false);
  // The cards came in untouchable because the deal was running, and clearing the flag does not
  // change those already in the row.
  for (Card* card : parts_.player.CardsInHand()) card->SetInteractable(true);
  turns_.Begin(kPlayer);
}

// Takes the data from piles_ first, then makes a card for it and gives it to the target. Returns
// null, with nothing moved, when there is no card to draw.
Card* GameManager::DealACard(IDealable& target) {
  const auto data = piles_.Draw(Random());
  if (!data) {
    LogError("Neither the stock nor the discards have a card to draw");
    return nullptr;
  }
  // Those discards are in the stock now, and their cards would be seen twice.
  if (piles_.Refilled() > 0) {
    Log("Reshuffeling");
    parts_.discards.DestroyUnderTop();
  }
  // The count goes first because the new card starts at the top layer still shown.
  parts_.stock.ShowCount(static_cast<int>(piles_.Stock().size()));
  Card& card = MakeCard(*data);
  target.GetCard(card);
  return &card;
}

// Wires up a card once for its whole life. It later passes between the hand and the discards, so
// the handlers ask whether the player holds it at that moment.
Card& GameManager::MakeCard(CardData data) {
  Card& card = parts_.stock.InstatiateTopCard(data);
  card.OnTapped.Add(this, &GameManager::CardTapped);
  Draggable& drag = card.Drag();
  drag.OnLifted.Add(this, [this, &card](Draggable&) { Lifted(card); });
  drag.OnMoved.Add(this, [this, &card](Draggable&) {
    if (parts_.player.Holds(card)) parts_.player.FollowDrag(card);
  });
  drag.OnDropped.Add(this,
                     [this, &card](Draggable&, DropTarget& target) { Dropped(card, target); });
  drag.OnReturned.Add(this, [this](Draggable&) { dragging_ = false; });
  return card;
}

// The data and the card have to move together, or a later refill would destroy cards that piles_
// did not put back into the stock.
void GameManager::Discard(Card& card) {
  piles_.Discard(card.Data());
  parts_.discards.GetCard(card);
}

// Works out the hints afresh on each frame from the turn, the state and the drag, so no other step
// has to remember to clear them. In the drop phase, lifting a card turns the veil off and the
// discards' prompt on.
void GameManager::Update() {
  const bool players_turn = turns_.HumansTurn();
  const bool picking = players_turn && currentTurnState == CurrentTurnState::pickCard;
  const bool dropping = players_turn && currentTurnState == CurrentTurnState::dropCard;
  parts_.veils.Set(picking, dropping && !dragging_);
  parts_.stock.Prompt().SetOn(picking && !piles_.Stock().empty());
  parts_.discards.Prompt().SetOn((picking && !piles_.Discards().empty()) ||
                                 (dropping && dragging_));
}

void GameManager::SetState(CurrentTurnState state) {
  currentTurnState = state;
  // In the computer's turn this is false whatever the state, so the player's drop phase and the
  // reorder button stay off.
  const bool dropping = turns_.HumansTurn() && state == CurrentTurnState::dropCard;
  parts_.player.SetDropPhase(dropping);
  parts_.reorder.SetShown(dropping);
  parts_.turns.Human().SetStatus(
      "", Translate(state == CurrentTurnState::pickCard ? "rummy_pick" : "rummy_drop"));
}

void GameManager::ShowTurn(int seat) {
  parts_.turns.ShowSeat(seat);
  SetState(CurrentTurnState::pickCard);
  if (seat == kComputer) {
    ++_currentRound;
    StartRoutine(BotTurn());
  }
}

void GameManager::NextTurn() { turns_.HandOver(); }

// Each co_return leaves without NextTurn, since the game has ended. A hand that can close in round
// 4 still waits for the last pause and then closes; in round 5 it closes before that pause.
Routine GameManager::BotTurn() {
  co_await turns_.Think(kBeforeDraw);
  DealACard(parts_.bot);
  co_await turns_.Think(kAfterDraw);
  if (parts_.bot.SetMatchedCards().CanClose() && _currentRound >= kQuickCloseRound) {
    co_return BotCloses();
  }
  co_await turns_.Think(kBeforeDiscard);
  const HandRow row = parts_.bot.Row();
  if (row.CanClose()) co_return BotCloses();
  // The row was built without leaving a card out, so its places match those of CardsInHand.
  Discard(*parts_.bot.CardsInHand()[row.FirstLoose()]);
  NextTurn();
}

// With every card in a meld, the closing card comes out of a meld longer than three, so the melds
// must be known, not only the marks.
void GameManager::BotCloses() {
  HandRow row = parts_.bot.Row();
  row.Evaluate();
  const auto place = row.ClosingCard();
  CloseWith(place ? parts_.bot.CardsInHand()[*place] : nullptr, kComputer);
}

void GameManager::StockTapped() {
  if (!MayPick()) return;
  // The state changes before the card arrives, so a meld it completes is found with the drop phase
  // already on and rings.
  SetState(CurrentTurnState::dropCard);
  DealACard(parts_.player);
}

void GameManager::DiscardTapped() {
  if (!MayPick() || !parts_.discards.Top()) return;
  Card& card = *parts_.discards.TakeTop();
  // Takes the same card off the data as TakeTop took off the view; the next refill counts on both
  // being equally long.
  piles_.TakeDiscard();
  parts_.discards.Prompt().SetOn(false);
  parts_.player.GetCard(card);
  SetState(CurrentTurnState::dropCard);
}

void GameManager::CardTapped(Card& card) {
  if (MayDrop() && parts_.player.Holds(card) && !card.IsDragging()) DropCard(card);
}

void GameManager::Lifted(Card& card) {
  if (!parts_.player.Holds(card)) return;
  dragging_ = true;
  AudioManager::Instance->PlaySound(kDragClip);
}

// A card dropped on the row needs nothing more, as FollowDrag has already put it in its place.
void GameManager::Dropped(Card& card, DropTarget& target) {
  dragging_ = false;
  if (&target == &parts_.close_area.Target()) {
    // Marks the row as it will be without this card, because the score is read from the marks.
    parts_.player.SetMatchedCards(&card);
    CloseWith(&card, kPlayer);
  } else if (&target == &parts_.table) {
    DropCard(card);
  }
}

// A discard that leaves every other card in a meld closes by itself.
void GameManager::DropCard(Card& card) {
  // Judges the row as if the card had gone, while it is still a child of the hand.
  if (parts_.player.SetMatchedCards(&card).Loose() == 0) return CloseWith(&card, kPlayer);
  Discard(card);
  NextTurn();
}

// The card has to leave the hand before CloseGame, or it would count among the loose cards. With
// no card to lay down, the game just closes.
void GameManager::CloseWith(Card* closing_card, int closer) {
  if (closing_card) {
    piles_.Discard(closing_card->Data());
    parts_.discards.GetClosingCard(*closing_card);
  }
  CloseGame(closer);
}

// The closer wins whatever the points; the player's loose points are the score either way.
void GameManager::CloseGame(int closer) {
  // A second close changes nothing, so the match is finished once.
  if (turns_.Ended()) return;
  turns_.End();
  // Switched off before the melds are looked for again, so that this last search does not ring.
  parts_.player.SetDropPhase(false);
  const HandRow row = parts_.player.Row();
  const bool won = closer == kPlayer;
  const bool holds_set = parts_.player.SetMatchedCards().HoldsSet();
  // A row with every card in a meld scores 0, and lower is better, so zero has to count as a real
  // score.
  FinishMatch({.result = won ? EndGamePopUpType::win : EndGamePopUpType::lose,
               .score = row.Points(),
               .rule = RecordRule::kLower,
               .record_key = kRecordKey,
               .zero_is_a_score = true,
               .challenge = {this, [won, holds_set](int) {
                               if (!won) return;
                               MeetChallenge(Reto::etipoReto::rummy_win);
                               if (holds_set) MeetChallenge(Reto::etipoReto::rummy_win_set);
                             }}});
  parts_.bot.ShowAllCards();
  for (Card* card : parts_.player.CardsInHand()) {
    // The player may be carrying a card when the computer closes, so the drag is ended before the
    // card is locked.
    card->Drag().Cancel();
    card->SetInteractable(false);
  }
  parts_.turns.ShowNoTurn();
  parts_.reorder.SetShown(false);
  parts_.veils.Set(false, false);
}

void GameManager::Reorder() {
  if (!MayDrop()) return;
  Object& icon = parts_.reorder.Icon()->object();
  // A tap during the spin would otherwise start the next turn from a tilted icon.
  tween::KillAll(icon);
  icon.rotation = 0;
  tween::Rotate(icon, -360, kSpinSeconds).Eased(Ease::InOutBack);
  AudioManager::Instance->PlaySound(kSortClip);
  parts_.player.OrderHand();
}

}  // namespace merivalo::rummy
