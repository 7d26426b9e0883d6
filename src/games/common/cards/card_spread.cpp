/*
 * Spreads an object's children in a row, fanned if wanted, or in a centred grid, and glides them
 * to their places. Update asks PlaceOf for each card's position, scale and rotation every time,
 * from the child count and the object's size, so a change in either rearranges all cards that
 * nobody is carrying.
 */
#include "games/common/cards/card_spread.h"

#include "engine/core/time.h"
#include "games/common/cards/card_art.h"

namespace merivalo {
namespace {

constexpr float kGlidePerFrame = 0.24f;
// Closer than this, a card has arrived. Its picture is only drawn crisp at a size that is at rest.
constexpr float kRestDistance = 0.3f;

// Offsets symmetric about zero: four cards give -1.5, -0.5, 0.5 and 1.5.
float FromMiddle(int index, int count) { return index - (count - 1) / 2.f; }

}  // namespace

void CardSpread::Settle(Object& card) const {
  const Place place = PlaceOf(card.SiblingIndex());
  card.At(place.position).Scaled(place.scale).Rotated(place.rotation);
}

void CardSpread::SettleAll() const {
  for (Object* card : object().Children()) Settle(*card);
}

void CardSpread::Update() {
  const float t = Time::FrameFraction(kGlidePerFrame);
  for (int i = 0; i < object().ChildCount(); ++i) {
    Object& card = *object().Children()[i];
    // A card that is carried or flying is moved by whoever carries it.
    if (card.draw_order) continue;
    const Place place = PlaceOf(i);
    // The scale difference counts as a difference in card height, so a card in place but of the
    // wrong size keeps gliding. Rotation is not measured; it takes its final value when the other
    // two arrive.
    const float way = Distance(card.position, place.position) +
                      std::abs(card.scale.x - place.scale) * kCardSize.y;
    if (way < kRestDistance) {
      Settle(card);
    } else {
      card.At(Lerp(card.position, place.position, t))
          .Scaled(Lerp(card.scale.x, place.scale, t))
          .Rotated(Lerp(card.rotation, place.rotation, t));
    }
  }
}

CardSpread::Place CardSpread::PlaceOf(int index) const {
  const int count = object().ChildCount();
  return options_.wrap ? InGrid(index, count) : InRow(index, count);
}

CardSpread::Place CardSpread::InRow(int index, int count) const {
  const Vec2 room = object().Size();
  const float scale = std::min(options_.max_scale, room.y / kCardSize.y);
  // A single card would divide by zero below, in both `step` and `side`.
  if (count == 1) return {.scale = scale};

  const Vec2 card = kCardSize * scale;
  // The extra width that an end card needs when it leans by the full fan angle.
  const float lean_width = card.y * std::sin(Radians(std::abs(options_.fan)));
  // Cards keep their gap while there is room and overlap beyond that: 11 cards 100 wide, without a
  // fan, in a row of 500 get a step of (500 - 100) / 10 = 40.
  const float step = std::min(card.x + options_.gap, (room.x - card.x - lean_width) / (count - 1));
  const float x = FromMiddle(index, count) * step;
  const float side = FromMiddle(index, count) / FromMiddle(count - 1, count);
  // The cards lie on a parabola whose slope at either end equals the tilt of the end card.
  // Subtracting from 0.5 centres it in height: the middle rises by half the sag and the ends drop
  // by half.
  const float sag = step * (count - 1) / 4 * std::tan(Radians(options_.fan));
  return {{x, sag * (0.5f - side * side)}, scale, -side * options_.fan};
}

// The number of rows is the one that shows the cards largest; of several, the lowest.
CardSpread::Place CardSpread::InGrid(int index, int count) const {
  // A row of n cards has n - 1 gaps; one more gap in the room lets each card count as card plus
  // gap.
  const Vec2 room = object().Size() + Vec2{options_.gap, options_.gap};
  int rows = 1;
  float scale = 0;
  for (int tried = 1; tried <= count; ++tried) {
    const int across = (count + tried - 1) / tried;
    const float fit = std::min({options_.max_scale, (room.x / across - options_.gap) / kCardSize.x,
                                (room.y / tried - options_.gap) / kCardSize.y});
    // More rows with the same number across never fit better, so the strict test also rules out
    // empty rows: for 5 cards, 3 and 4 rows both need 2 across, and 4 cannot win.
    if (fit > scale) {
      scale = fit;
      rows = tried;
    }
  }
  const int columns = (count + rows - 1) / rows;
  const int row = index / columns;
  // The last row may be shorter and is centred by its own count: 7 cards in 2 rows make 4 and 3.
  const int in_row = std::min(columns, count - row * columns);
  const Vec2 step = kCardSize * scale + Vec2{options_.gap, options_.gap};
  return {step * Vec2{FromMiddle(index % columns, in_row), -FromMiddle(row, rows)}, scale};
}

}  // namespace merivalo
