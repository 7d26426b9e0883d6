/*
 * Converts, scales and edits bitmaps of straight alpha on the processor. Resized averages down the
 * columns first, then along the row, in premultiplied colours, so that clear pixels do not tint
 * their neighbours; it divides by alpha only at the end. Pasting, greying, unpremultiplying and
 * bleeding change the bitmap in place.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>

namespace merivalo {
namespace {

// Averages `sample` over the stretch of a line of `count` pixels that pixel `index` of `new_count`
// covers. The stretch is at least one pixel long, which makes enlarging linear.
template <class Sample>
Color Average(int index, int new_count, int count, Sample sample) {
  const float ratio = static_cast<float>(count) / new_count;
  const float center = (index + 0.5f) * ratio;
  const float reach = std::max(ratio, 1.f) / 2;
  // From 4 pixels to 2, index 0 covers 0 to 2. From 2 to 4, index 1 covers 0.25 to 1.25, so pixel
  // 0 weighs 0.75 and pixel 1 weighs 0.25.
  const float from = std::max(center - reach, 0.f);
  const float to = std::min<float>(center + reach, count);
  Color sum{0, 0, 0, 0};
  for (int i = static_cast<int>(from); i < to; ++i) {
    sum = sum + sample(i) * (std::min<float>(i + 1, to) - std::max<float>(i, from));
  }
  return sum * (1 / (to - from));
}

Color Premultiplied(Rgba pixel) {
  const float alpha = pixel.a / 255.f;
  const float factor = alpha / 255;
  return {pixel.r * factor, pixel.g * factor, pixel.b * factor, alpha};
}

Rgba Unpremultiplied(Color color) {
  return color.a > 0 ? Rgba::From((color * (1 / color.a)).WithAlpha(color.a)) : Rgba{};
}

}  // namespace

Bitmap Bitmap::Take(SDL_Surface* surface) {
  if (!surface) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (!rgba) return {};
  Bitmap bitmap({rgba->w, rgba->h});
  for (int y = 0; bitmap && y < rgba->h; ++y) {
    // Rows of a surface may be padded to its pitch, so they are copied one at a time.
    const auto* row = static_cast<const char*>(rgba->pixels) + y * rgba->pitch;
    SDL_memcpy(&bitmap.At(0, y), row, rgba->w * sizeof(Rgba));
  }
  SDL_FreeSurface(rgba);
  return bitmap;
}

Bitmap Bitmap::Resized(PixelSize size) const {
  Bitmap resized(size);
  std::vector<Color> row(Width());
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < Width(); ++x) {
      row[x] = Average(y, size.height, Height(), [&](int i) { return Premultiplied(At(x, i)); });
    }
    for (int x = 0; x < size.width; ++x) {
      resized.At(x, y) =
          Unpremultiplied(Average(x, size.width, Width(), [&](int i) { return row[i]; }));
    }
  }
  return resized;
}

void Bitmap::Paste(const Bitmap& source, int left, int top) {
  // Only the right and bottom edges are clipped: left and top must not be negative. At column 95
  // of 100, a source 10 wide gives 5 columns.
  const int columns = std::min(source.Width(), Width() - left);
  const int rows = std::min(source.Height(), Height() - top);
  for (int y = 0; y < rows; ++y) std::copy_n(&source.At(0, y), columns, &At(left, top + y));
}

void Bitmap::MakeGrey() {
  for (Rgba& pixel : pixels_) {
    // The weights add up to 256, so white stays at 255.
    pixel.r = pixel.g = pixel.b = (pixel.r * 77 + pixel.g * 150 + pixel.b * 29) / 256;
  }
}

void Bitmap::Unpremultiply() {
  for (Rgba& pixel : pixels_) {
    pixel = Unpremultiplied(Color(pixel.r, pixel.g, pixel.b, pixel.a) * (1 / 255.f));
  }
}

void Bitmap::BleedEdges() {
  for (int y = 0; y < Height(); ++y) {
    for (int x = 0; x < Width(); ++x) {
      if (At(x, y).a > 0) continue;
      Rgba strongest;
      for (int j = std::max(y - 1, 0); j <= std::min(y + 1, Height() - 1); ++j) {
        for (int i = std::max(x - 1, 0); i <= std::min(x + 1, Width() - 1); ++i) {
          if (At(i, j).a > strongest.a) strongest = At(i, j);
        }
      }
      // Alpha stays 0, so a pixel filled here is never a source for the next ones, and colour
      // spreads by one pixel only. With no visible neighbour it turns black.
      At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
    }
  }
}

std::shared_ptr<SDL_Surface> ViewAsSurface(const void* rgba, PixelSize size) {
  // SDL neither copies nor frees these pixels, so they must outlive the surface.
  return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(rgba), size.width, size.height, 32,
                                             size.width * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

}  // namespace merivalo
