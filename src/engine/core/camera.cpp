/*
 * Fits the canvas into the window and converts between world, screen and viewport positions.
 * SetScreenSize must run before any conversion and again when the window changes size, since the
 * others read the scale and canvas size that it stores.
 */
#include "engine/core/camera.h"

#include "engine/core/engine.h"
#include "engine/core/scenes.h"

namespace merivalo::Camera {
namespace {

struct Screen : Subsystem {
  Vec2 pixels;
  float pixels_per_dp = 1;
};

}  // namespace

void SetScreenSize(Vec2 pixels) {
  // At least one pixel each way keeps the scale above 0, as ScreenToWorld divides by it.
  pixels = {std::max(pixels.x, 1.f), std::max(pixels.y, 1.f)};
  Screen& screen = Engine::Get<Screen>();
  screen.pixels = pixels;
  // The smaller ratio lets the minimum canvas fit both ways: 540 by 1080 pixels gives min(1.5,
  // 2.25) = 1.5, and so a canvas 720 dp high.
  screen.pixels_per_dp = std::min(pixels.x / kCanvasWidth, pixels.y / kMinCanvasHeight);
  Scenes::Canvas().size = {kCanvasWidth, std::min(pixels.y / PixelsPerDp(), kMaxCanvasHeight)};
}

Vec2 ScreenSize() { return Engine::Get<Screen>().pixels; }
Vec2 CanvasSize() { return Scenes::Canvas().size; }
Rect CanvasRect() { return Rect::Around({}, CanvasSize()); }
float PixelsPerDp() { return Engine::Get<Screen>().pixels_per_dp; }

Vec2 WorldToScreen(Vec2 world) { return world * PixelsPerDp() + ScreenSize() / 2; }
Vec2 ScreenToWorld(Vec2 screen) { return (screen - ScreenSize() / 2) / PixelsPerDp(); }
Vec2 ViewportToWorld(Vec2 viewport) { return CanvasRect().At(viewport); }

Vec2 WorldToViewport(Vec2 world) {
  const Vec2 canvas = CanvasSize();
  return {world.x / canvas.x + 0.5f, world.y / canvas.y + 0.5f};
}

}  // namespace merivalo::Camera
