#pragma once

#include <array>
#include <limits>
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

  // Bounds the threads that software OpenGL draws with. It must come before video starts.
  static void LimitSoftwareThreads();

  // Draws into `window` from now on, and owns it. False, with the reason in SDL_GetError, when
  // that cannot be done. It must come before the first frame.
  bool Adopt(SDL_Window* window);
  // Starts video off the screen unless a window was adopted.
  SDL_Renderer* Backend();

  // Draws `list` over the pixels of `changes`, in whole pixels, and leaves the others as the last
  // frame had them. Its first `still` triangles are drawn as the last frame drew them.
  void Draw(const DrawList& list, Color background, std::span<const Rect> changes, size_t still);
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
  // The triangles from `first` up to `end`, over `area` cleared to `background`.
  void DrawBatches(const DrawList& list, Color background, Rect area, size_t first = 0,
                   size_t end = std::numeric_limits<size_t>::max());
  std::vector<Rect> Cheapest(const DrawList& list, std::span<const Rect> changes) const;
  void KeepBackdrop(const DrawList& list, Color background, std::span<const Rect> parts,
                    size_t still);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* backend_ = nullptr;
  bool offscreen_ = false;
  SDL_Texture* surface_ = nullptr;
  Vec2 surface_size_;
  // For what is drawn apart.
  SDL_Texture* scratch_ = nullptr;
  // The first triangles of the frames, drawn once for as long as they stay: what lies still under
  // a window that opens, or under a layer that fades.
  SDL_Texture* backdrop_ = nullptr;
  size_t backdrop_triangles_ = 0;
  // How much of their beginning the last few frames shared with the one before.
  std::array<size_t, 24> recent_stills_{};
  // For how many frames a beginning must have stayed before it is kept, in whole frames; it grows
  // while backdrops go soon after they were made.
  static constexpr int kLeastSteadyFrames = 3;
  int steady_frames_ = kLeastSteadyFrames;
  // Frames drawn over the backdrop since it was made.
  int backdrop_uses_ = 0;
  // Since the last Present.
  std::vector<Rect> drawn_;
  // The indices of the triangles that reach a part.
  std::vector<int> reaching_;
  std::optional<const SubBuffer*> sub_buffer_;
  bool resized_ = false;
};

}  // namespace merivalo
