/*
 * Implements the scene tree: layout relative to the parent, links between objects, activation and
 * destruction. Geometry is computed by walking up through the parents, while the active state is
 * cached in each object and pushed down by RefreshActive, which must run after a change to a flag
 * or parent it depends on. Destruction goes in stages: handlers run, Refs expire, the object is
 * unlinked, and World receives it.
 */
#include "engine/core/object.h"

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace merivalo {

Object::Object(std::string name, Object* parent)
    : name(std::move(name)), parent_(parent), active_(!parent || parent->active_) {}

// Frees the whole subtree but does not touch the parent's list, so the object must be unlinked
// beforehand, as DestroyAtOnce does.
Object::~Object() {
  for (const Object* child : children_) delete child;
  for (const Component* component : components_) delete component;
}

Object& Object::At(Vec2 point) {
  position = point;
  return *this;
}

Object& Object::Sized(Vec2 extent) {
  size = extent;
  return *this;
}

Object& Object::Scaled(float factor) {
  scale = {factor, factor};
  return *this;
}

Object& Object::Rotated(float degrees) {
  rotation = degrees;
  return *this;
}

Object& Object::Anchor(Vec2 point) {
  anchor_min = anchor_max = pivot = point;
  return *this;
}

Object& Object::Span(Vec2 min, Vec2 max, Insets margin) {
  anchor_min = min;
  anchor_max = max;
  // Size() adds this to the anchor span, hence the minus. In a parent 200 wide, margins of 10 left
  // and 30 right give -40, so a width of 160.
  size = -Vec2{margin.left + margin.right, margin.top + margin.bottom};
  // Depends on the pivot, so set that first. With the same margins and a centred pivot, x is 10 -
  // 20 = -10, which puts the middle at 90, halfway between 10 and 170.
  position = Vec2{margin.left, margin.bottom} + size * pivot;
  return *this;
}

Object& Object::DockTop(float height, Insets margin) {
  // Both anchors lie on the top edge, so a negative bottom margin creates the height. For height
  // 40 and top margin 8 it is -48, and the strip runs from 8 to 48 below the edge. The bottom
  // margin passed in is overwritten.
  margin.bottom = -margin.top - height;
  return Span({0, 1}, {1, 1}, margin);
}

Object& Object::DockBottom(float height, Insets margin) {
  margin.top = -margin.bottom - height;
  return Span({0, 0}, {1, 0}, margin);
}

Object& Object::Inactive() {
  SetActive(false);
  return *this;
}

Vec2 Object::Size() const {
  if (!parent_ || anchor_min == anchor_max) return size;
  return parent_->Size() * (anchor_max - anchor_min) + size;
}

Rect Object::LocalRect() const {
  const Vec2 extent = Size();
  return {-(extent * pivot), extent - extent * pivot};
}

Vec2 Object::AnchorPoint() const {
  if (!parent_) return {};
  // Measured from the parent's pivot, where its local space starts. Anchored at the left of a
  // centred parent 200 wide, this is -0.5 across, so -100.
  const Vec2 fraction = anchor_min + (anchor_max - anchor_min) * pivot - parent_->pivot;
  // Without an offset the parent's size does not matter, which saves the walk up the tree.
  return fraction == Vec2{} ? Vec2{} : parent_->Size() * fraction;
}

Vec2 Object::LocalPosition() const { return AnchorPoint() + position; }
void Object::SetLocalPosition(Vec2 point) { position = point - AnchorPoint(); }
Vec2 Object::WorldPosition() const { return ToWorld().origin; }

void Object::SetWorldPosition(Vec2 point) {
  SetLocalPosition(parent_ ? parent_->WorldToLocal(point) : point);
}

Rect Object::WorldRect() const { return ToWorld().Bounds(LocalRect()); }
Transform Object::ToParent() const { return Transform::From(LocalPosition(), rotation, scale); }
Transform Object::ToWorld() const { return parent_ ? parent_->ToWorld() * ToParent() : ToParent(); }

Object& Object::Child(std::string child_name) {
  return *children_.emplace_back(new Object(std::move(child_name), this));
}

void Object::SetParent(Object& parent) {
  if (ending_ || parent.ending_) return;
  // A cycle would make the recursive walks endless.
  if (parent.IsWithin(*this)) Fatal("an object cannot become its own descendant");
  // Read while the old parent still applies. Rotation and scale are not converted, so they now act
  // relative to the new parent.
  const Vec2 world = WorldPosition();
  std::erase(parent_->children_, this);
  parent_ = &parent;
  parent.children_.push_back(this);
  SetWorldPosition(world);
  RefreshActive();
}

int Object::SiblingIndex() const {
  if (!parent_) return 0;
  return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void Object::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The count is already without this object. Among three siblings, index 3 is clamped to 2, the
  // end; BringToFront relies on that.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), this);
}

void Object::BringToFront() {
  if (parent_) SetSiblingIndex(parent_->ChildCount());
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object* Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Object* child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    // Only the first child of a matching name is followed, even if a later namesake holds the rest
    // of the path.
    return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

Object* Object::FindDescendant(std::string_view descendant_name) const {
  for (Object* child : children_) {
    if (child->name == descendant_name) return child;
    if (Object* found = child->FindDescendant(descendant_name)) return found;
  }
  return nullptr;
}

void Object::SetActive(bool active) {
  active_self_ = active;
  RefreshActive();
}

// The whole subtree changes before any handler runs, so that an OnEnable can start a routine on a
// child. Handlers may change the tree; nothing is freed before the frame ends.
void Object::RefreshActive() {
  std::vector<Component*> affected;
  const auto mark = [&affected](const auto& mark_below, Object& object) -> void {
    const bool active =
        object.active_self_ && !object.ending_ && (!object.parent_ || object.parent_->active_);
    // An unchanged state ends the descent, since everything below derives from it.
    if (std::exchange(object.active_, active) == active) return;
    affected.insert(affected.end(), object.components_.begin(), object.components_.end());
    for (Object* child : object.children_) mark_below(mark_below, *child);
  };
  mark(mark, *this);
  for (Component* component : affected) {
    // Read afresh, because an earlier handler may have switched the object again.
    if (!component->object_->active_ && component->has_routines_) {
      Engine::Get<Scheduler>().Stop(*component, false);
    }
    component->RefreshRunning();
  }
}

void Object::MakePersistent() { SetParent(Scenes::PersistentRoot()); }

void Object::Destroy() { Engine::Get<World>().DestroyLater(*this); }

void Object::DestroyAtOnce() {
  // Makes a repeated call harmless, such as one from a handler during End.
  if (ending_) return;
  // All handlers run before any Ref expires, so that they can still reach their neighbours.
  End();
  ExpireAll();
  // Only the top of the subtree is unlinked; its descendants stay attached, so its destructor
  // reaches them.
  if (parent_) std::erase(parent_->children_, this);
  parent_ = nullptr;
  Engine::Get<World>().Bury(this);
}

void Object::DestroyChildren() {
  // Iterates over a copy, as each child erases itself from the list.
  for (Object* child : std::vector(children_)) child->DestroyAtOnce();
}

void Object::End() {
  // Set first, so that the refresh turns the subtree inactive and SetParent refuses to move this
  // object.
  ending_ = true;
  RefreshActive();
  for (Component* component : std::vector(components_)) component->End();
  // A handler may move a child elsewhere, and that one lives on.
  for (Object* child : std::vector(children_)) {
    if (child->parent_ == this) child->End();
  }
}

void Object::ExpireAll() {
  Expire();
  for (Component* component : components_) component->Expire();
  for (Object* child : children_) child->ExpireAll();
}

void Object::Attach(Component* component) {
  component->object_ = this;
  components_.push_back(component);
  // The object and the list are set by now, so OnCreate can reach its neighbours. The component
  // counts as created only once this returns.
  component->OnCreate();
  component->created_ = true;
  component->RefreshRunning();
}

}  // namespace merivalo
