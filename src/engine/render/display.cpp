#include "engine/render/display.h"

#include <SDL.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <type_traits>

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
  Display::LimitSoftwareThreads();
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Nothing here reads the quit event that SDL would make of a signal.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // Without OpenGL, SDL draws by itself.
  SDL_GL_LoadLibrary(nullptr);
  return true;
}

// What one more drawing call costs, in pixels blended: software OpenGL sets up its state anew for
// each. In the frame's time, the threads share the pixels but not the calls; of the processor's
// time, a call costs as much as fewer pixels.
constexpr double kPixelsPerCall = 40'000;
constexpr double kPixelsPerCallOfProcessor = 10'000;
// A frame that costs less than this, in pixels, is quick whatever it does: it spares the
// processor, and so the battery, rather than its own time.
constexpr double kQuickFrame = 2'500'000;

// Copying a pixel from the backdrop costs so much of blending one.
constexpr double kCopiedPerBlended = 0.3;

// The beginning of the frames is kept apart only when it holds this many triangles.
constexpr size_t kBackdropTriangles = 256;
// The longest that a beginning is asked to have stayed before it is kept.
constexpr int kMostSteadyFrames = 12;

SDL_Rect PixelsOf(Rect area) {
  return {RoundToEven(area.min.x), RoundToEven(area.min.y), RoundToEven(area.Width()),
          RoundToEven(area.Height())};
}

// Whether the triangle's corners, at `indices`, leave `area` on no side.
bool Reaches(const Vertex* vertices, const int* indices, Rect area) {
  const Vec2 a = vertices[indices[0]].position, b = vertices[indices[1]].position,
             c = vertices[indices[2]].position;
  return std::max({a.x, b.x, c.x}) > area.min.x && std::min({a.x, b.x, c.x}) < area.max.x &&
         std::max({a.y, b.y, c.y}) > area.min.y && std::min({a.y, b.y, c.y}) < area.max.y;
}

}  // namespace

// Software OpenGL wakes a thread for each core to draw every frame, and reads how many it may keep
// only when video starts. Past four, waking them costs more than they save on frames of this
// size: the processor's time at rest grows, and the costliest frames gain least. Fewer spare a
// little of the time at rest, a tenth or so, and make a whole frame take half as long again. A
// value that the user set stands.
void Display::LimitSoftwareThreads() {
  constexpr const char* kSoftwareThreads = "LP_NUM_THREADS";
  setenv(kSoftwareThreads, "4", 0);
}

// With OpenGL on X11, a part of the window's back buffer can be shown alone; the buffers are then
// never swapped, and the back one goes on holding the last frame. Looked up by name, so that no
// header of the window system is needed.
struct Display::SubBuffer {
  using CurrentDisplay = void* (*)();
  using CurrentDrawable = unsigned long (*)();
  using Extensions = const char* (*)(void*, int);
  using Copy = void (*)(void*, unsigned long, int, int, int, int);

  CurrentDisplay display = nullptr;
  CurrentDrawable drawable = nullptr;
  Copy copy = nullptr;
};

const Display::SubBuffer* Display::FindSubBuffer() {
  static SubBuffer found;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(backend_, &info) != 0 || std::string_view(info.name) != "opengl" ||
      std::string_view(SDL_GetCurrentVideoDriver()) != "x11") {
    return nullptr;
  }
  const auto look_up = [](auto& function, const char* name) {
    function =
        reinterpret_cast<std::remove_reference_t<decltype(function)>>(SDL_GL_GetProcAddress(name));
    return function != nullptr;
  };
  SubBuffer::Extensions extensions = nullptr;
  if (!look_up(found.display, "glXGetCurrentDisplay") ||
      !look_up(found.drawable, "glXGetCurrentDrawable") ||
      !look_up(extensions, "glXQueryExtensionsString")) {
    return nullptr;
  }
  // Drawing has made the renderer's context current.
  void* display = found.display();
  const char* names = display ? extensions(display, 0) : nullptr;
  if (!names || !std::strstr(names, "GLX_MESA_copy_sub_buffer") ||
      !look_up(found.copy, "glXCopySubBufferMESA")) {
    return nullptr;
  }
  return &found;
}

