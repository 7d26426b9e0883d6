#pragma once

#include <functional>
#include <optional>

#include "engine/anim/tween.h"
#include "engine/core/component.h"

namespace merivalo {

class Draggable;
class PointerArea;

// A place where a Draggable may be dropped: a pile, a column, an end of a chain. By default it
// takes everything; a game narrows that with `accepts`, or by deriving and overriding Accepts.
class DropTarget : public Component {
 public:
  // Of the targets that take a drop, those of the lowest priority come first, and among them the
  // nearest: for a game whose rules try its places in a fixed order.
  int priority = 0;

  // The owner of the test, and the test itself; once the owner is gone the target takes nothing.
  void SetRule(const Tracked* owner, std::function<bool(const Draggable&)> accepts) {
    rule_owner_ = owner;
    accepts_ = std::move(accepts);
  }
  virtual bool Accepts(const Draggable& item) const;
  // Also when the target lies further away than another one that refused.
  Event<Draggable&> OnDropped;

 private:
  Ref<const Tracked> rule_owner_;
  std::function<bool(const Draggable&)> accepts_;
  bool has_rule() const { return static_cast<bool>(accepts_); }
};

// Lets the pointer lift its object, carry it along and drop it. At the end of a drag the object
// goes to the nearest DropTarget (of the lowest priority) that it overlaps and that accepts it; the
// game then puts it in its place. When none does, it flies back to where it was lifted from. It
// moves its object in the world and lifts it above the scene while it is carried.
class Draggable : public Component {
 public:
  // A drag starts only while this holds; a game shuts it for whatever is not to be moved.
  bool draggable = true;
  // While carried, it grows by this much and hangs this far above the finger.
  float lift_scale = 1;
  Vec2 lift_offset;
  float return_seconds = 0.15f;
  // Lifts it at the press rather than once the pointer moves, so that a tile or a card can be
  // tapped and dragged alike.
  bool lift_on_press = false;
  // With lift_on_press: a release within this many seconds of real time after the press is a tap.
  // It raises OnTapped in place of a drop, and the game then keeps the object or sends it home.
  float tap_seconds = 0;
  // Carries it with its position at the finger (and lift_offset), wherever it was gripped: for a
  // piece that hangs above the finger.
  bool hold_at_finger = false;

  bool Carried() const { return carried_; }
  // Carried, or on its way back.
  bool Away() const { return carried_ || returning_; }
  // Where it was lifted from, in the world.
  Vec2 HomePosition() const { return home_; }
  // Where the pointer is, or last was while it carried it, in the world: for a game whose places
  // take what the finger lets go over.
  Vec2 PointerPosition() const { return pointer_; }
  // A value of the game's, to know what is carried: a card's number, a tile's index.
  int payload = 0;

  // Sends it back as if no target had taken it: for a drag that a pause or a restart ends.
  void Cancel();
  // Flies it back to where it was lifted from, after a tap that took it nowhere.
  void SendHome();
  // Keeps its middle where `confine` puts it while it is carried: in a play area, below a line.
  // The owner of the rule; once it is gone the object goes anywhere.
  void SetConfinement(const Tracked* owner, std::function<Vec2(Vec2)> confine) {
    confine_owner_ = owner;
    confine_ = std::move(confine);
  }

  Event<Draggable&> OnLifted;
  Event<Draggable&> OnMoved;
  // It was dropped on `target`, which has been told first.
  Event<Draggable&, DropTarget&> OnDropped;
  // It sets off back to where it was lifted from: nothing took it, or the game sent it.
  Event<Draggable&> OnHeadingHome;
  // Nothing took it, and it is back where it was.
  Event<Draggable&> OnReturned;
  // Released within tap_seconds of the press; it is no longer carried, and stays where it is.
  Event<Draggable&> OnTapped;

 protected:
  void OnCreate() override;

 private:
  void Lift(Vec2 pointer);
  void Carry(Vec2 pointer);
  void Release();
  // The pointer let go: a tap or a drop.
  void LetGo();
  void Settle();
  void FlyHome();
  DropTarget* NearestTaker() const;

  PointerArea* area_ = nullptr;
  bool carried_ = false;
  Vec2 home_;
  Vec2 grip_;
  Vec2 pointer_;
  Vec2 home_scale_{1, 1};
  std::optional<int> home_order_;
  Tween flight_;
  bool returning_ = false;
  float lifted_at_ = 0;
  Ref<const Tracked> confine_owner_;
  std::function<Vec2(Vec2)> confine_;
};

}  // namespace merivalo
