/*
 * Draws the card table and turns gestures into events, while the rules in logic_ decide where a
 * card lies. OnCreate builds the felt, the slots, the piles and then the cards, which start as
 * children of the stock; Show later puts them where the rules have them. A drag runs through Lift,
 * its moves and a drop or return, and carried_ and carried_at_ hold its state between those steps.
 * HoldOver and Release do the like for a card that is glided by a caller. LateUpdate then crops
 * covered cards and keeps a carried run together.
 */
#include "games/klondike/table_view.h"

#include <cmath>

#include "engine/anim/particles.h"
#include "engine/core/log.h"
#include "engine/input/pointer_area.h"
#include "engine/render/image.h"
#include "games/common/cards/card_art.h"
#include "games/common/cards/card_pile.h"
#include "games/common/cards/card_sprite.h"
#include "games/common/cards/felt.h"
#include "shell/kit/drag_drop.h"
#include "shell/kit/theme.h"

namespace merivalo::klondike {
namespace {

constexpr float kStarsDelay = 0.1f;
constexpr float kStarsBelow = 20;

// Of the piles that hide the cards under their top ones, how many they still show.
constexpr int kShownOnStock = 2;
constexpr int kShownOnStacks = 4;

// The table's top row: the stock, the waste with room for its fan, and the four foundations.
Vec2 PlaceOfPile(int pile) {
  // The centre of a column, with the table's middle at 0. Seven columns make the table 736 wide,
  // so column 0 lies at -368 + 50 = -318 and column 6 at 318.
  const auto column_x = [](int column) {
    return -kTableSize.x / 2 + kDeckWidth / 2 + column * kColumnPitch;
  };
  const float top_row = kTableSize.y / 2 - kDeckHeight / 2;
  if (pile == kStockPile) return {column_x(0), top_row};
  if (pile == kWastePile) return {column_x(1), top_row};
  // The foundations stand over the last four columns, which leaves column 2 free for the waste's
  // fan.
  if (pile < kFoundations) return {column_x(3 + pile), top_row};
  return {column_x(pile - kFirstColumn), top_row - kDeckHeight - kRowGap};
}

Sprite SlotPicture(int pile) {
  if (pile == kStockPile) return "klondike/pack_deck_rotate";
  if (pile < kFoundations) return "klondike/slot_ace";
  if (pile == kWastePile) return "klondike/slot";
  return "klondike/slot_king";
}

Sprite FaceOf(const Card& card) {
  // The suits of the common faces run clubs, diamonds, hearts, spades.
  constexpr FrenchSuit kSuitOf[] = {FrenchSuit::Spades, FrenchSuit::Hearts, FrenchSuit::Clubs,
                                    FrenchSuit::Diamonds};
  // CardType is used as an index here, so it must lie in 0 to 3; type 0 gives spades.
  return FrenchCardFace(kSuitOf[card.CardType], card.Number);
}

// A pile that takes a drop as the rules' drop test says, in the rules' order.
class PileTarget : public DropTarget {
 public:
  PileTarget(const TableView& table, const CardLogic& logic, int pile)
      : table_(table), logic_(logic), pile_(pile) {
    // The pile's index doubles as the priority, and the drop handler in AddCard reads it back to
    // learn which pile took the card.
    priority = pile;
  }

  bool Accepts(const Draggable& item) const override {
    // LogDrop repeats these two tests in the same order, so a change to one belongs in the other
    // too.
    return table_.Overlaps(pile_, item.payload) && logic_.AcceptCard(pile_, item.payload);
  }

