/*
 * Draws the stock and the discards and passes their taps on as events. The stock has no cards of
 * its own, just a few backs, and makes a Card when one is drawn; the discards keep real cards as
 * children, the last on top. Neither knows the rules: the controller changes the data in Piles and
 * calls here to match it.
 */
#include "games/rummy/piles_view.h"

#include "engine/input/pointer_area.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "games/common/cards/card_art.h"
#include "games/common/cards/card_picture.h"
#include "games/common/cards/card_pile.h"
#include "games/common/cards/card_sprite.h"
#include "games/rummy/card_view.h"
#include "shell/audio/audio_manager.h"

namespace merivalo::rummy {
namespace {

constexpr float kBounceWait = 0.4f;
constexpr float kBounceSeconds = 1;
constexpr float kBounceDegrees = 5;
constexpr int kBounceVibrato = 10;
constexpr int kStockLayers = 3;
constexpr float kLayerStep = 2.5f;
constexpr float kDiscardSeconds = 0.25f;
constexpr float kClosingSeconds = 0.05f;
constexpr float kTapPadding = 10;
constexpr int kDiscardsShown = 2;

const Clip kDealClip = "rummy/deal";

// The outline of an empty place on the felt.
void AddHollow(Object& pile) {
  pile.Child("Hollow")
      .Stretch(Insets::All(-4))
      .Add<Shape>(kBlack.WithAlpha(0.16f), kCardCornerRadius + 4);
}

// The area keeps a reference to the event, so the event has to live as long as the area does.
PointerArea& AddTapArea(Object& pile, Event<>& on_tap, const Tracked* owner) {
  auto& area = pile.Add<PointerArea>();
  area.padding = kTapPadding;
  area.OnTap.Add(owner, [&on_tap](const PointerEvent&) { on_tap(); });
  return area;
}

}  // namespace

void Bounce::SetOn(bool on) {
  // Called on each frame with the same value, so a running loop must be left alone or it would
  // never get past its first wait.
  if (on == bounce_.Active()) return;
  bounce_.Kill();
  // A loop stopped in mid-jolt would leave the pile tilted.
  object().rotation = 0;
  if (!on) return;
  bounce_ =
      tween::Sequence(object())
          .AppendInterval(kBounceWait)
          .Append(tween::PunchRotation(object(), kBounceDegrees, kBounceSeconds, kBounceVibrato))
          .Loops(kForever);
}

void MainPile::OnCreate() {
  object().Sized(kCardSize);
  AddHollow(object());
  AddTapArea(object(), OnTapped, this);
  layers_ = &object().Child("Layers").Stretch();
  for (int layer = 0; layer < kStockLayers; ++layer) {
    AddCardPicture(*layers_, CardBack()).object().At(0, layer * kLayerStep);
  }
  // The prompt sits on the layers, so neither the hollow nor a newly drawn card tilts with it.
  bounce_ = &layers_->Add<Bounce>();
}

// One back shows from 1 card, two from 7 and three from 13; an empty stock shows none.
void MainPile::ShowCount(int cards) const {
  for (int layer = 0; layer < kStockLayers; ++layer) {
    // The last layers go with the last cards.
    layers_->Children()[layer]->SetActive(cards > layer * 6 || (layer == 0 && cards > 0));
  }
}

Card& MainPile::InstatiateTopCard(CardData data) {
  // After the last card is drawn no layer is active, and the card then starts at the lowest one.
  const Object* top = layers_->Children().front();
  for (const Object* layer : layers_->Children()) {
    if (layer->ActiveSelf()) top = layer;
  }
  Object& card = object().Child("Card").At(top->position).Sized(kCardSize);
  return card.Add<Card>(data);
}

void DiscardPile::OnCreate() {
  object().Sized(kCardSize);
  AddHollow(object());
  AddTapArea(object(), OnTapped, this);
  Object& visual = object().Child("Visual").Stretch();
  bounce_ = &visual.Add<Bounce>();
  cards_ = &visual.Child("Cards").Stretch();
  cards_->Add<CardPile>(PileOptions{.layout = PileLayout::Stack});
}

Card* DiscardPile::Top() const {
  return cards_->Children().empty() ? nullptr : cards_->Children().back()->Get<Card>();
}

// Clears what the card carried over from a hand before it changes parent. Adopt keeps its seen
// size, and the tween then brings it to the pile's own.
void DiscardPile::Place(Card& card) {
  card.SetInteractable(false);
  card.SetInMatch(false);
  Adopt(card.object(), *cards_);
  tween::Scale(card.object(), 1, kDiscardSeconds);
  ShowTop();
}

Card* DiscardPile::TakeTop() {
  Card* top = Top();
  // The hand that takes it makes it its own child.
  if (top) top->object().SetParent(object());
  ShowTop();
  return top;
}

void DiscardPile::ShowTop() const {
  const int count = cards_->ChildCount();
  // Two are shown so that the card beneath is still seen while the top one flies in. With 5 cards,
  // those at 3 and 4 are active.
  for (int i = 0; i < count; ++i) cards_->Children()[i]->SetActive(i >= count - kDiscardsShown);
}

void DiscardPile::GetCard(Card& card) {
  Place(card);
  card.Sprite().FlyTo(cards_->WorldPosition(), kDiscardSeconds);
  card.SetVisible(true);
  AudioManager::Instance->PlaySound(kDealClip);
}

void DiscardPile::GetClosingCard(Card& card) {
  bounce_->SetOn(false);
  Place(card);
  card.Sprite().FlyTo(cards_->WorldPosition(), kClosingSeconds);
  card.SetVisible(false);
}

// Mirrors a refill, which keeps the last discard. The loop counts children, so each one has to be
// gone at once: a delayed removal would keep it running forever.
void DiscardPile::DestroyUnderTop() {
  while (cards_->ChildCount() > 1) cards_->Children().front()->DestroyAtOnce();
  ShowTop();
}

}  // namespace merivalo::rummy
