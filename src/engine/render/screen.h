#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace merivalo {

// A finished frame.
struct Screenshot {
  int width = 0;
  int height = 0;
  // Red, green, blue and alpha of each pixel, in rows from the top.
  std::vector<std::uint8_t> rgba;

  // The pixel under a point of world space.
  Color At(Vec2 world) const;
  // Logs the reason when it fails.
  bool SavePng(const std::string& path) const;
};

// Draws the running engine's objects at Camera::ScreenSize: into the window when one is open, and
// otherwise off the screen. Video starts with the first call, so a run that never draws needs none.
namespace Screen {

// The processor's share of a frame: it walks the tree and makes the draw list. A picture that is
// not rasterised yet at its size is shown at another one, or a few frames late.
void BuildFrame();
// Draws that list and shows it, unless it would look as the frame on the screen does; then it does
// nothing and returns false. Where only a part would change, only that part is drawn. Off the
// screen, it returns once the drawing has finished.
bool PresentFrame();
// The next frame is drawn and shown whole, as after a resize, an expose or a return from
// minimised, when the screen may have lost what it showed.
void DrawWhole();
// What no frame can do without, to measure against: a clear, one full-screen layer, presenting. It
// leaves the frames as they were.
void PresentFloor();

// Draws a frame with every picture and text complete and sharp, however long that takes.
Screenshot Capture();
inline bool SavePng(const std::string& path) { return Capture().SavePng(path); }

}  // namespace Screen
}  // namespace merivalo
