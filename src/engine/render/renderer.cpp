/*
 * Turns the placed graphics into a draw list and draws it where it differs from the frame shown.
 * Build comes before each Draw that is to show something new: a Draw that changes the screen swaps
 * the list with the remembered frame, and DrawFloor overwrites it with its own layer.
 */
#include "engine/render/renderer.h"

#include "engine/core/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/graphic.h"
#include "engine/render/painter.h"

namespace merivalo {
namespace {

constexpr Color kBackground = Color::Hex(0x1E1B4B);
constexpr Paint kBand{Color::Hex(0x1A1742), Color::Hex(0x110F2E)};
// Half a step of an 8-bit channel; anything fainter would round to nothing.
constexpr float kFaintestAlpha = 0.5f / 255;
constexpr size_t kMaxKeptLayouts = 2048;

Transform WorldToPixels() {
  const float scale = Camera::PixelsPerDp();
  // World space has its origin at the centre and y upwards. On a screen of 800 by 600 at 2 pixels
  // per dp, (10, 10) lands on (420, 280).
  return {{scale, 0}, {0, -scale}, Camera::ScreenSize() / 2};
}

Rect ScreenRect() { return Rect::Around({}, Camera::ScreenSize() / Camera::PixelsPerDp()); }

}  // namespace

void Renderer::Build(bool complete) {
  list.Reset(Camera::ScreenSize());
  sprites.BeginFrame(complete);
  text_sizes.BeginFrame(complete);
  atlas.BeginFrame();

  const Transform to_pixels = WorldToPixels();
  AddBands(to_pixels);
  const ClipRegion* clip = nullptr;
  for (const Placed& placed : DrawOrder()) {
    if (placed.alpha < kFaintestAlpha || placed.to_world.Determinant() == 0) continue;
    for (const Component* component : placed.object->Components()) {
      const auto* graphic = dynamic_cast<const Graphic*>(component);
      if (!graphic || !graphic->Enabled()) continue;
      const Color color = graphic->color.WithAlpha(graphic->color.a * placed.alpha);
      if (color.a < kFaintestAlpha) continue;
      // Regions are compared by address, and only once something is about to be drawn, so a run of
      // graphics under one region sets it once.
      if (std::exchange(clip, placed.clip) != placed.clip) list.SetClip(*clip, to_pixels);
      Painter painter(*this, to_pixels * placed.to_world, color);
      graphic->Draw(painter);
    }
  }
}

// The side bands run the full height of the screen and are shaded; those above and below the
// canvas are plain, in the colour that the shading has at that end.
void Renderer::AddBands(const Transform& to_pixels) {
  Painter painter(*this, to_pixels, kWhite);
  const Rect screen = ScreenRect(), canvas = Camera::CanvasRect();
  painter.FillRect({screen.min, {canvas.min.x, screen.max.y}}, 0, kBand);
  painter.FillRect({{canvas.max.x, screen.min.y}, screen.max}, 0, kBand);
  painter.FillRect({{screen.min.x, canvas.max.y}, screen.max}, 0, kBand.top);
  painter.FillRect({screen.min, {screen.max.x, canvas.min.y}}, 0, kBand.bottom);
}

void Renderer::DrawFloor() {
  list.Reset(Camera::ScreenSize());
  Painter(*this, WorldToPixels(), kWhite.WithAlpha(0.5f)).FillRect(ScreenRect(), 0, kBand);
  display.DrawApart(list, kBackground);
}

double Renderer::SecondsUntilDue() const {
  // A picture that comes in replaces the one that stood in for it, and one whose size has come to
  // rest is then ordered at that size.
  return sprites.Waiting() || text_sizes.Settling() ? 0 : Engine::kNeverDue;
}

bool Renderer::Draw() {
  // Pictures that have come in are there for the frames to come.
  sprites.Finish();
  const ShownFrame::Change change = shown_.Changes(list);
  if (change.parts.empty()) return false;
  display.Draw(list, kBackground, change.parts, change.still);
  // This must follow the drawing, because it swaps the list's contents away.
  shown_.Remember(list);
  return true;
}

const TextLayout& Renderer::Layout(std::string_view text, const TextStyle& style, Vec2 box) {
  // Clearing before the lookup keeps the returned reference valid, though it ends those from
  // earlier calls.
  if (layouts_.size() > kMaxKeptLayouts) layouts_.clear();
  // Texts that share a key only cost each other a fresh layout.
  size_t key = std::hash<std::string_view>()(text);
  for (const float part : {style.size, box.x, box.y}) key = key * 31 + std::hash<float>()(part);
  return layouts_[key].For(text, style, box);
}

}  // namespace merivalo