Display::~Display() {
  if (backdrop_) SDL_DestroyTexture(backdrop_);
  if (scratch_) SDL_DestroyTexture(scratch_);
  if (surface_) SDL_DestroyTexture(surface_);
  if (backend_) SDL_DestroyRenderer(backend_);
  if (window_) SDL_DestroyWindow(window_);
}

bool Display::Adopt(SDL_Window* window) {
  if (!window) return false;
  KeepFreedMemory();
  window_ = window;
  const Uint32 pacing = offscreen_ ? 0 : SDL_RENDERER_PRESENTVSYNC;
  backend_ = SDL_CreateRenderer(window, -1, pacing | SDL_RENDERER_TARGETTEXTURE);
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

SDL_Texture* Display::MakeTarget(Vec2 size) {
  SDL_Texture* target =
      SDL_CreateTexture(backend_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                        RoundToEven(size.x), RoundToEven(size.y));
  if (!target) Fatal(fmt::format("cannot draw {}x{} pixels: {}", size.x, size.y, SDL_GetError()));
  SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
  return target;
}

void Display::FitSurface() {
  const Vec2 size = Camera::ScreenSize();
  if (size == surface_size_) return;
  for (SDL_Texture* old : {surface_, scratch_, backdrop_}) {
    if (old) SDL_DestroyTexture(old);
  }
  scratch_ = backdrop_ = nullptr;
  backdrop_triangles_ = 0;
  surface_size_ = size;
  resized_ = true;
  surface_ = MakeTarget(size);
  if (SDL_SetRenderTarget(backend_, surface_) != 0) {
    Fatal(fmt::format("cannot draw {}x{} pixels: {}", size.x, size.y, SDL_GetError()));
  }
}

void Display::Draw(const DrawList& list, Color background, std::span<const Rect> changes,
                   size_t still) {
  Backend();
  FitSurface();
  KeepBackdrop(list, background, changes, still);
  const std::vector<Rect> plan = Cheapest(list, changes);
  for (const Rect part : plan) {
    if (backdrop_triangles_ > 0) {
      const SDL_Rect limit = PixelsOf(part);
      SDL_RenderSetClipRect(backend_, &limit);
      SDL_RenderCopy(backend_, backdrop_, &limit, &limit);
      DrawBatches(list, background, part, backdrop_triangles_);
    } else {
      DrawBatches(list, background, part);
    }
    drawn_.push_back(part);
  }
}

// Every part costs a drawing call for each batch that reaches it, and each call costs as much as
// blending many pixels: parts are joined for as long as that costs less.
std::vector<Rect> Display::Cheapest(const DrawList& list, std::span<const Rect> changes) const {
  const auto cost = [&](Rect part, double per_call) {
    double pixels = 0;
    int calls = 0;
    size_t passed = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
      passed += static_cast<size_t>(batch.index_count / 3);
      // What the backdrop holds costs one copy.
      if (passed <= backdrop_triangles_) continue;
      const Rect reach = batch.bounds.Clipped(batch.scissor).Clipped(part);
      if (!(reach.Width() > 0 && reach.Height() > 0)) continue;
      ++calls;
      pixels += static_cast<double>(reach.Width()) * reach.Height();
    }
    if (backdrop_triangles_ > 0) pixels += part.Width() * part.Height() * kCopiedPerBlended;
    return calls * per_call + pixels;
  };
  const auto plan = [&](double per_call) {
    std::vector<Rect> parts(changes.begin(), changes.end());
    std::vector<double> costs;
    for (const Rect part : parts) costs.push_back(cost(part, per_call));
    while (parts.size() > 1) {
      double saving = 0, joined_cost = 0;
      size_t one = 0, other = 0;
      for (size_t i = 0; i < parts.size(); ++i) {
        for (size_t j = i + 1; j < parts.size(); ++j) {
          const double joined = cost(parts[i].Joined(parts[j]), per_call);
          if (costs[i] + costs[j] - joined <= saving) continue;
          saving = costs[i] + costs[j] - joined;
          joined_cost = joined;
          one = i;
          other = j;
        }
      }
      if (saving <= 0) break;
      parts[one] = parts[one].Joined(parts[other]);
      costs[one] = joined_cost;
      parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(other));
      costs.erase(costs.begin() + static_cast<std::ptrdiff_t>(other));
    }
    return parts;
  };
  const auto frame_cost = [&](std::span<const Rect> parts) {
    double sum = 0;
    for (const Rect part : parts) sum += cost(part, kPixelsPerCall);
    return sum;
  };
  std::vector<Rect> quickest = plan(kPixelsPerCall);
  if (frame_cost(quickest) >= kQuickFrame) return quickest;
  std::vector<Rect> sparing = plan(kPixelsPerCallOfProcessor);
  return frame_cost(sparing) < kQuickFrame ? sparing : quickest;
}

