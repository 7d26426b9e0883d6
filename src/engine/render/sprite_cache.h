#pragma once

#include <chrono>
#include <future>
#include <list>
#include <unordered_map>

#include "engine/render/raster_workers.h"
#include "engine/render/size_watch.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace merivalo {

// A picture at one pixel size.
struct Raster {
  // Clear pixels on every side, which make the edges of a turned picture smooth.
  static constexpr int kMargin = 1;

  explicit Raster(PixelSize size)
      : size(size), texture({size.width + 2 * kMargin, size.height + 2 * kMargin}) {}

  PixelSize size;
  Texture texture;
  // Valid until the pixels have reached the texture.
  std::future<Bitmap> pending;
  long last_used = 0;
};

// Keeps pictures rasterised at the sizes shown. The work is done on other threads, and until it is,
// another size of the same picture stands in.
class SpriteCache {
 public:
  // Drops what has not been drawn for a while. In a `complete` frame nothing stands in.
  void BeginFrame(bool complete);
  // Null, and logged once, for a picture that does not exist.
  const Picture* Source(Sprite sprite);
  // The best there is for showing an existing `sprite` at `pixels`; it lasts for this frame.
  const Raster& Find(Sprite sprite, bool grey, Vec2 pixels);
  // Takes in finished work, and briefly waits for pictures that this frame would otherwise lack.
  void Finish();
  size_t Bytes() const { return bytes_; }

  // The size that shows a picture sharply at `pixels`.
  static PixelSize ExactSize(Vec2 pixels);

 private:
  struct Entry {
    std::shared_ptr<const Picture> picture;
    // In colour, and in grey.
    std::list<Raster> rasters[2];
  };

  Raster& Order(Entry& entry, bool grey, PixelSize size);
  void DropUnusedSince(long frame);

  std::unordered_map<int, Entry> entries_;
  std::vector<Raster*> pending_;
  // This frame's draw list may still point at them.
  std::list<Raster> replaced_;
  SizeWatch watch_;
  RasterWorkers workers_;
  size_t bytes_ = 0;
  long frame_ = 0;
  bool complete_ = false;
};

}  // namespace merivalo
