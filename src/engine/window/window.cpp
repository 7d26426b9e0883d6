#include "engine/window/window.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/main_loop_wake.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/render/picture.h"
#include "engine/window/input_events.h"
#include "engine/window/pacing.h"

namespace merivalo {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr float kUsualAspect = 0.5f;
constexpr float kShareOfDisplay = 0.9f;
constexpr PixelSize kMinSize{180, 240};
constexpr PixelSize kIconSize{128, 128};
// The sleep ends a little early, so that it never makes a frame miss the display's refresh.
constexpr double kShareOfPeriod = 0.95;
// After a resize, an expose or a return from minimised, so many frames are drawn and shown whole:
// the window system may give the drawing its new size only after the first of them, which then
// reaches the window cut to the old size, or not at all.
constexpr int kWholeFrames = 3;

Vec2 FittingSize() {
  SDL_Rect usable{0, 0, 540, 1080};
  SDL_GetDisplayUsableBounds(0, &usable);
  const float height = std::min<float>(usable.h, usable.w / kUsualAspect) * kShareOfDisplay;
  // On a low display a wider shape keeps the text readable.
  return {std::max(height * kUsualAspect, Camera::kCanvasWidth), height};
}

// Without a desktop SDL falls back on a driver that shows nothing.
bool StartVideo() {
  Display::LimitSoftwareThreads();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy"))
    return true;
  SDL_SetError("no display was found");
  return false;
}

void SetIcon(SDL_Window* window, Sprite icon) {
  const Bitmap bitmap = icon.Exists() ? icon.Source()->Rasterise(kIconSize) : Bitmap();
  if (bitmap) SDL_SetWindowIcon(window, ViewAsSurface(&bitmap.At(0, 0), bitmap.Size()).get());
}

}  // namespace

std::optional<Window> Window::Open(const char* title, Sprite icon, std::optional<Vec2> size) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_Window* handle = nullptr;
  if (StartVideo()) {
    const Vec2 extent = size ? *size : FittingSize();
    handle = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              RoundToEven(extent.x), RoundToEven(extent.y),
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  }
  if (!Engine::Get<Display>().Adopt(handle)) {
    LogError("Cannot open a window: {}", SDL_GetError());
    return std::nullopt;
  }
  SDL_SetWindowMinimumSize(handle, kMinSize.width, kMinSize.height);
  SetIcon(handle, icon);
  // Keys are read one by one; an input method would hold them back.
  SDL_StopTextInput();
  SDL_ShowWindow(handle);
  Window window(handle);
  window.FitCamera();
  return window;
}

void Window::Run() { Loop(Engine::kNeverDue); }

void Window::RunFor(double seconds) { Loop(seconds); }

void Window::Loop(double seconds) {
  Engine& engine = Engine::Current();
  const auto start = Stopwatch::now();
  const auto left = [&] { return seconds - Duration(Stopwatch::now() - start).count(); };
  // Threads that leave work for the main thread end its wait.
  SetMainLoopWake([] {
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
  });
  auto last_frame = start;
  double waited = 0;
  Pacing pacing;
  for (HandleEvents(); !engine.QuitRequested() && left() > 0; HandleEvents()) {
    if (minimised_) {
      WaitForEvents(left());
      last_frame = Stopwatch::now();
      continue;
    }
    const auto now = Stopwatch::now();
    engine.Frame(Duration(now - std::exchange(last_frame, now)).count(), std::exchange(waited, 0));
    Screen::BuildFrame();
    if (whole_frames_ > 0) {
      --whole_frames_;
      Screen::DrawWhole();
    }
    // A frame that would look as the last one did is neither drawn nor presented; its logic runs
    // all the same, so that clocks and routines keep their time.
    const bool presented = Screen::PresentFrame();
    presented_ += presented ? 1 : 0;
    ++frames_;
    const double period = 1.0 / Device::TargetFrameRate();
    if (const double wait = pacing.AfterFrame(presented, period); wait > 0) {
      // Nothing would change before the next event or the time that something falls due.
      waited = std::min(wait, left());
      WaitForEvents(waited);
      // An event that ends the wait early is answered at once.
      waited = std::min(waited, Duration(Stopwatch::now() - now).count());
      continue;
    }
    // Presenting waits for the display where it can, and then there is nothing left to sleep; a
    // frame that was not presented sleeps its whole period.
    const double share = presented ? kShareOfPeriod : 1;
    std::this_thread::sleep_until(now + Duration(share * period));
  }
  SetMainLoopWake(nullptr);
}

void Window::WaitForEvents(double seconds) {
  constexpr double kLongestTimeout = 3600;
  if (seconds > kLongestTimeout) {
    SDL_WaitEvent(nullptr);
  } else {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(std::max(seconds, 0.0) * 1e3)));
  }
}

void Window::HandleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      Engine::Current().Quit();
    } else if (event.type == SDL_APP_LOWMEMORY) {
      Device::LowMemory()();
    } else if (event.type == SDL_WINDOWEVENT) {
      Handle(event.window);
    } else if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
      // What the frames were drawn into may have been lost.
      DrawWhole();
    } else {
      PixelSize size;
      SDL_GetWindowSize(handle_, &size.width, &size.height);
      DeliverInput(event, size.AsVec2());
    }
  }
}

void Window::Handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      DrawWhole();
      return FitCamera();
    case SDL_WINDOWEVENT_EXPOSED:
      return DrawWhole();
    case SDL_WINDOWEVENT_MINIMIZED:
      return SetMinimised(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      DrawWhole();
      return SetMinimised(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      SetMinimised(false);
      return Engine::Current().SetAppFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      Input::PointerCancel();
      return Engine::Current().SetAppFocused(false);
  }
}

void Window::DrawWhole() {
  Screen::DrawWhole();
  whole_frames_ = kWholeFrames;
}

void Window::SetMinimised(bool minimised) {
  if (std::exchange(minimised_, minimised) == minimised) return;
  // What the window showed is gone.
  if (!minimised) DrawWhole();
  Engine::Current().SetAppPaused(minimised);
}

void Window::FitCamera() {
  PixelSize pixels;
  SDL_GetWindowSizeInPixels(handle_, &pixels.width, &pixels.height);
  Camera::SetScreenSize(pixels.AsVec2());
}

}  // namespace merivalo
