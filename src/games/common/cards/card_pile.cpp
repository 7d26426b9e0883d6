/*
 * Places a pile's cards by their index among the object's children and glides them there. PlaceOf
 * is the single source of positions for Update, Settled and SettleAll. It works from the current
 * children and options on every call, so a card added, removed or turned over shifts the others
 * without any notice to the pile.
 */
#include "games/common/cards/card_pile.h"

#include <algorithm>

#include "engine/core/time.h"
#include "games/common/cards/card_art.h"
#include "games/common/cards/card_sprite.h"

namespace merivalo {
namespace {

constexpr float kGlidePerFrame = 0.3f;
constexpr float kRestDistance = 0.3f;

// A child without a CardSprite counts as face up.
bool FaceDown(const Object& card) {
  const CardSprite* sprite = card.Get<CardSprite>();
  return sprite && !sprite->FaceUp();
}

}  // namespace

Object* CardPile::Top() const {
  return object().Children().empty() ? nullptr : object().Children().back();
}

float CardPile::StepAfter(int index) const {
  const auto& cards = object().Children();
  const bool down = index < static_cast<int>(cards.size()) && FaceDown(*cards[index]);
  return down ? options_.face_down_step : options_.face_up_step;
}

Vec2 CardPile::PlaceOf(int index) const {
  const Rect rect = object().LocalRect();
  // Centred across the rectangle, with the card's top edge on the rectangle's top; y points up.
  const Vec2 first{(rect.min.x + rect.max.x) / 2, rect.max.y - kCardSize.y / 2};
  switch (options_.layout) {
    case PileLayout::Stack:
      return first;
    case PileLayout::Deal: {
      // With 5 cards and 3 shown, cards 0 to 2 lie on the first place, card 3 one step along and
      // card 4 two.
      const int spread_from = std::max(0, Count() - options_.dealt_shown);
      const int along = std::max(0, index - spread_from);
      return first + Vec2{along * options_.face_up_step * kCardSize.x, 0};
    }
    case PileLayout::Fan:
      break;
  }
  float total = 0;
  for (int below = 0; below + 1 < Count(); ++below) total += StepAfter(below);
  // The last card takes a full height, so the steps must fit in `max_extent` - 1. Thirteen face-up
  // cards at 0.25 add up to 3; with an extent of 3 they are squeezed by 2/3. An extent of 1 or
  // less turns this off.
  const float squeeze = options_.max_extent > 1 && total > options_.max_extent - 1
                            ? (options_.max_extent - 1) / total
                            : 1;
  float down = 0;
  for (int below = 0; below < index; ++below) down += StepAfter(below);
  return first - Vec2{0, down * squeeze * kCardSize.y};
}

// Unlike Update, this also moves cards that have a draw order.
void CardPile::SettleAll() const {
  for (int i = 0; i < Count(); ++i) object().Children()[i]->At(PlaceOf(i));
}

bool CardPile::Settled() const {
  for (int i = 0; i < Count(); ++i) {
    if (Distance(object().Children()[i]->position, PlaceOf(i)) >= kRestDistance) return false;
  }
  return true;
}

void CardPile::Update() {
  const float t = Time::FrameFraction(kGlidePerFrame);
  for (int i = 0; i < Count(); ++i) {
    Object& card = *object().Children()[i];
    // A card that is carried or flying is moved by whoever carries it.
    if (card.draw_order) continue;
    const Vec2 place = PlaceOf(i);
    // Lerp covers only a share of the way that is left, so the last bit is jumped; otherwise the
    // card would merely creep closer.
    card.At(Distance(card.position, place) < kRestDistance ? place : Lerp(card.position, place, t));
  }
}

}  // namespace merivalo
