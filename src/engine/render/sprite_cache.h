#pragma once

#include <chrono>
#include <future>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/raster_workers.h"
#include "engine/render/shelves.h"
#include "engine/render/size_watch.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace merivalo {

// A picture at one pixel size.
struct Raster {
  // Clear pixels on every side, which make the edges of a turned picture smooth.
  static constexpr int kMargin = 1;

  explicit Raster(PixelSize size) : size(size) {}

  // Its pixels have reached a texture.
  bool Ready() const { return texture != nullptr; }
  // Of a pixel of the raster, margins included.
  Vec2 Uv(Vec2 pixel) const { return texture->Uv(corner + pixel); }
  PixelSize Padded() const { return {size.width + 2 * kMargin, size.height + 2 * kMargin}; }
  size_t Bytes() const { return sizeof(Rgba) * Padded().width * Padded().height; }

  PixelSize size;
  // A sheet that small rasters share, which saves drawing calls, or a texture of its own.
  const Texture* texture = nullptr;
  Vec2 corner;
  std::unique_ptr<Texture> own;
  struct Sheet* sheet = nullptr;
  // Valid until the pixels have reached the texture.
  std::future<Bitmap> pending;
  // A frame has waited for it already.
  bool awaited = false;
  long last_used = 0;
  // In real seconds: frames may be few, as while the window waits for an event or a run draws
  // only now and then.
  float last_seen = 0;
};

// Small rasters on shelves. A sheet goes once none of its rasters is left.
struct Sheet {
  Sheet();

  Texture texture;
  Shelves shelves;
  int rasters = 0;
  size_t bytes = 0;
  // Takes no more rasters, and those that it has are being made again elsewhere.
  bool leaving = false;
};

// Keeps pictures rasterised at the sizes shown. The work is done on other threads, and until it is,
// another size of the same picture stands in.
class SpriteCache {
 public:
  // Drops what has not been drawn for a while. In a `complete` frame nothing stands in.
  void BeginFrame(bool complete);
  // Null, and logged once, for a picture that does not exist.
  const Picture* Source(Sprite sprite);
  // The best there is for showing an existing `sprite` at `pixels`; it lasts for this frame. When
  // nothing can stand in for it yet, it waits a little for the pixels.
  const Raster& Find(Sprite sprite, bool grey, Vec2 pixels);
  // Has a picture that is about to be shown made ready at about `pixels`, and keeps it, without
  // waiting for it. Source must have been called for it.
  void Prepare(Sprite sprite, bool grey, Vec2 pixels);
  // Takes in finished work. Pictures that this frame would otherwise lack were waited for briefly
  // as they were found.
  void Finish();
  // Pictures are being rasterised for the frames to come, or will be once their size is at rest.
  bool Waiting() const { return !pending_.empty() || watch_.Settling(); }
  size_t Bytes() const { return bytes_; }
  size_t Sheets() const { return sheets_.size(); }

  // The size that shows a picture sharply at `pixels`.
  static PixelSize ExactSize(Vec2 pixels);

 private:
  struct Entry {
    std::shared_ptr<const Picture> picture;
    // In colour, and in grey.
    std::list<Raster> rasters[2];
  };

  Raster& Order(Entry& entry, bool grey, PixelSize size);
  // What has not been shown since `frame`, or since `seconds` and not in the last frame.
  void DropUnusedSince(long frame, float seconds = -1);
  void MarkUsed(Raster& raster) const;
  void LeaveSparseSheets();
  // Writes the finished pixels, into a sheet where they fit.
  void Place(Raster& raster, const Bitmap& bitmap);
  void Release(Raster& raster);
  void Await(Raster& raster);

  std::unordered_map<int, Entry> entries_;
  std::list<Sheet> sheets_;
  std::vector<Raster*> pending_;
  // This frame's draw list may still point at them.
  std::list<Raster> replaced_;
  SizeWatch watch_;
  RasterWorkers workers_;
  size_t bytes_ = 0;
  long frame_ = 0;
  float now_ = 0;
  long swept_frame_ = 0;
  float swept_at_ = 0;
  bool complete_ = false;
  // Of this frame's waiting for pictures.
  std::optional<std::chrono::steady_clock::time_point> wait_until_;
};

}  // namespace merivalo
