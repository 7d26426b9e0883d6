#pragma once

#include <optional>
#include <span>
#include <vector>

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

  // Draws `list` over the pixels of `parts`, in whole pixels, and leaves the others as the last
  // frame had them.
  void Draw(const DrawList& list, Color background, std::span<const Rect> parts);
  // Draws `list` apart from the frames, which it leaves as they were, and waits until it is done.
  void DrawApart(const DrawList& list, Color background);
  // The frame as drawn so far.
  Screenshot Read();
  // Shows the frame: in the window, where the display allows, only what was drawn since the last
  // Present.
  void Present();

 private:
  void OpenOffscreen();
  // Frames are drawn into a texture of the screen's size, which keeps them from one to the next,
  // and then copied to the window.
  void FitSurface();
  SDL_Texture* MakeTarget(Vec2 size);
  void ShowInWindow();
  struct SubBuffer;
  const SubBuffer* FindSubBuffer();
  void DrawBatches(const DrawList& list, Color background, Rect area);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* backend_ = nullptr;
  bool offscreen_ = false;
  SDL_Texture* surface_ = nullptr;
  Vec2 surface_size_;
  // For what is drawn apart.
  SDL_Texture* scratch_ = nullptr;
  // Since the last Present.
  std::vector<Rect> drawn_;
  // The indices of the triangles that reach a part.
  std::vector<int> reaching_;
  std::optional<const SubBuffer*> sub_buffer_;
  bool resized_ = false;
};

}  // namespace merivalo
