#pragma once

#include "engine/core/engine.h"
#include "engine/render/screen.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace merivalo {

class DrawList;

// Where frames go: the app's window or, when none was opened, a surface off the screen.
class Display : public Subsystem {
 public:
  ~Display() override;

  // Draws into `window` from now on, and owns it. False, with the reason in SDL_GetError, when
  // that cannot be done. It must come before the first frame.
  bool Adopt(SDL_Window* window);
  // Starts video off the screen unless a window was adopted.
  SDL_Renderer* Backend();

  void Draw(const DrawList& list, Color background);
  // What was drawn since the last Present.
  Screenshot Read();
  void Present();

 private:
  void OpenOffscreen();
  void FitOffscreen();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* backend_ = nullptr;
  bool offscreen_ = false;
  SDL_Texture* surface_ = nullptr;
  Vec2 surface_size_;
};

}  // namespace merivalo
