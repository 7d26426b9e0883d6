#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

struct SDL_Surface;

namespace merivalo {

// Not premultiplied.
struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  static Rgba From(Color color) {
    const auto byte = [](float value) {
      return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }
};

inline constexpr Rgba kOpaqueWhite{255, 255, 255, 255};
inline constexpr Rgba kClearWhite{255, 255, 255, 0};

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
  Vec2 AsVec2() const { return {width, height}; }
};

// Pixels in memory, in rows from the top. Safe on any thread.
class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(PixelSize size, Rgba fill = {})
      : size_(size), pixels_(static_cast<size_t>(size.width) * size.height, fill) {}
  // Copies and frees `surface`. Null gives an empty bitmap.
  static Bitmap Take(SDL_Surface* surface);

  explicit operator bool() const { return !pixels_.empty(); }
  PixelSize Size() const { return size_; }
  int Width() const { return size_.width; }
  int Height() const { return size_.height; }
  Rgba& At(int x, int y) { return pixels_[y * size_.width + x]; }
  const Rgba& At(int x, int y) const { return pixels_[y * size_.width + x]; }

  Bitmap Resized(PixelSize size) const;
  // What does not fit is left out.
  void Paste(const Bitmap& source, int left, int top);
  void MakeGrey();
  void Unpremultiply();
  // Gives clear pixels the colour of a visible neighbour, so that filtering adds no dark fringe.
  void BleedEdges();

 private:
  PixelSize size_;
  std::vector<Rgba> pixels_;
};

// For calls into SDL that only read. The surface shares `rgba`, and is null when SDL fails.
std::shared_ptr<SDL_Surface> ViewAsSurface(const void* rgba, PixelSize size);

}  // namespace merivalo
