/*
 * Places an object's active children in a line or a grid and remembers the outcome, so that it can
 * tell when to do it again. Rebuild picks the children, has the subclass's Arrange size and place
 * them, then records the resulting sizes; Stale compares the present state with that record. Both
 * arrangements measure their content first, let RoomFor resize the object if asked, and only then
 * align the block in the room that is left. Child positions are not recorded, so moving a child
 * does not trigger a new arrangement.
 */
#include "engine/ui/layout.h"

namespace merivalo {
namespace {

// Keeps a cell that fits exactly from being lost to rounding.
constexpr float kFitTolerance = 0.001f;

// Gives it that extent whatever its anchors are.
void SetExtent(Object& object, Axis axis, float extent) {
  // The difference is what the anchors contribute. If Size() is 300 and size is -20, they span
  // 320, and an extent of 200 needs a size of -120.
  const float spanned = On(axis, object.Size()) - On(axis, object.size);
  On(axis, object.size) = extent - spanned;
}

// Sizes `object` around `content` where asked to, and returns the room within the padding.
template <class Options>
Rect RoomFor(Object& object, Vec2 content, const Options& options) {
  // Insetting an empty rectangle gives minus the padding, so subtracting it adds the padding to
  // the content.
  const Vec2 padded = content - Rect{}.Inset(options.padding).Size();
  if (options.fit_width) SetExtent(object, Axis::Horizontal, padded.x);
  if (options.fit_height) SetExtent(object, Axis::Vertical, padded.y);
  // Must be read after the resizing above, so that the room is that of the new size.
  return object.LocalRect().Inset(options.padding);
}

// The bottom left corner of a block of `size` that is aligned in `room`.
Vec2 Aligned(Rect room, Vec2 size, Vec2 align) { return room.At(align) - size * align; }

void PlaceCorner(Object& child, Vec2 corner) {
  child.SetLocalPosition(corner + child.Size() * child.pivot);
}

// Rounds up: 7 by 3 gives 9 / 3 = 3. `by` must be positive.
int DivideUp(int count, int by) { return (count + by - 1) / by; }

}  // namespace

void Layout::Rebuild() {
  std::vector<Object*> children = object().Children();
  std::erase_if(children, [](const Object* child) { return !child->ActiveSelf(); });
  Arrange(children);
  // Recorded after Arrange, which may resize both the object and its children; sizes taken earlier
  // would make Stale report the layout's own changes.
  rect_ = object().LocalRect();
  entries_.clear();
  for (Object* child : children) entries_.push_back({child, child->Size()});
}

// An empty rect_ equals no rectangle, so the next Stale is true.
void Layout::OnEnable() { rect_.reset(); }

// So that whatever starts after it finds the children in place.
void Layout::Start() {
  if (Stale()) Rebuild();
}

bool Layout::Stale() const {
  if (rect_ != object().LocalRect()) return true;
  // Walks the record and the active children in step, so an added, removed, reordered or resized
  // child shows up as a mismatch.
  auto entry = entries_.begin();
  for (const Object* child : object().Children()) {
    if (!child->ActiveSelf()) continue;
    if (entry == entries_.end() || entry->child != child || entry->size != child->Size()) {
      return true;
    }
    ++entry;
  }
  // Entries left over belong to children that have gone from the end.
  return entry != entries_.end();
}

bool LineLayout::Stale() const { return options != applied_ || Layout::Stale(); }

void LineLayout::Arrange(const std::vector<Object*>& children) {
  applied_ = options;
  const Axis across = Across(axis_);
  const auto count = static_cast<float>(children.size());
  const float gaps = options.spacing * std::max(count - 1, 0.f);
  const auto expands = [this](Axis axis) {
    return axis == Axis::Horizontal ? options.expand_width : options.expand_height;
  };

  const Vec2 offered = object().LocalRect().Inset(options.padding).Size();
  Vec2 content;
  On(axis_, content) = gaps;
  for (Object* child : children) {
    // Equal shares of what the gaps leave: 320 wide with three children and a spacing of 10 gives
    // (320 - 20) / 3 = 100 each. The count cannot be zero inside the loop.
    if (expands(axis_)) SetExtent(*child, axis_, std::max(On(axis_, offered) - gaps, 0.f) / count);
    if (expands(across)) SetExtent(*child, across, std::max(On(across, offered), 0.f));
    // Measured after any expansion, so the content reflects the final sizes.
    On(axis_, content) += On(axis_, child->Size());
    On(across, content) = std::max(On(across, content), On(across, child->Size()));
  }

  const Rect room = RoomFor(object(), content, options);
  const float block_start = On(axis_, Aligned(room, content, options.align));
  float used = 0;
  for (Object* child : children) {
    const float length = On(axis_, child->Size());
    Vec2 corner = Aligned(room, child->Size(), options.align);
    // y grows upwards, so a vertical line counts down from the top of the block. Two children 50
    // high with a spacing of 10 make 110, and their corners lie at 60 and 0. Across the line, each
    // child is aligned by itself.
    On(axis_, corner) =
        block_start + (axis_ == Axis::Horizontal ? used : content.y - used - length);
    PlaceCorner(*child, corner);
    used += length + options.spacing;
  }
}

bool GridLayout::Stale() const { return options != applied_ || Layout::Stale(); }

void GridLayout::Arrange(const std::vector<Object*>& children) {
  applied_ = options;
  const int count = static_cast<int>(children.size());
  const Vec2 pitch = options.cell + options.spacing;

  int columns = options.columns;
  // A positive column count wins over rows. With 2 rows, 7 children need 4 columns.
  if (columns <= 0 && options.rows > 0) {
    columns = DivideUp(count, options.rows);
  } else if (columns <= 0 && pitch.x > 0) {
    const float width = object().LocalRect().Inset(options.padding).Width();
    // The last cell needs no spacing after it, so one is added to the width: 320 with cells of 100
    // and a spacing of 10 gives 330 / 110 = 3. Capping at the count keeps a part-filled single row
    // tight, so that it can be aligned.
    columns =
        std::min(count, static_cast<int>((width + options.spacing.x) / pitch.x + kFitTolerance));
  }
  // No children or too narrow a room would give 0, by which the next line and the loop would
  // divide.
  columns = std::max(columns, 1);
  const int rows = DivideUp(count, columns);

  // Each pitch includes a spacing, so the one after the last cell is taken off; with no children
  // that would leave a negative size.
  const Vec2 content = count > 0 ? pitch * Vec2{columns, rows} - options.spacing : Vec2{};
  const Vec2 block = Aligned(RoomFor(object(), content, options), content, options.align);
  const Vec2 first = block + (content - options.cell) * options.start;
  // Turns a start of 0 into a step forwards and 1 into a step backwards, so cells run away from
  // the starting corner. Each component of `start` must be 0 or 1, as 0.5 gives a step of zero.
  const Vec2 step = pitch * (Vec2{1, 1} - options.start * 2);
  for (int i = 0; i < count; ++i) {
    SetExtent(*children[i], Axis::Horizontal, options.cell.x);
    SetExtent(*children[i], Axis::Vertical, options.cell.y);
    PlaceCorner(*children[i], first + step * Vec2{i % columns, i / columns});
  }
}

}  // namespace merivalo
