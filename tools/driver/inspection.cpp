#include "driver/inspection.h"

#include <fmt/core.h>

#include <array>

#include "engine/core/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/render/shape.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "shell/kit/cell_board.h"
#include "shell/kit/slab.h"

namespace merivalo {
namespace {

constexpr float kSmallestText = 11;
constexpr float kSmallestButton = theme::kSmallButton;
// Forgives rounding, in dp.
constexpr float kSlack = 0.26f;
constexpr float kFaintestSeen = 0.05f;
constexpr float kFaintestCover = 0.5f;
// The part of the type size that a line leaves empty above and below its letters.
constexpr float kLeading = 0.3f;
// Two copies of a text this close together, in dp, are a shadow or an outline.
constexpr float kShadowOffset = 3;
// How far in from its corners a thing is looked at for what covers part of it.
constexpr float kCornerShare = 0.15f;

// With the nearest ancestors, which is enough to find it.
std::string PathOf(const Object& object) {
  std::string path = object.name;
  const Object* above = object.Parent();
  for (int depth = 0; depth < 2 && above && above->Parent(); ++depth, above = above->Parent()) {
    path = above->name + "/" + path;
  }
  return path;
}

bool Encloses(Rect outer, Rect inner) {
  outer = outer.Inset(-kSlack);
  return outer.Contains(inner.min) && outer.Contains(inner.max);
}

float SmallerSide(Vec2 size) { return std::min(size.x, size.y); }

// How much of what lies below the graphic hides. A picture may be mostly holes, so it counts only
// on something that can be touched, such as a card.
float Opacity(const Graphic& graphic) {
  if (!graphic.Enabled()) return 0;
  const float alpha = graphic.color.a;
  if (auto* shape = dynamic_cast<const Shape*>(&graphic)) return shape->stroke > 0 ? 0 : alpha;
  if (auto* slab = dynamic_cast<const Slab*>(&graphic)) return alpha * slab->face.a;
  if (auto* gradient = dynamic_cast<const Gradient*>(&graphic)) {
    return alpha * std::min(gradient->top.a, gradient->bottom.a);
  }
  if (dynamic_cast<const Label*>(&graphic)) return 0;
  return graphic.object().Get<PointerArea>() ? alpha : 0;
}

// The nearest object above that takes taps as a button does, such as a tile: what it says must
// stay within it.
const Object* BoxOf(const Object& object) {
  for (const Object* above = object.Parent(); above; above = above->Parent()) {
    if (above->Get<Button>()) return above;
  }
  return nullptr;
}

// Points just inside the corners.
std::array<Vec2, 4> CornersOf(Rect rect) {
  const Rect inner =
      rect.Inset(Insets::Sides(rect.Width() * kCornerShare, rect.Height() * kCornerShare));
  return {inner.min, inner.max, Vec2{inner.min.x, inner.max.y}, Vec2{inner.max.x, inner.min.y}};
}

bool IsCover(const Placed& placed) {
  return std::ranges::any_of(placed.object->Components(), [&](const Component* component) {
    const auto* graphic = dynamic_cast<const Graphic*>(component);
    return graphic && Opacity(*graphic) * placed.alpha >= kFaintestCover;
  });
}

// Goes through the screen from the top down, so that it knows what covers each object.
class Inspection {
 public:
  std::vector<Flaw> Run() {
    for (auto placed = order_.rbegin(); placed != order_.rend(); ++placed) {
      if (placed->alpha < kFaintestSeen || placed->to_world.Determinant() == 0) continue;
      for (const Component* component : placed->object->Components()) {
        if (!component->Enabled()) continue;
        if (auto* label = dynamic_cast<const Label*>(component)) Check(*placed, *label);
        if (auto* image = dynamic_cast<const Image*>(component)) Check(*placed, *image);
        if (auto* button = dynamic_cast<const Button*>(component)) Check(*placed, *button);
        if (auto* board = dynamic_cast<const CellBoard*>(component)) Check(*placed, *board);
      }
      if (!IsCover(*placed)) continue;
      (placed->layer == theme::layer::kBanner ? banner_ : covers_).push_back(&*placed);
    }
    return std::move(flaws_);
  }

 private:
  struct SeenText {
    const Label* label;
    Rect letters;
  };

  void Note(const Placed& placed, Flaw::Kind kind, std::string_view what) {
    flaws_.push_back({placed.object, kind, fmt::format("{} {}", PathOf(*placed.object), what)});
  }

  const Placed* CoverAt(const Placed& placed, Vec2 point) const {
    const auto found = std::ranges::find_if(covers_, [&](const Placed* cover) {
      return cover->Covers(point) && !cover->object->IsWithin(*placed.object);
    });
    return found == covers_.end() ? nullptr : *found;
  }

  bool Covered(const Placed& placed, Vec2 point) const { return CoverAt(placed, point) != nullptr; }

