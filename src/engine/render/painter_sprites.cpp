#include <array>

#include "engine/render/painter.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace merivalo {
namespace {

// A line across the picture: where it lies in the quad, from 0 to 1, and in the raster, in pixels.
struct Stop {
  float place;
  float pixel;
};

// The lines along one axis of a picture, margins included: two, or four when it is sliced.
class Stops {
 public:
  // The picture's own length is `natural`, and `first` and `last` are its borders.
  Stops(int pixels, float natural, float shown, float first, float last) {
    constexpr float kMargin = Raster::kMargin;
    const bool sliced = first + last > 0;
    const float pixels_per_unit = pixels / natural;
    // Borders that do not fit shrink together.
    const float place_per_unit = sliced ? 1 / std::max(shown, first + last) : 1 / natural;
    const float margin = kMargin / pixels_per_unit * place_per_unit;
    Add({-margin, 0});
    if (sliced) {
      Add({first * place_per_unit, kMargin + first * pixels_per_unit});
      Add({1 - last * place_per_unit, kMargin + pixels - last * pixels_per_unit});
    }
    Add({1 + margin, pixels + 2 * kMargin});
  }

  auto begin() const { return stops_.begin(); }
  auto end() const { return stops_.begin() + count_; }
  int Count() const { return count_; }

 private:
  void Add(Stop stop) { stops_[count_++] = stop; }

  std::array<Stop, 4> stops_;
  int count_ = 0;
};

// What is kept of a rectangle around the origin that is filled from an edge.
HalfPlane FilledPart(Vec2 size, FillFrom from, float fill) {
  Vec2 inward{from == FillFrom::Right ? 1 : -1, 0};
  if (from == FillFrom::Bottom || from == FillFrom::Top)
    inward = {0, from == FillFrom::Top ? 1 : -1};
  return {inward * size * (0.5f - fill), inward};
}

}  // namespace

void Painter::PrepareSprite(Sprite sprite, Rect rect, bool grey) {
  if (!sprite || !(rect.Width() > 0 && rect.Height() > 0)) return;
  if (!renderer_.list.Shows(to_pixels_.Bounds(rect))) return;
  const Picture* picture = renderer_.sprites.Source(sprite);
  if (!picture) return;
  const Vec2 natural = picture->NaturalSize();
  const Vec2 size = natural * std::min(rect.Width() / natural.x, rect.Height() / natural.y);
  renderer_.sprites.Prepare(sprite, grey, size * to_pixels_.Scale());
}

void Painter::DrawSprite(Sprite sprite, Rect rect, const SpriteOptions& options) {
  if (!sprite || options.fill <= 0 || !(rect.Width() > 0 && rect.Height() > 0)) return;
  Transform frame = to_pixels_ * Transform::From(rect.Center(), options.rotation, {1, 1});
  if (!renderer_.list.Shows(frame.Bounds(Rect::Around({}, rect.Size())))) return;
  const Picture* picture = renderer_.sprites.Source(sprite);
  if (!picture) return;

  const Vec2 natural = picture->NaturalSize();
  const Insets slice = options.slice;
  const bool sliced_x = slice.left + slice.right > 0, sliced_y = slice.top + slice.bottom > 0;
  Vec2 size = rect.Size();
  if (options.keep_aspect && !sliced_x && !sliced_y) {
    size = natural * std::min(size.x / natural.x, size.y / natural.y);
  }
  const Vec2 scale = frame.Scale();
  const Vec2 pixels = Vec2{sliced_x ? natural.x : size.x, sliced_y ? natural.y : size.y} * scale;
  const Raster& raster = renderer_.sprites.Find(sprite, options.grey, pixels);
  if (!raster.Ready()) return;

  // At its exact size, each pixel of an upright picture goes on one pixel of the screen.
  const Vec2 shown = Snapped(size * scale);
  if (IsUpright(frame) && raster.size == SpriteCache::ExactSize(pixels) && shown.x * shown.y > 0) {
    size = {shown.x / scale.x, shown.y / scale.y};
    frame.origin = Snapped(frame.origin - shown / 2) + shown / 2;
  }

  const Stops columns(raster.size.width, natural.x, size.x, slice.left, slice.right);
  const Stops rows(raster.size.height, natural.y, size.y, slice.top, slice.bottom);
  const Vec2 extent = size * Vec2{options.flip_x ? -1 : 1, options.flip_y ? 1 : -1};
  const auto begin_mesh = [&]() -> Mesh& {
    Mesh& mesh = renderer_.list.Begin();
    for (const Stop row : rows) {
      const float depth = Clamp01(options.flip_y ? 1 - row.place : row.place);
      const Rgba color = Rgba::From(Lerp(options.tint.top, options.tint.bottom, depth) * color_);
      for (const Stop column : columns) {
        mesh.vertices.push_back({frame(Vec2{column.place - 0.5f, row.place - 0.5f} * extent), color,
                                 raster.Uv({column.pixel, row.pixel})});
      }
    }
    mesh.Grid(columns.Count(), rows.Count());
    return mesh;
  };

  if (options.fill < 1 && options.fill_from == FillFrom::Clock) {
    // Each half of the wedge is convex. They meet along its middle.
    const float sweep = 360 * options.fill;
    const Vec2 towards_start = Vec2::FromAngle(180 - sweep / 2);
    const std::pair<Vec2, Vec2> halves[] = {{towards_start, {1, 0}},
                                            {-towards_start, Vec2::FromAngle(180 - sweep)}};
    for (const auto& [middle, side] : halves) {
      Mesh& mesh = begin_mesh();
      mesh.Cut(HalfPlane{{}, middle}.Mapped(frame));
      mesh.CutSmoothly(HalfPlane{{}, side}.Mapped(frame));
      renderer_.list.Add(raster.texture);
    }
    return;
  }
  Mesh& mesh = begin_mesh();
  if (options.fill < 1)
    mesh.CutSmoothly(FilledPart(size, options.fill_from, options.fill).Mapped(frame));
  renderer_.list.Add(raster.texture);
}

}  // namespace merivalo
