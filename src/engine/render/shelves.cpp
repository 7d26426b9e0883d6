/*
 * Packs bitmaps into rows of a texture: each goes on the first shelf of its rounded height with
 * enough width left, or on a new one below the last.
 */
#include "engine/render/shelves.h"

#include <algorithm>

namespace merivalo {
namespace {

// Shelf heights are multiples of this, so that images of about one height share a shelf.
constexpr int kShelfStep = 8;
constexpr int kGap = 1;

}  // namespace

std::optional<Vec2> Shelves::Put(Texture& texture, const Bitmap& bitmap) {
  const int width = bitmap.Width() + 2 * kGap;
  // Rounded up with the gaps: a bitmap 20 high needs 22 and gets a shelf of 24.
  const int height = (bitmap.Height() + 2 * kGap + kShelfStep - 1) / kShelfStep * kShelfStep;
  const auto room = std::ranges::find_if(shelves_, [&](const Shelf& each) {
    return each.height == height && each.used + width <= size_.width;
  });
  Shelf* shelf = room == shelves_.end() ? nullptr : &*room;
  if (!shelf) {
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    // Tested before the shelf is added, so a bitmap that does not fit changes nothing.
    if (top + height > size_.height || width > size_.width) return std::nullopt;
    shelf = &shelves_.emplace_back(Shelf{top, height, 0});
  }
  Bitmap framed({width, bitmap.Height() + 2 * kGap});
  framed.Paste(bitmap, kGap, kGap);
  texture.WriteFresh(framed, shelf->used, shelf->top);
  const Vec2 corner(static_cast<float>(shelf->used + kGap), static_cast<float>(shelf->top + kGap));
  shelf->used += width;
  return corner;
}

}  // namespace merivalo