void Display::KeepBackdrop(const DrawList& list, Color background, std::span<const Rect> parts,
                           size_t still) {
  if (backdrop_triangles_ > 0 && still < backdrop_triangles_) {
    backdrop_triangles_ = 0;
    // One that went soon was not worth its frame: the next must wait longer.
    steady_frames_ = backdrop_uses_ < 2 * steady_frames_
                         ? std::min(2 * steady_frames_, kMostSteadyFrames)
                         : kLeastSteadyFrames;
  }
  if (backdrop_triangles_ > 0) ++backdrop_uses_;
  std::ranges::rotate(recent_stills_, recent_stills_.begin() + 1);
  recent_stills_.back() = still;
  const size_t count = static_cast<size_t>(list.Triangles().indices.size() / 3);
  // Keeping the beginning costs a frame drawn in two steps and one copy more, which pays only
  // once it stays: under a window that opens or a layer that fades, it stays for many frames, and
  // under cards that fly it changes often. Parts, which draw only a little of it, ask that it has
  // stayed for twice as long as whole frames do.
  const bool whole = parts.size() == 1 && parts[0] == Rect{{}, surface_size_};
  // What stays of a frame in which (nearly) everything was new, as a scene that appears under a
  // curtain that lifts, is kept at once: it is all of the scene but for what opens over it.
  const bool revealed = whole && recent_stills_.end()[-2] < kBackdropTriangles;
  const int frames = revealed ? 1
                              : std::min<int>(whole ? steady_frames_ : 2 * steady_frames_,
                                              static_cast<int>(recent_stills_.size()));
  const size_t steady =
      *std::ranges::min_element(recent_stills_.end() - frames, recent_stills_.end());
  if (steady < kBackdropTriangles || steady >= count ||
      steady < (whole ? backdrop_triangles_ + kBackdropTriangles : 2 * backdrop_triangles_)) {
    return;
  }
  if (!backdrop_) backdrop_ = MakeTarget(surface_size_);
  SDL_SetRenderTarget(backend_, backdrop_);
  DrawBatches(list, background, {{}, surface_size_}, 0, steady);
  SDL_SetRenderTarget(backend_, surface_);
  backdrop_triangles_ = steady;
  backdrop_uses_ = 0;
}

