/*
 * Carries out the Screen calls through the engine's one Renderer, and reads or saves the pixels of
 * a captured frame. PresentFrame draws what the last BuildFrame put in the list.
 */
#include "engine/render/screen.h"

#include <SDL_image.h>

#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"

namespace merivalo {

Color Screenshot::At(Vec2 world) const {
  const Vec2 screen = Camera::WorldToScreen(world);
  const int x = std::clamp(static_cast<int>(screen.x), 0, width - 1);
  // Rows count from the top but screen points from the bottom: with a height of 600, y = 0 is row
  // 599. Points off the screen read the nearest edge pixel.
  const int y = std::clamp(height - 1 - static_cast<int>(screen.y), 0, height - 1);
  const std::uint8_t* pixel = &rgba[sizeof(Rgba) * (y * width + x)];
  return Color::Hex(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

bool Screenshot::SavePng(const std::string& path) const {
  const auto surface = ViewAsSurface(rgba.data(), {width, height});
  const bool saved = surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
  if (!saved) LogError("Cannot save {}: {}", path, SDL_GetError());
  return saved;
}

void Screen::BuildFrame() { Engine::Get<Renderer>().Build(false); }

bool Screen::PresentFrame() {
  Renderer& renderer = Engine::Get<Renderer>();
  if (!renderer.Draw()) return false;
  renderer.display.Present();
  return true;
}

void Screen::DrawWhole() { Engine::Get<Renderer>().DrawWhole(); }

void Screen::PresentFloor() { Engine::Get<Renderer>().DrawFloor(); }

Screenshot Screen::Capture() {
  Renderer& renderer = Engine::Get<Renderer>();
  renderer.Build(true);
  // Otherwise Draw would draw only the parts that changed, or nothing.
  renderer.DrawWhole();
  renderer.Draw();
  return renderer.display.Read();
}

}  // namespace merivalo
