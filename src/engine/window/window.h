#pragma once

#include <optional>

#include "engine/render/sprite.h"

struct SDL_Window;
struct SDL_WindowEvent;

namespace merivalo {

// The app's window on the desktop, and the loop that gives the running engine its frames.
class Window {
 public:
  // Without a `size`, in the desktop's units, it is a portrait that fits the display. Logs the
  // reason when there can be no window.
  static std::optional<Window> Open(const char* title, Sprite icon, std::optional<Vec2> size);

  // Until the window is closed or the app quits.
  void Run();
  // Likewise, or until `seconds` have passed.
  void RunFor(double seconds);
  // Of the frames that ran so far, and those that changed the screen.
  long Frames() const { return frames_; }
  long Presented() const { return presented_; }

 private:
  explicit Window(SDL_Window* handle) : handle_(handle) {}

  void Loop(double seconds);
  // Until an event comes or `seconds` have passed.
  static void WaitForEvents(double seconds);
  void HandleEvents();
  void Handle(const SDL_WindowEvent& event);
  void SetMinimised(bool minimised);
  // What the window showed may be gone: the next frames are drawn and shown whole.
  void DrawWhole();
  void FitCamera();

  // Owned by the engine's Display.
  SDL_Window* handle_;
  bool minimised_ = false;
  int whole_frames_ = 0;
  long frames_ = 0;
  long presented_ = 0;
};

}  // namespace merivalo
