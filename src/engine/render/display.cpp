#include "engine/render/display.h"

#include <SDL.h>
#include <malloc.h>

#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/render/draw_list.h"

namespace merivalo {
namespace {

// Software OpenGL allocates for every drawing call and frees it all after the frame. Handing that
// memory back to the system each time makes a busy frame four times slower.
void KeepFreedMemory() {
#ifdef __GLIBC__
  mallopt(M_TRIM_THRESHOLD, 48 << 20);
  mallopt(M_MMAP_THRESHOLD, 2 << 20);
#endif
}

// Video and OpenGL then stay loaded for the next engine of this process: unloading them leaks.
bool StartOffscreenVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Nothing here reads the quit event that SDL would make of a signal.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // Without OpenGL, SDL draws by itself.
  SDL_GL_LoadLibrary(nullptr);
  return true;
}

}  // namespace

Display::~Display() {
  if (surface_) SDL_DestroyTexture(surface_);
  if (backend_) SDL_DestroyRenderer(backend_);
  if (window_) SDL_DestroyWindow(window_);
}

bool Display::Adopt(SDL_Window* window) {
  if (!window) return false;
  KeepFreedMemory();
  window_ = window;
  backend_ = SDL_CreateRenderer(window, -1, offscreen_ ? 0 : SDL_RENDERER_PRESENTVSYNC);
  return backend_ && SDL_SetRenderDrawBlendMode(backend_, SDL_BLENDMODE_BLEND) == 0;
}

SDL_Renderer* Display::Backend() {
  if (!backend_) OpenOffscreen();
  return backend_;
}

void Display::OpenOffscreen() {
  offscreen_ = true;
  if (!StartOffscreenVideo() || !Adopt(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN))) {
    Fatal(fmt::format("cannot draw off the screen: {}", SDL_GetError()));
  }
}

void Display::FitOffscreen() {
  const Vec2 size = Camera::ScreenSize();
  if (size == surface_size_) return;
  if (surface_) SDL_DestroyTexture(surface_);
  surface_size_ = size;
  surface_ = SDL_CreateTexture(backend_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               RoundToEven(size.x), RoundToEven(size.y));
  if (!surface_ || SDL_SetRenderTarget(backend_, surface_) != 0) {
    Fatal(fmt::format("cannot draw {}x{} pixels: {}", size.x, size.y, SDL_GetError()));
  }
}

void Display::Draw(const DrawList& list, Color background) {
  SDL_Renderer* backend = Backend();
  if (offscreen_) FitOffscreen();
  const Rgba clear = Rgba::From(background);
  SDL_RenderSetClipRect(backend, nullptr);
  SDL_SetRenderDrawColor(backend, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(backend);

  static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.texture && !batch.texture->Handle()) continue;
    const Rect area = batch.scissor;
    const SDL_Rect scissor{RoundToEven(area.min.x), RoundToEven(area.min.y),
                           RoundToEven(area.Width()), RoundToEven(area.Height())};
    SDL_RenderSetClipRect(backend, &scissor);
    SDL_SetRenderDrawBlendMode(backend, batch.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const Vertex& first = list.Triangles().vertices[batch.first_vertex];
    SDL_RenderGeometry(backend, batch.texture ? batch.texture->Handle() : nullptr,
                       reinterpret_cast<const SDL_Vertex*>(&first), batch.vertex_count,
                       &list.Triangles().indices[batch.first_index], batch.index_count);
  }
}

Screenshot Display::Read() {
  const Vec2 size = Camera::ScreenSize();
  Screenshot shot{RoundToEven(size.x), RoundToEven(size.y)};
  shot.rgba.resize(sizeof(Rgba) * shot.width * shot.height);
  const SDL_Rect area{0, 0, shot.width, shot.height};
  if (SDL_RenderReadPixels(backend_, &area, SDL_PIXELFORMAT_RGBA32, shot.rgba.data(),
                           shot.width * sizeof(Rgba)) != 0) {
    LogError("Cannot read the screen: {}", SDL_GetError());
  }
  return shot;
}

void Display::Present() {
  if (!offscreen_) return SDL_RenderPresent(backend_);
  // Reading a pixel waits until all have been drawn.
  const SDL_Rect corner{0, 0, 1, 1};
  Rgba pixel;
  SDL_RenderReadPixels(backend_, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

}  // namespace merivalo
