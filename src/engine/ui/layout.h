#pragma once

#include <vector>

#include "engine/ui/arranger.h"
#include "engine/ui/axis.h"

namespace merivalo {

// Places its object's active children in sibling order. It arranges again only when its options,
// its size or the children (their set, order or size) change, so a child may be moved or tweened
// in between. Disable it to switch it off.
class Layout : public Arranger {
 public:
  void Rebuild() final;

 protected:
  void OnEnable() override;
  bool Stale() const override;

  virtual void Arrange(const std::vector<Object*>& children) = 0;

 private:
  struct Entry {
    Ref<Object> child;
    Vec2 size;
  };

  void Start() override;

  std::optional<Rect> rect_;
  std::vector<Entry> entries_;
};

struct LayoutOptions {
  float spacing = 0;
  Insets padding;
  // Where the children go when there is room to spare.
  Vec2 align = anchor::kCenter;
  // Sets the children's size: to equal shares along the line, to the whole room across it.
  bool expand_width = false;
  bool expand_height = false;
  // Sets the object's own size to that of its content.
  bool fit_width = false;
  bool fit_height = false;

  bool operator==(const LayoutOptions&) const = default;
};

// Children in one line. Use HorizontalLayout or VerticalLayout.
class LineLayout : public Layout {
 public:
  LayoutOptions options;

 protected:
  LineLayout(Axis axis, LayoutOptions options) : options(options), axis_(axis) {}

 private:
  bool Stale() const override;
  void Arrange(const std::vector<Object*>& children) override;

  Axis axis_;
  LayoutOptions applied_;
};

// From left to right.
class HorizontalLayout : public LineLayout {
 public:
  explicit HorizontalLayout(LayoutOptions options) : LineLayout(Axis::Horizontal, options) {}
  explicit HorizontalLayout(float spacing = 0) : HorizontalLayout(LayoutOptions{spacing}) {}
};

// From top to bottom.
class VerticalLayout : public LineLayout {
 public:
  explicit VerticalLayout(LayoutOptions options) : LineLayout(Axis::Vertical, options) {}
  explicit VerticalLayout(float spacing = 0) : VerticalLayout(LayoutOptions{spacing}) {}
};

struct GridOptions {
  // The size that every child gets.
  Vec2 cell;
  Vec2 spacing;
  // Fixes one of the two counts. With neither, a row holds as many cells as fit.
  int columns = 0;
  int rows = 0;
  Insets padding;
  // Where the block of cells goes when there is room to spare.
  Vec2 align = anchor::kCenter;
  // The corner of the first cell.
  Vec2 start = anchor::kTopLeft;
  // Sets the object's own size to that of its content.
  bool fit_width = false;
  bool fit_height = false;

  bool operator==(const GridOptions&) const = default;
};

// Equal cells, row by row.
class GridLayout : public Layout {
 public:
  explicit GridLayout(GridOptions options) : options(options) {}

  GridOptions options;

 private:
  bool Stale() const override;
  void Arrange(const std::vector<Object*>& children) override;

  GridOptions applied_;
};

}  // namespace merivalo