 private:
  const TableView& table_;
  const CardLogic& logic_;
  int pile_;
};

}  // namespace

void TableView::OnCreate() {
  Log("Llega");
  felt_ = &AddFeltTable(object());
  table_ = &object().Child("Table").Sized(kTableSize).Scaled(kTableScale);
  // All the empty places first, so that they are drawn together.
  for (int pile = 0; pile < kPileCount; ++pile) {
    Object& slot = table_->Child("Slot").At(PlaceOfPile(pile)).Sized(kDeckWidth, kDeckHeight);
    slots_[pile] = &slot.Add<Image>(SlotPicture(pile));
  }
  for (int pile = 0; pile < kPileCount; ++pile) AddPile(pile, PlaceOfPile(pile));
  stars_object_ = &table_->Child("Stars").Sized(kDeckWidth, kDeckHeight / 3);
  // One layer under the dragged cards, so that the stars show around a carried card and not over
  // it.
  stars_object_->draw_order = theme::layer::kDragged - 1;
  stars_ = &stars_object_->Add<Particles>(ParticleStyle{.colors = {theme::kGold, kWhite},
                                                        .shape = ParticleShape::Sparkle,
                                                        .burst = 0,
                                                        .rate = 24,
                                                        .lifetime = {0.35f, 0.6f},
                                                        .size = {10, 18},
                                                        .speed = {20, 60},
                                                        .end_scale = 0.2f,
                                                        .real_time = true},
                                          false);
  // The cards come after the piles because AddCard hangs each one on the stock, which must already
  // be in piles_.
  for (int card = 0; card < Public::CARD_NUMS; ++card) AddCard(card);
  Log("Post Init Card Nodes");
  Log("Post Init All Deck Array");
}

void TableView::AddPile(int pile, Vec2 at) {
  Object& slot = slots_[pile]->object();
  const bool column = pile >= kFirstColumn && pile < kWastePile;
  // A column reaches from its slot's top edge to the bottom of the table: 567 + 318 + 75 = 960.
  // That is just what 19 fanned cards need, 150 + 18 * 45.
  const float height = column ? kTableSize.y / 2 + at.y + kDeckHeight / 2 : kDeckHeight;
  Object& place = table_->Child(column                ? "Column"
                                : pile < kFoundations ? "Foundation"
                                : pile == kWastePile  ? "Waste"
                                                      : "Stock");
  // Its top edge lies along the slot's; the cards go down from there.
  place.At(at.x, at.y + kDeckHeight / 2 - height / 2).Sized(kDeckWidth, height);
  // Steps are shares of the card's size: 45 / 150 = 0.3 down a column, and 30 / 100 = 0.3 along
  // the waste.
  const float step = kVerticalSpace / kDeckHeight;
  place.Add<CardPile>(
      column ? PileOptions{.layout = PileLayout::Fan, .face_up_step = step, .face_down_step = step}
      : pile == kWastePile ? PileOptions{.layout = PileLayout::Deal,
                                         .face_up_step = kWasteHorizontalSpace / kDeckWidth}
                           : PileOptions{});
  // The stock and the waste get no target, so a dragged card cannot be dropped on them.
  if (pile != kStockPile && pile != kWastePile) place.Add<PileTarget>(*this, logic_, pile);
  if (pile == kStockPile) {
    slot.Add<PointerArea>().OnTap.Add(this, [this](const PointerEvent&) { OnStockTapped(); });
  }
  piles_[pile] = &place;
}

void TableView::AddCard(int card) {
  Object& object = piles_[kStockPile]->Child("Card");
  object.Add<CardSprite>(FaceOf(logic_.CardsArray[card]), CardBack());
  shown_numbers_[card] = logic_.CardsArray[card].CardNumber;
  auto& drag = object.Add<Draggable>();
  drag.payload = card;
  // Locked until Show copies IsDraggable from the rules.
  drag.draggable = false;
  drag.OnLifted.Add(this, [this, card](Draggable&) { Lift(card); });
  drag.OnMoved.Add(this, [this, card](Draggable& item) {
    // Kept because the card is already back in its pile when a return is reported, and Overlaps
    // must judge the place where it was let go.
    carried_at_ = item.object().WorldPosition();
    PlaceAbove(card);
  });
  drag.OnDropped.Add(this, [this, card](Draggable&, DropTarget& target) {
    // This comes before carried_ is cleared, since Overlaps uses carried_at_ only for the carried
    // card. The event goes out last, so that its handlers find no drag under way.
    LogDrop(card);
    stars_->Stop();
    stars_start_.Stop();
    const int pile = static_cast<PileTarget&>(target).priority;
    carried_ = -1;
    Release(card);
    OnCardDropped(card, pile);
  });
  drag.OnReturned.Add(this, [this, card](Draggable&) {
    const bool refused = LogDrop(card);
    stars_->Stop();
    stars_start_.Stop();
    carried_ = -1;
    Release(card);
    OnCardReturned(card, refused);
  });
  object.Get<PointerArea>()->OnTap.Add(this, [this, card](const PointerEvent&) {
    // Cards in the stock lie over its slot, so a tap on one has to count as a tap on the stock.
    if (logic_.CardsArray[card].Deck == kStockPile) OnStockTapped();
  });
  cards_[card] = &object;
}

void TableView::Show(bool at_once) {
  for (int pile = 0; pile < kPileCount; ++pile) {
    const Deck& deck = logic_.AllDeckArray[pile];
    for (int i = 0; i < deck.GetCardNums(); ++i) {
      const int card = deck.CardsArray[i];
      Object& object = *cards_[card];
      if (object.Parent() != piles_[pile]) object.SetParent(*piles_[pile]);
      // The sibling index equals the card's index in the rules' pile; HoldOver relies on this when
      // it asks for the card's home place.
      object.SetSiblingIndex(i);
      const Card& state = logic_.CardsArray[card];
      auto& sprite = *object.Get<CardSprite>();
      // A deal gives each card object a number of its own.
      if (shown_numbers_[card] != state.CardNumber) {
        shown_numbers_[card] = state.CardNumber;
        sprite.SetFace(FaceOf(state));
      }
      // The cards of the stock turn where no one sees them.
      if (at_once || pile == kStockPile) {
        if (sprite.FaceUp() != state.FaceUp() || pile != kStockPile)
          sprite.SetFaceUp(state.FaceUp());
      } else if (sprite.FaceUp() != state.FaceUp()) {
        sprite.Flip(state.FaceUp());
      }
      object.Get<Draggable>()->draggable = state.IsDraggable;
    }
    if (at_once) piles_[pile]->Get<CardPile>()->SettleAll();
    // A place under cards is not drawn; the stock's still takes taps.
    slots_[pile]->SetEnabled(deck.GetCardNums() == 0);
    ShowActiveCards(pile);
  }
  slots_[kStockPile]->sprite = Sprite(std::string("klondike/") + std::string(logic_.PackDeckBg()));
}

// The cards deep in the stock, the waste and the foundations cannot be seen.
void TableView::ShowActiveCards(int pile) {
  const int shown = pile == kStockPile                          ? kShownOnStock
                    : pile < kFoundations || pile == kWastePile ? kShownOnStacks
                                                                : kLongestColumn;
  const Deck& deck = logic_.AllDeckArray[pile];
  for (int i = 0; i < deck.GetCardNums(); ++i) {
    // With 10 cards in the waste and 4 to show, indexes 6 to 9 stay active. A pile shorter than
    // its limit gives a bound below 0, and all its cards stay.
    cards_[deck.CardsArray[i]]->SetActive(i >= deck.GetCardNums() - shown);
  }
}

void TableView::SetBack(Sprite back) {
  for (Object* card : cards_) card->Get<CardSprite>()->SetBack(back);
}

void TableView::SetCloth(BackdropColors cloth) {
  felt_->DestroyAtOnce();
  felt_ = &AddFeltTable(object(), cloth);
  // Index 0 puts the new felt before the table again, where OnCreate first made it.
  felt_->SetSiblingIndex(0);
}

void TableView::CancelDrag() {
  if (carried_ < 0) return;
  // carried_ is not cleared here: the handlers set up in AddCard do that when the Draggable
  // reports the end of the drag.
  cards_[carried_]->Get<Draggable>()->Cancel();
}

void TableView::Lift(int card) {
  carried_ = card;
  // No move has been reported yet, so without this Overlaps could still see the place of an
  // earlier drag.
  carried_at_ = cards_[card]->WorldPosition();
  // First, so that a hint that is under way lets go of these cards before they are taken up.
  OnCardLifted(card);
  const Deck& deck = logic_.AllDeckArray[logic_.CardsArray[card].Deck];
  bool above = false;
  for (const int each : deck.CardsArray) {
    above = above || each == card;
    // The lifted card is left to its Draggable. Lifting the second of three cards raises only the
    // third here.
    if (above && each != card) cards_[each]->draw_order = theme::layer::kDragged;
  }
  stars_start_ = StartRoutine(StartStars());
}

Routine TableView::StartStars() {
  // A drop or return within this delay stops the routine, so a short touch does not start the
  // stars after the card is down.
  co_await Seconds(kStarsDelay);
  stars_->Play();
}

// The cards above a carried or gliding one hang under it.
void TableView::PlaceAbove(int card) {
  const int pile = logic_.CardsArray[card].Deck;
  if (pile < 0) return;
  const Deck& deck = logic_.AllDeckArray[pile];
  const Object& held = *cards_[card];
  int k = 0;
  bool above = false;
  for (const int each : deck.CardsArray) {
    above = above || each == card;
    if (!above) continue;
    // The held card has k = 0 and keeps its position; the next two lie 45 and 90 below it.
    // Positions are local, so the run must share the held card's parent.
    cards_[each]->At(held.position - Vec2{0, kVerticalSpace * static_cast<float>(k++)});
  }
}

// Covered cards of a pile that has come to rest are drawn only as far as they show: a strip in a
// column, nothing under the top card of a foundation or the stock.
void TableView::LateUpdate() {
  // A column shows 45 / 150 = 0.3 of a covered card; the extra 0.05 runs on under the next card,
  // so that no gap opens at its edge.
  constexpr float kShownPart = kVerticalSpace / kDeckHeight + 0.05f;
  for (int pile = 0; pile < kPileCount; ++pile) {
    if (pile == kWastePile) continue;
    const bool settled = piles_[pile]->Get<CardPile>()->Settled();
    const bool column = pile >= kFirstColumn;
    const Deck& deck = logic_.AllDeckArray[pile];
    for (int i = 0; i < deck.GetCardNums(); ++i) {
      Object& card = *cards_[deck.CardsArray[i]];
      const int above = deck.GetCardNums() - 1 - i;
      // A card with a draw order is held by a drag or a hint and is drawn whole, as are all cards
      // of a pile still in motion.
      const bool covered = settled && above >= 1 && !card.draw_order;
      card.Get<CardSprite>()->ShowTopPart(!covered ? 1 : column ? kShownPart : 0);
    }
  }
  if (carried_ < 0) return;
  PlaceAbove(carried_);
  stars_object_->SetWorldPosition(cards_[carried_]->WorldPosition());
  stars_object_->position.y -= kStarsBelow;
}

void TableView::HoldOver(int card, int pile, float progress) {
  Object& held = *cards_[card];
  const int from = logic_.CardsArray[card].Deck;
  const CardPile& home = *piles_[from]->Get<CardPile>();
  // The start is the card's home place and not where it is now, so a progress of 0.5 gives the
  // midpoint however often this is called. World coordinates are needed because the two piles are
  // different parents.
  const Vec2 start = piles_[from]->ToWorld()(home.PlaceOf(held.SiblingIndex()));
  const Deck& deck = logic_.AllDeckArray[from];
  bool above = false;
  for (const int each : deck.CardsArray) {
    above = above || each == card;
    // Unlike Lift, this raises the card itself too, since no Draggable does it here.
    if (above) cards_[each]->draw_order = theme::layer::kDragged;
  }
  held.SetWorldPosition(Lerp(start, NextPlaceOn(pile), std::clamp(progress, 0.f, 1.f)));
  PlaceAbove(card);
}

void TableView::Release(int card) {
  // Going through all the cards saves keeping a list of those that Lift or HoldOver raised.
  for (Object* each : cards_) {
    if (each != cards_[card] && !each->draw_order) continue;
    // The carried card itself belongs to the Draggable until it lets go.
    if (!each->Get<Draggable>()->Carried()) each->draw_order.reset();
  }
}

Vec2 TableView::NextPlaceOn(int pile) const {
  const CardPile& target = *piles_[pile]->Get<CardPile>();
  const int count = logic_.AllDeckArray[pile].GetCardNums();
  // A foundation uses its top card's index, other piles the next free one: three cards give 2 on a
  // foundation and 3 on a column. An empty foundation gives 0.
  const int index = pile < kFoundations ? std::max(0, count - 1) : count;
  return piles_[pile]->ToWorld()(target.PlaceOf(index));
}

Vec2 TableView::TableLocal(Vec2 world) const { return table_->WorldToLocal(world); }

// The foundations, then the columns, in the order in which a drop tries them.
bool TableView::LogDrop(int card) const {
  bool refused = false;
  for (int pile = 0; pile < kWastePile; ++pile) {
    if (!Overlaps(pile, card)) {
      Log("no hay overlap");
      continue;
    }
    Log("overlaps");
    if (logic_.AcceptCard(pile, card)) {
      Log("el deck acepta");
      // The first pile that accepts ends the walk, so a refusal counts only if it came before
      // that. A card that lay over no pile gives false.
      break;
    }
    Log("el deck no acepta");
    refused = true;
  }
  return refused;
}

bool TableView::Overlaps(int pile, int card) const {
  // A card let go over its own pile is not a refusal.
  if (logic_.CardsArray[card].Deck == pile) return false;
  const CardPile& target = *piles_[pile]->Get<CardPile>();
  const int count = logic_.AllDeckArray[pile].GetCardNums();
  // The height comes from the top card, which moves down as a column grows: with five cards it
  // lies at 318 - 4 * 45 = 138. An empty pile uses place 0.
  const Vec2 reference =
      TableLocal(piles_[pile]->ToWorld()(target.PlaceOf(std::max(0, count - 1))));
  const Vec2 at = TableLocal(carried_ == card ? carried_at_ : cards_[card]->WorldPosition());
  // The centres must be less than 90 apart sideways and less than 150 in height. Columns are 106
  // apart, so a card halfway between two, 53 from each, can lie over both, and the order of the
  // piles decides.
  return std::abs(at.x - PlaceOfPile(pile).x) < kDeckWidth - 10 &&
         std::abs(at.y - reference.y) < kDeckHeight;
}

}  // namespace merivalo::klondike