void Display::DrawApart(const DrawList& list, Color background) {
  Backend();
  FitSurface();
  if (!scratch_) scratch_ = MakeTarget(surface_size_);
  SDL_SetRenderTarget(backend_, scratch_);
  DrawBatches(list, background, {{}, surface_size_});
  Rgba pixel;
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_RenderReadPixels(backend_, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  SDL_SetRenderTarget(backend_, surface_);
}

void Display::DrawBatches(const DrawList& list, Color background, Rect area, size_t first,
                          size_t end) {
  const SDL_Rect limit = PixelsOf(area);
  const bool whole = area == Rect{{}, surface_size_};
  if (first == 0) {
    const Rgba clear = Rgba::From(background);
    SDL_SetRenderDrawColor(backend_, clear.r, clear.g, clear.b, clear.a);
    if (whole) {
      SDL_RenderSetClipRect(backend_, nullptr);
      SDL_RenderClear(backend_);
    } else {
      // Clearing ignores the clip.
      SDL_RenderSetClipRect(backend_, &limit);
      SDL_SetRenderDrawBlendMode(backend_, SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(backend_, &limit);
    }
  }

  static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
  const Mesh& mesh = list.Triangles();
  // Counts the triangles of the batches passed.
  size_t passed = 0;
  for (const DrawList::Batch& batch : list.Batches()) {
    const size_t batch_first = passed;
    passed += static_cast<size_t>(batch.index_count / 3);
    if (passed <= first || batch_first >= end) continue;
    if ((batch.texture && !batch.texture->Handle()) || !batch.bounds.Overlaps(area)) continue;
    SDL_Rect clip;
    const SDL_Rect own = PixelsOf(batch.scissor);
    if (!SDL_IntersectRect(&own, &limit, &clip)) continue;
    const Vertex* vertices = &mesh.vertices[batch.first_vertex];
    // Of the batch, those from `first` to `end`.
    const int skipped = 3 * static_cast<int>(first > batch_first ? first - batch_first : 0);
    const int* indices = &mesh.indices[batch.first_index + skipped];
    int index_count = 3 * static_cast<int>(std::min(passed, end) - batch_first) - skipped;
    if (!whole) {
      // Every triangle costs the display, also one that the clip then throws away.
      reaching_.clear();
      for (int i = 0; i < index_count; i += 3) {
        if (Reaches(vertices, indices + i, area))
          reaching_.insert(reaching_.end(), indices + i, indices + i + 3);
      }
      if (reaching_.empty()) continue;
      indices = reaching_.data();
      index_count = static_cast<int>(reaching_.size());
    }
    SDL_RenderSetClipRect(backend_, &clip);
    SDL_SetRenderDrawBlendMode(backend_, batch.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(backend_, batch.texture ? batch.texture->Handle() : nullptr,
                       reinterpret_cast<const SDL_Vertex*>(vertices), batch.vertex_count, indices,
                       index_count);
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
  if (!surface_) return;
  if (offscreen_) {
    // Reading a pixel waits until all have been drawn.
    const SDL_Rect corner{0, 0, 1, 1};
    Rgba pixel;
    SDL_RenderReadPixels(backend_, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  } else {
    ShowInWindow();
  }
  drawn_.clear();
}

void Display::ShowInWindow() {
  SDL_SetRenderTarget(backend_, nullptr);
  SDL_RenderSetClipRect(backend_, nullptr);
  PixelSize window;
  SDL_GetRendererOutputSize(backend_, &window.width, &window.height);
  const bool resized = std::exchange(resized_, false) ||
                       window.width != RoundToEven(surface_size_.x) ||
                       window.height != RoundToEven(surface_size_.y);
  if (!sub_buffer_ || resized) {
    // The first frame and the first of each size are swapped in whole, which also lets OpenGL learn
    // the window's size.
    SDL_RenderCopy(backend_, surface_, nullptr, nullptr);
    SDL_RenderPresent(backend_);
    if (!sub_buffer_) sub_buffer_ = FindSubBuffer();
  } else if (const SubBuffer* sub_buffer = *sub_buffer_) {
    std::vector<SDL_Rect> parts;
    for (const Rect area : drawn_) {
      parts.push_back({RoundToEven(area.min.x), RoundToEven(area.min.y), RoundToEven(area.Width()),
                       RoundToEven(area.Height())});
      SDL_RenderCopy(backend_, surface_, &parts.back(), &parts.back());
    }
    SDL_RenderFlush(backend_);
    for (const SDL_Rect& part : parts) {
      // From the bottom left.
      sub_buffer->copy(sub_buffer->display(), sub_buffer->drawable(), part.x,
                       RoundToEven(surface_size_.y) - part.y - part.h, part.w, part.h);
    }
  } else {
    SDL_RenderCopy(backend_, surface_, nullptr, nullptr);
    SDL_RenderPresent(backend_);
  }
  SDL_SetRenderTarget(backend_, surface_);
}

}  // namespace merivalo
