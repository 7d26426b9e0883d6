#pragma once

#include <optional>
#include <vector>

#include "engine/render/texture.h"

namespace merivalo {

// Images side by side on shelves of a texture, from the top down, each with clear pixels all round
// that are written with it, so that a turned or scaled one takes in nothing of its neighbours.
// Space is never used twice, so pixels that were drawn from stay as they were and the texture keeps
// its version.
class Shelves {
 public:
  explicit Shelves(PixelSize size) : size_(size) {}

  // Writes `bitmap` into `texture`, which is of the shelves' size, and returns where its own pixels
  // begin; none when it does not fit.
  std::optional<Vec2> Put(Texture& texture, const Bitmap& bitmap);

 private:
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };

  PixelSize size_;
  std::vector<Shelf> shelves_;
};

}  // namespace merivalo
