/*
 * Keeps a row of cards whose order is that of its child objects. Each look at the row reads the
 * children and their marks into a HandRow, lets the rules judge it, and writes the marks back to
 * the cards. The player's row does this on each frame, so marks follow a drag without further
 * calls; the computer's row is judged when a card arrives or the controller asks.
 */
#include "games/rummy/hand_view.h"

#include "engine/core/log.h"
#include "games/common/cards/card_art.h"
#include "games/common/cards/card_sprite.h"
#include "games/rummy/card_view.h"
#include "shell/audio/audio_manager.h"

namespace merivalo::rummy {
namespace {

const Clip kDealClip = "rummy/deal";
const Clip kMatchClip = "rummy/meld";

}  // namespace

// Keeps the size seen in the world: a card at 1.5 that goes under a parent at 0.5 gets a scale of
// 3. A parent scaled to zero would divide by zero, so the scale is then left alone.
void Adopt(Object& card, Object& parent) {
  const float before = card.ToWorld().Scale().x;
  card.SetParent(parent);
  const float parent_scale = parent.ToWorld().Scale().x;
  if (parent_scale > 0) card.Scaled(before / parent_scale);
}

void Hand::OnCreate() { object().Add<CardSpread>(spread_); }

std::vector<Card*> Hand::CardsInHand() const {
  std::vector<Card*> cards;
  for (const Object* child : object().Children()) {
    if (Card* card = child->Get<Card>()) cards.push_back(card);
  }
  return cards;
}

bool Hand::Holds(const Card& card) const { return card.object().Parent() == &object(); }

void Hand::GetCard(Card& card) {
  // A discard that is taken back before it has landed comes straight here.
  card.Sprite().StopFlying();
  Adopt(card.object(), object());
  AudioManager::Instance->PlaySound(kDealClip);
}

// The result carries marks but no list of melds; call Evaluate on it before asking for those.
HandRow Hand::Row(const Card* without) const {
  rummy::Row cards;
  std::vector<bool> marks;
  for (const Card* card : CardsInHand()) {
    if (card == without) continue;
    cards.push_back(card->Data());
    marks.push_back(card->IsInMatch());
  }
  HandRow row;
  row.Set(std::move(cards), std::move(marks));
  return row;
}

HandRow Hand::SetMatchedCards(const Card* without) {
  HandRow row = Row(without);
  if (row.Evaluate()) ShowMarks(row, without);
  return row;
}

void Hand::ShowMarks(const HandRow& row, const Card* without) const {
  int place = 0;
  for (Card* card : CardsInHand()) {
    // The row lacks `without`, so the place advances only past the others: with the second of
    // three cards left out, the first and third take marks 0 and 1.
    if (card != without) card->SetInMatch(row.InMatch(place++));
  }
}

void Hand::TakeBestOrder() {
  Arrange(Row().BestOrder());
  SetMatchedCards();
}

void Hand::Arrange(const Order& order) {
  // The order refers to places before any move, so the cards are listed once up front. Order {2,
  // 0, 1} puts the third card first, then the old first and second behind it.
  const std::vector<Card*> cards = CardsInHand();
  for (int index = 0; index < static_cast<int>(order.size()); ++index) {
    cards[order[index]]->object().SetSiblingIndex(index);
  }
}

void Hand::ShowAllCards() const {
  for (Card* card : CardsInHand()) card->SetVisible(true);
}

void PlayerHand::GetCard(Card& card) {
  Hand::GetCard(card);
  card.SetVisible(true);
  card.SetInteractable(!_isDealing);
  if (!_isDealing) TakeBestOrder();
}

HandRow PlayerHand::SetMatchedCards(const Card* without) {
  HandRow row = Hand::SetMatchedCards(without);
  if (!drop_phase_) return row;
  // Rings when more cards are marked than at the last look, so a meld that merely stays is silent
  // on later frames.
  if (row.Marked() > _currentMatches) AudioManager::Instance->PlaySound(kMatchClip);
  _currentMatches = row.Marked();
  if (std::exchange(_canClose, row.CanClose()) != _canClose) OnCanCloseChanged(_canClose);
  return row;
}

void PlayerHand::Update() { SetMatchedCards(); }

void PlayerHand::OrderHand() {
  const HandRow row = Row();
  // The marks are not renewed here; the next Update does that for the new order.
  Arrange(_orderByNumber ? OrderByNumber(row.Cards()) : OrderBySuit(row.Cards()));
  _orderByNumber = !_orderByNumber;
}

// The new index is the number of other cards to the left: with others at -60, 0 and 60, a card
// held at 20 gets index 2. More than a card's width beyond either end, the order stays as it is.
void PlayerHand::FollowDrag(Card& card) {
  const float x = object().WorldToLocal(card.object().WorldPosition()).x;
  const Rect rect = object().LocalRect();
  if (x < rect.min.x - kCardSize.x || x > rect.max.x + kCardSize.x) return;
  int index = 0;
  for (const Card* other : CardsInHand()) {
    if (other != &card && other->object().position.x < x) ++index;
  }
  if (index != card.object().SiblingIndex()) card.object().SetSiblingIndex(index);
}

void BotHand::OnEnable() { Log("Bothand"); }

void BotHand::GetCard(Card& card) {
  Hand::GetCard(card);
  card.SetVisible(false);
  card.SetInteractable(false);
  if (!_isDealing) TakeBestOrder();
}

}  // namespace merivalo::rummy
