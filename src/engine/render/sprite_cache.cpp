#include "engine/render/sprite_cache.h"

#include <bit>

#include "engine/core/log.h"
#include "engine/render/mesh.h"
#include "engine/render/picture.h"

namespace merivalo {
namespace {

using namespace std::chrono_literals;

constexpr int kMaxSide = 2048;
// The smallest size made for a picture that is growing or shrinking.
constexpr unsigned kMinPassingSide = 32;
// How far a raster may be stretched before it blurs, and shrunk before it turns ragged.
constexpr float kMaxEnlarging = 1.3f;
constexpr float kMaxShrinking = 2.2f;

constexpr size_t kBudgetBytes = 32 << 20;
constexpr long kKeptFrames = 30 * 60;
constexpr long kSweepFrames = 60;
constexpr auto kMaxWait = 3ms;

// 1 at the limit of what looks good.
float Misfit(PixelSize have, Vec2 want) {
  const auto along = [](float ratio) {
    return ratio >= 1 ? (ratio - 1) / (kMaxShrinking - 1) : (1 / ratio - 1) / (kMaxEnlarging - 1);
  };
  return std::max(along(have.width / want.x), along(have.height / want.y));
}

// One of few sizes, for a picture that is on its way to another.
PixelSize PassingSize(PixelSize exact) {
  const auto side = [](unsigned pixels) {
    return static_cast<int>(std::max(std::bit_ceil(pixels), kMinPassingSide));
  };
  return {side(exact.width), side(exact.height)};
}

Bitmap Rasterise(const Picture& picture, PixelSize size, bool grey) {
  constexpr int kMargin = Raster::kMargin;
  Bitmap bitmap({size.width + 2 * kMargin, size.height + 2 * kMargin});
  bitmap.Paste(picture.Rasterise(size), kMargin, kMargin);
  if (grey) bitmap.MakeGrey();
  bitmap.BleedEdges();
  return bitmap;
}

}  // namespace

PixelSize SpriteCache::ExactSize(Vec2 pixels) {
  const auto side = [](float length) {
    return static_cast<int>(std::clamp<float>(Snapped(length), 1, kMaxSide));
  };
  return {side(pixels.x), side(pixels.y)};
}

void SpriteCache::BeginFrame(bool complete) {
  complete_ = complete;
  replaced_.clear();
  watch_.BeginFrame(complete);
  if (frame_ % kSweepFrames == 0) DropUnusedSince(frame_ - kKeptFrames);
  for (long age = kKeptFrames; bytes_ > kBudgetBytes && age > 0;) {
    age /= 4;
    DropUnusedSince(frame_ - age);
  }
  ++frame_;
}

void SpriteCache::DropUnusedSince(long frame) {
  for (auto& [id, entry] : entries_) {
    for (std::list<Raster>& rasters : entry.rasters) {
      rasters.remove_if([&](const Raster& raster) {
        const bool unused = raster.last_used < frame && !raster.pending.valid();
        if (unused) bytes_ -= raster.texture.Bytes();
        return unused;
      });
    }
  }
}

const Picture* SpriteCache::Source(Sprite sprite) {
  const auto& picture = sprite.Source();
  const auto [found, is_new] = entries_.try_emplace(sprite.id_);
  Entry& entry = found->second;
  if (is_new && !picture) LogError("The picture {} is missing or unreadable", sprite.Name());
  if (entry.picture != picture) {
    // The name was given to another picture.
    for (std::list<Raster>& rasters : entry.rasters) {
      for (Raster& raster : rasters) {
        std::erase(pending_, &raster);
        bytes_ -= raster.texture.Bytes();
      }
      replaced_.splice(replaced_.end(), rasters);
    }
    entry.picture = picture;
  }
  return picture.get();
}

const Raster& SpriteCache::Find(Sprite sprite, bool grey, Vec2 pixels) {
  Entry& entry = entries_[sprite.id_];
  std::list<Raster>& rasters = entry.rasters[grey];
  const PixelSize size = ExactSize(pixels);
  const auto of_size = [&](PixelSize wanted) {
    const auto found = std::ranges::find(rasters, wanted, &Raster::size);
    return found == rasters.end() ? nullptr : &*found;
  };

  Raster* best = of_size(size);
  if (!best && (rasters.empty() || watch_.Settled(sprite.id_, pixels))) {
    best = &Order(entry, grey, size);
  }
  if (!best || (best->pending.valid() && !complete_)) {
    const auto rank = [&](const Raster& raster) {
      return std::pair(raster.pending.valid(), Misfit(raster.size, size.AsVec2()));
    };
    const bool exact_is_coming = best != nullptr;
    best = &*std::ranges::min_element(rasters, {}, rank);
    if (!exact_is_coming && rank(*best).second > 1 && !of_size(PassingSize(size))) {
      Order(entry, grey, PassingSize(size));
    }
  }
  best->last_used = frame_;
  return *best;
}

Raster& SpriteCache::Order(Entry& entry, bool grey, PixelSize size) {
  Raster& raster = entry.rasters[grey].emplace_back(size);
  raster.pending = workers_.Run(RasterWorkers::Job(
      [picture = entry.picture, size, grey] { return Rasterise(*picture, size, grey); }));
  bytes_ += raster.texture.Bytes();
  pending_.push_back(&raster);
  return raster;
}

void SpriteCache::Finish() {
  const auto start = std::chrono::steady_clock::now();
  std::erase_if(pending_, [&](Raster* raster) {
    const bool needed = raster->last_used == frame_;
    if (!(needed && complete_) && raster->pending.wait_until(needed ? start + kMaxWait : start) !=
                                      std::future_status::ready) {
      return false;
    }
    raster->texture.Write(raster->pending.get());
    raster->last_used = frame_;
    return true;
  });
}

}  // namespace merivalo