  // Whatever hides a part of a thing that is seen, as a pill that slides over a word, or a counter
  // over a button. What hides it whole, such as a window over the scene, meant to.
  void CheckCover(const Placed& placed, Rect rect, std::string_view what) {
    // What scrolls passes under the bars around its view.
    const ScrollView* view = placed.object->GetInParents<ScrollView>();
    for (const Vec2 corner : CornersOf(rect)) {
      const Placed* cover = CoverAt(placed, corner);
      if (cover && (!view || cover->object->IsWithin(view->object()))) {
        Note(placed, Flaw::Kind::PartlyCovered,
             fmt::format("{}is partly covered by {}", what, PathOf(*cover->object)));
        return;
      }
    }
  }

  bool Seen(const Placed& placed, Rect rect) const {
    const bool masked = placed.clip->outer != nullptr;
    const bool shows =
        masked ? placed.clip->Contains(rect.Center()) : rect.Overlaps(placed.clip->bounds);
    return shows && !Covered(placed, rect.Center());
  }

  void CheckPlace(const Placed& placed, Rect rect) {
    if (placed.clip->outer || placed.object->GetInParents<ScrollView>()) return;
    if (!Encloses(Camera::CanvasRect(), rect)) {
      Note(placed, Flaw::Kind::OffCanvas, "leaves the canvas");
    }
    const auto hides = [&](const Placed* strip) {
      return strip->WorldRect().Overlaps(rect.Inset(kSlack));
    };
    if (placed.layer < theme::layer::kBanner && std::ranges::any_of(banner_, hides)) {
      Note(placed, Flaw::Kind::UnderBanner, "reaches under the banner");
    }
  }

  void Check(const Placed& placed, const Label& label) {
    const std::string& text = label.Text();
    if (text.empty() || placed.alpha * label.color.a * label.style.color.a < kFaintestSeen) return;
    const Rect letters = placed.to_world.Bounds(
        label.TextRect().Inset(Insets::Sides(kSlack, label.ShownSize() * kLeading)));
    if (!Seen(placed, letters)) return;

    const auto note = [&](Flaw::Kind kind, std::string_view what) {
      Note(placed, kind, fmt::format("\"{}\" {}", text, what));
    };
    if (text == "Missing" || text == "NoTextFound" || text.find("Key Not Found") != text.npos) {
      note(Flaw::Kind::MissingText, "is a missing text");
    }
    if (label.HasMissingGlyphs()) note(Flaw::Kind::MissingGlyph, "lacks a glyph");
    if (label.Overflows()) note(Flaw::Kind::Overflow, "overflows");
    if (const Object* box = BoxOf(*placed.object); box && !Encloses(box->WorldRect(), letters)) {
      note(Flaw::Kind::OutOfBox, fmt::format("runs out of {}", PathOf(*box)));
    }
    const float size = label.ShownSize() * SmallerSide(placed.to_world.Scale());
    if (size < kSmallestText - kSlack) {
      note(Flaw::Kind::SmallText, fmt::format("is only {:.1f} dp", size));
    }
    for (const SeenText& other : texts_) {
      const bool shadow = other.label->Text() == text &&
                          Distance(other.letters.Center(), letters.Center()) <= kShadowOffset;
      if (!shadow && other.letters.Overlaps(letters)) {
        note(Flaw::Kind::Overlap, fmt::format("overlaps \"{}\"", other.label->Text()));
      }
    }
    CheckCover(placed, letters, fmt::format("\"{}\" ", text));
    CheckPlace(placed, letters);
    texts_.push_back({&label, letters});
  }

  void Check(const Placed& placed, const Image& image) {
    if (image.sprite && !image.sprite.Exists() && Seen(placed, placed.WorldRect())) {
      Note(placed, Flaw::Kind::MissingPicture,
           fmt::format("lacks the picture \"{}\"", image.sprite.Name()));
    }
  }

  void Check(const Placed& placed, const Button& button) {
    const Rect rect = placed.WorldRect();
    // One that is wholly off the canvas and yet responds was meant to be seen.
    const bool pushed_off =
        button.Responds() && !placed.clip->outer && !rect.Overlaps(Camera::CanvasRect());
    if (!pushed_off && !Seen(placed, rect)) return;
    const Vec2 size = placed.rect.Inset(-button.padding).Size() * placed.to_world.Scale();
    if (SmallerSide(size) < kSmallestButton - kSlack) {
      Note(placed, Flaw::Kind::SmallButton,
           fmt::format("is a button of only {:.0f}x{:.0f} dp", size.x, size.y));
    }
    if (button.Responds()) CheckCover(placed, rect, "");
    CheckPlace(placed, rect);
  }

  // A board of squares takes taps on the whole of its rectangle, which its squares should fill:
  // one that reaches past the canvas has been sized apart from what it shows.
  void Check(const Placed& placed, const CellBoard& board) {
    if (board.Interactable()) CheckPlace(placed, placed.WorldRect());
  }

  DrawOrder order_;
  std::vector<const Placed*> covers_;
  std::vector<const Placed*> banner_;
  std::vector<SeenText> texts_;
  std::vector<Flaw> flaws_;
};

}  // namespace

std::vector<Flaw> InspectScreen() { return Inspection().Run(); }

}  // namespace merivalo
