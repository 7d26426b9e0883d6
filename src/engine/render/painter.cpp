/*
 * Turns shapes from an object's local space into meshes in screen pixels. Rectangles and circles
 * pass through `InPixels`, which settles grid snapping, minimum thickness and colour, and then
 * `Add` picks a way to build them. Convex shapes and lines only have their points mapped and
 * thinned out. Each mesh is written between `list.Begin()` and `list.Add()`.
 */
#include "engine/render/painter.h"

#include "engine/render/renderer.h"
#include "engine/render/tessellate.h"

namespace merivalo {
namespace {

// In pixels. Points that are closer give no usable direction.
constexpr float kMinPointDistance = 0.05f;
// Which rounded shapes are made from a disc of the atlas.
constexpr float kMinDiscRadius = 4;
constexpr float kMaxDiscShapeArea = 256 * 256;

std::vector<Vec2> DistinctPixels(std::span<const Vec2> points, const Transform& to_pixels) {
  std::vector<Vec2> pixels;
  pixels.reserve(points.size());
  for (const Vec2 point : points) {
    const Vec2 pixel = to_pixels(point);
    // The sum is not finite as soon as either coordinate is not.
    if (!std::isfinite(pixel.x + pixel.y)) continue;
    // Compares with the last point kept, not the last one given, so slow steps still add up: of 0,
    // 0.03 and 0.06, the first and third stay.
    if (pixels.empty() || Distance(pixel, pixels.back()) > kMinPointDistance)
      pixels.push_back(pixel);
  }
  return pixels;
}

// In the way that is cheapest to draw: small shapes are many, and large ones have many pixels.
void Add(Renderer& renderer, const RoundRect& shape) {
  Mesh& mesh = renderer.list.Begin();
  const Texture* texture = nullptr;
  const bool filled = shape.stroke == 0;
  // The atlas is asked for whole radii only, so 3.6 counts as 4 and may use a disc.
  const float radius = Snapped(shape.radius.x);
  if (filled && shape.on_grid && shape.radius == Vec2{}) {
    AddSharpRect(mesh, shape);
  } else if (filled && radius >= kMinDiscRadius && std::abs(shape.radius.y - radius) < 1 &&
             shape.rect.Width() * shape.rect.Height() <= kMaxDiscShapeArea) {
    const Atlas::Cell& disc = renderer.atlas.Disc(static_cast<int>(radius));
    texture = &disc.page->texture;
    AddStretchedDisc(mesh, shape, disc.uv, disc.box.max.x / radius);
  } else {
    AddRoundRect(mesh, shape);
  }
  renderer.list.Add(texture);
}

}  // namespace

Painter::Painter(Renderer& renderer, const Transform& to_pixels, Color color)
    : renderer_(renderer), to_pixels_(to_pixels), scale_(to_pixels.Scale()), color_(color) {}

bool Painter::Shows(Rect local) const {
  // Grown by a pixel, since smooth edges and shapes widened to a full pixel reach past the exact
  // bounds.
  return local.Width() > 0 && local.Height() > 0 &&
         renderer_.list.Shows(to_pixels_.Bounds(local).Inset(-1));
}

void Painter::FillRect(Rect rect, float radius, Paint paint) {
  DrawRoundRect(rect, radius, 0, paint);
}

void Painter::StrokeRect(Rect rect, float radius, float width, Color color) {
  if (width > 0) DrawRoundRect(rect, radius, width, color);
}

void Painter::FillCrescent(Rect rect, float radius, float depth, Color color) {
  if (depth <= 0 || !Shows(rect)) return;
  if (color.a * color_.a >= 1) {
    // Nothing shows through the cover, and a plain shape beneath it leaves no seam.
    rect.max.y = std::min(rect.max.y, rect.min.y + depth + 2 * radius + 1);
    // Local y points up, so this keeps the lower end. At depth 4 and radius 10 the new upper
    // corners begin to curve at 15, above the cover's lower corners, which end at 14, and so stay
    // hidden.
    return FillRect(rect, radius, color);
  }
  const Rect cover{rect.min + Vec2{0, depth}, rect.max + Vec2{0, depth}};
  AddCrescent(renderer_.list.Begin(), InPixels(rect, radius, 0, color),
              InPixels(cover, radius, 0, color));
  renderer_.list.Add();
}

void Painter::FillCircle(Vec2 center, float radius, Paint paint) {
  DrawRoundRect(Rect::Around(center, {2 * radius, 2 * radius}), radius, 0, paint);
}

void Painter::DrawRoundRect(Rect rect, float radius, float stroke, Paint paint) {
  // A gradient is skipped only when both of its ends are clear.
  if ((paint.top.a <= 0 && paint.bottom.a <= 0) || !Shows(rect)) return;
  Add(renderer_, InPixels(rect, radius, stroke, paint));
}

RoundRect Painter::InPixels(Rect rect, float radius, float stroke, Paint paint) const {
  // The radius is cut before `circle` is worked out below, which relies on it to tell whether a
  // straight side remains.
  const float half_side = std::min(rect.Width(), rect.Height()) / 2;
  radius = std::clamp(radius, 0.f, half_side);

  // From here on in pixels, around the centre.
  Vec2 center = to_pixels_(rect.Center());
  Vec2 size = rect.Size() * scale_;
  // Straight sides go on the pixel grid, where they are crisp and neighbours meet without a seam.
  const bool circle = (std::max(rect.Width(), rect.Height()) - 2 * radius) * scale_.x < 1;
  // Something thinner than a pixel could vanish on the grid: edges at 0.6 and 1.0 both snap to 1.
  const bool snapped = IsUpright(to_pixels_) && !circle && std::min(size.x, size.y) >= 1;
  if (snapped) {
    // Snaps the edges, not the size: 10.3 to 20.6 becomes 10 to 21.
    const Rect on_grid{Snapped(center - size / 2), Snapped(center + size / 2)};
    center = on_grid.Center();
    size = on_grid.Size();
  }
  // What is thinner than a pixel is drawn a pixel wide, and fainter.
  const float unit = std::min(scale_.x, scale_.y);
  // A stroke of a quarter pixel gets a quarter of the alpha here and is widened to a full pixel
  // below.
  const float coverage = std::min({size.x, size.y, stroke > 0 ? stroke * unit : 1, 1.f});
  const Color tint = color_.WithAlpha(color_.a * coverage);
  size = {std::max(size.x, 1.f), std::max(size.y, 1.f)};

  // `rect` is in pixels already, so the axes lose their scale and keep only turning and mirroring.
  RoundRect shape{.to_screen = {to_pixels_.x_axis / scale_.x, to_pixels_.y_axis / scale_.y, center},
                  .rect = Rect::Around({}, size),
                  .radius = scale_ * radius,
                  .paint = {paint.top * tint, paint.bottom * tint},
                  .on_grid = snapped};
  // Snapping can shorten a side, and the radius must still fit in half of it: a pill 10.4 high
  // with radius 5.2 may end up 10 high with radius 5.
  shape.radius = {std::min(shape.radius.x, size.x / 2), std::min(shape.radius.y, size.y / 2)};
  if (stroke > 0) {
    const float width = std::max(snapped ? Snapped(stroke * unit) : stroke * unit, 1.f);
    // A stroke has to leave a hole of at least a pixel: a width of 2 needs sides of 5 or more.
    if (2 * width + 1 <= std::min(size.x, size.y)) shape.stroke = width;
  }
  return shape;
}

void Painter::FillConvex(std::span<const Vec2> points, Color color) {
  std::vector<Vec2> pixels = DistinctPixels(points, to_pixels_);
  // An outline that ends where it began would repeat its first corner.
  if (pixels.size() > 1 && Distance(pixels.front(), pixels.back()) <= kMinPointDistance) {
    pixels.pop_back();
  }
  AddConvex(renderer_.list.Begin(), pixels, color * color_);
  renderer_.list.Add();
}

void Painter::StrokeLine(std::span<const Vec2> points, float width, Color color) {
  const std::vector<Vec2> pixels = DistinctPixels(points, to_pixels_);
  // Written this way round, the test also turns away a width that is not a number.
  if (pixels.empty() || !(width > 0)) return;
  // Under uneven scaling a line gets one width, the geometric mean: scales of 4 and 1 double it.
  AddStroke(renderer_.list.Begin(), pixels, width * std::sqrt(scale_.x * scale_.y), color * color_);
  renderer_.list.Add();
}

}  // namespace merivalo
