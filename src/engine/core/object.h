#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace merivalo {

// Points of a rectangle, as fractions of its size.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5}, kCenter{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
}  // namespace anchor

// A named rectangle in the scene tree that carries components. Later siblings are drawn above
// earlier ones. An object's local space has its origin at the pivot; world space is in dp with its
// origin at the centre of the canvas.
//
//   Object& coin = tray.Child("Coin").Anchor(anchor::kLeft).At(8, 0).Sized(32, 32);
//   coin.Add<Image>("icons/coin");
class Object final : public Tracked {
 public:
  ~Object();

  std::string name;

  // The part of the parent's rectangle that this one hangs on.
  Vec2 anchor_min = anchor::kCenter;
  Vec2 anchor_max = anchor::kCenter;
  Vec2 pivot = anchor::kCenter;
  // From the anchors to the pivot.
  Vec2 position;
  // Added to the span between the anchors: the whole size when they coincide.
  Vec2 size;
  Vec2 scale{1, 1};
  float rotation = 0;
  // When set, this object and its children leave their place in the tree and are drawn and hit in
  // that layer. The scene is in layer 0, persistent objects in kPersistentLayer.
  std::optional<int> draw_order;

  // Placement, for chaining.
  Object& At(float x, float y) { return At({x, y}); }
  Object& At(Vec2 point);
  Object& Sized(float width, float height) { return Sized({width, height}); }
  Object& Sized(Vec2 extent);
  Object& Scaled(float factor);
  Object& Rotated(float degrees);
  // Hangs this object's `point` on the same point of its parent.
  Object& Anchor(Vec2 point);
  // Hangs its pivot, by default its middle, on that point of its parent. Place and size it
  // afterwards.
  Object& Pin(Vec2 point) { return Span(point, point); }
  // Covers a part of the parent, given in fractions, less a margin.
  Object& Span(Vec2 min, Vec2 max, Insets margin = {});
  Object& Stretch(Insets margin = {}) { return Span({0, 0}, {1, 1}, margin); }
  // A strip of the parent's width along its top or bottom edge.
  Object& DockTop(float height, Insets margin = {});
  Object& DockBottom(float height, Insets margin = {});
  Object& Inactive();

  // Geometry, worked out on request and so never stale.
  Vec2 Size() const;
  Rect LocalRect() const;
  // The pivot in the parent's local space.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 point);
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 point);
  Rect WorldRect() const;
  Transform ToParent() const;
  Transform ToWorld() const;
  Vec2 WorldToLocal(Vec2 point) const { return ToWorld().Inverse()(point); }

  // The tree. A new child is the last one, centred and of size 0.
  Object& Child(std::string child_name);
  Object* Parent() const { return parent_; }
  const std::vector<Object*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  // Makes it the last child of `parent`, at the same world position.
  void SetParent(Object& parent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront();
  // Also true for `ancestor` itself.
  bool IsWithin(const Object& ancestor) const;
  // A child by name, or a descendant by a path such as "Panel/Title".
  Object* Find(std::string_view path) const;
  // The first descendant of that name, depth first.
  Object* FindDescendant(std::string_view descendant_name) const;

  bool ActiveSelf() const { return active_self_; }
  // This object and all its ancestors are active.
  bool Active() const { return active_; }
  void SetActive(bool active);

  // Moves it out of the scene, so that it survives scene changes and is drawn above them.
  void MakePersistent();

  // At the end of the frame.
  void Destroy();
  // It leaves the tree now and its Refs read as absent; code that is running in it stays safe.
  void DestroyAtOnce();
  void DestroyChildren();

  template <class T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(component);
    return *component;
  }
  // The first component of that type here, or null.
  template <class T>
  T* Get() const {
    for (Component* component : components_) {
      if (auto* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  // Here or in the nearest ancestor.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  // Here or in the first descendant, active or not.
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
      found = (*child)->GetInChildren<T>();
    }
    return found;
  }
  // Here and in all descendants, active or not, depth first.
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all;
    Collect(all);
    return all;
  }
  const std::vector<Component*>& Components() const { return components_; }

 private:
  friend class Component;
  friend class World;

  Object(std::string name, Object* parent);

  template <class T>
  void Collect(std::vector<T*>& all) const {
    for (Component* component : components_) {
      if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    for (const Object* child : children_) child->Collect(all);
  }
  void Attach(Component* component);
  Vec2 AnchorPoint() const;
  void RefreshActive();
  void End();
  void ExpireAll();

  // Children and components are owned.
  Object* parent_;
  std::vector<Object*> children_;
  std::vector<Component*> components_;
  bool active_self_ = true;
  bool active_;
  bool ending_ = false;
};

inline constexpr int kPersistentLayer = 1000;

}  // namespace merivalo
