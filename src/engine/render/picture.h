#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

namespace merivalo {

// What a Sprite names: an SVG or a bitmap. It never changes, so any thread may rasterise it.
class Picture {
 public:
  // Each gives null for what is no picture.
  static std::shared_ptr<const Picture> FromSvg(std::string svg);
  static std::shared_ptr<const Picture> FromBitmap(Bitmap bitmap);
  static std::shared_ptr<const Picture> FromPngOrJpeg(std::string_view bytes);
  // Decoded, and made no larger than what covers `room` with its own aspect, so that a picture
  // from outside takes only the memory of the size at which it is shown. For any thread.
  static std::shared_ptr<const Picture> FromPngOrJpeg(std::string_view bytes, PixelSize room);

  Vec2 NaturalSize() const { return natural_size_; }
  const std::string& Svg() const { return svg_; }
  // Stretched to `size`.
  Bitmap Rasterise(PixelSize size) const;

 private:
  Vec2 natural_size_;
  std::string svg_;
  // Where attributes can be added to the SVG's root element.
  size_t root_end_ = 0;
  bool has_view_box_ = false;
  Bitmap bitmap_;
};

}  // namespace merivalo
