#include "engine/render/sprite_cache.h"

#include <bit>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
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
constexpr float kKeptSeconds = 30;
constexpr long kSweepFrames = 60;
constexpr float kSweepSeconds = 1;
constexpr auto kMaxWait = 3ms;

constexpr PixelSize kSheetSize{1024, 1024 - Texture::kReservedRows};
// Larger rasters have textures of their own.
constexpr int kMaxSheetedSide = 320;
constexpr size_t kMaxSheets = 6;
// A sheet whose rasters fill less than this share of it is left.
constexpr size_t kSparseSheetShare = 4;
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

Sheet::Sheet() : texture(kSheetSize), shelves(kSheetSize) {}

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
  now_ = Time::RealNow();
  if (frame_ % kSweepFrames == 0 || now_ - swept_at_ >= kSweepSeconds) {
    DropUnusedSince(frame_ - kKeptFrames, now_ - kKeptSeconds);
    LeaveSparseSheets();
    swept_frame_ = frame_;
    swept_at_ = now_;
  }
  for (long age = kKeptFrames; bytes_ > kBudgetBytes && age > 0;) {
    age /= 4;
    DropUnusedSince(frame_ - age);
  }
  // No list of this frame can point at them any more.
  std::erase_if(sheets_, [](const Sheet& sheet) { return sheet.rasters == 0; });
  ++frame_;
}

void SpriteCache::MarkUsed(Raster& raster) const {
  raster.last_used = frame_;
  raster.last_seen = now_;
}

void SpriteCache::DropUnusedSince(long frame, float seconds) {
  for (auto& [id, entry] : entries_) {
    for (std::list<Raster>& rasters : entry.rasters) {
      rasters.remove_if([&](Raster& raster) {
        // What the last frame showed stays, however long ago that was: the window may have
        // waited for an event ever since.
        const bool stale =
            raster.last_used < frame || (raster.last_used < frame_ && raster.last_seen < seconds);
        const bool unused = stale && !raster.pending.valid();
        if (unused) Release(raster);
        return unused;
      });
    }
  }
}

// Space on a sheet is never used twice, so a sheet that most of its rasters have left would go on
// taking its whole size for the few that stay, and every scene would leave a few more such sheets.
// Of a sparse sheet the rasters still shown are made again on another, where they take over once
// they are ready; the others go, and then the sheet.
void SpriteCache::LeaveSparseSheets() {
  for (Sheet& sheet : sheets_) {
    const bool sparse = sheet.bytes < sheet.texture.Bytes() / kSparseSheetShare;
    if (&sheet != &sheets_.back() && sparse) sheet.leaving = true;
  }
  for (auto& [id, entry] : entries_) {
    for (const bool grey : {false, true}) {
      std::list<Raster>& rasters = entry.rasters[grey];
      for (auto raster = rasters.begin(); raster != rasters.end();) {
        if (!raster->sheet || !raster->sheet->leaving) {
          ++raster;
          continue;
        }
        const auto successor = std::ranges::find_if(rasters, [&](const Raster& other) {
          return other.size == raster->size && !(other.sheet && other.sheet->leaving);
        });
        const bool shown = raster->last_used >= swept_frame_ || raster->last_seen >= swept_at_;
        if (successor == rasters.end() && shown) {
          Raster& remade = Order(entry, grey, raster->size);
          remade.last_used = raster->last_used;
          remade.last_seen = raster->last_seen;
        } else if (successor == rasters.end() || successor->Ready()) {
          Release(*raster);
          raster = rasters.erase(raster);
          continue;
        }
        ++raster;
      }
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
        Release(raster);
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
  MarkUsed(*best);
  if (best->pending.valid()) Await(*best);
  return *best;
}

void SpriteCache::Prepare(Sprite sprite, bool grey, Vec2 pixels) {
  Entry& entry = entries_[sprite.id_];
  std::list<Raster>& rasters = entry.rasters[grey];
  if (rasters.empty()) Order(entry, grey, ExactSize(pixels));
  for (Raster& raster : rasters) MarkUsed(raster);
}

void SpriteCache::Await(Raster& raster) {
  // Nothing stands in for it. A complete frame waits as long as it takes, and others a little,
  // all of them together, but only in the first frame that wants it: a large picture then shows a
  // few frames late rather than making each of them late.
  if (!complete_) {
    if (std::exchange(raster.awaited, true)) return;
    if (!wait_until_) wait_until_ = std::chrono::steady_clock::now() + kMaxWait;
    if (raster.pending.wait_until(*wait_until_) != std::future_status::ready) return;
  }
  Place(raster, raster.pending.get());
  std::erase(pending_, &raster);
}

Raster& SpriteCache::Order(Entry& entry, bool grey, PixelSize size) {
  Raster& raster = entry.rasters[grey].emplace_back(size);
  raster.pending = workers_.Run(RasterWorkers::Job(
      [picture = entry.picture, size, grey] { return Rasterise(*picture, size, grey); }));
  bytes_ += raster.Bytes();
  pending_.push_back(&raster);
  return raster;
}

void SpriteCache::Release(Raster& raster) {
  bytes_ -= raster.Bytes();
  if (raster.sheet) {
    --raster.sheet->rasters;
    raster.sheet->bytes -= raster.Bytes();
  }
  raster.sheet = nullptr;
}

void SpriteCache::Place(Raster& raster, const Bitmap& bitmap) {
  const PixelSize size = bitmap.Size();
  if (size.width <= kMaxSheetedSide && size.height <= kMaxSheetedSide) {
    for (auto sheet = sheets_.begin();; ++sheet) {
      if (sheet == sheets_.end()) {
        if (sheets_.size() >= kMaxSheets) break;
        sheet = sheets_.emplace(sheets_.end());
      }
      if (sheet->leaving) continue;
      if (const std::optional<Vec2> corner = sheet->shelves.Put(sheet->texture, bitmap)) {
        ++sheet->rasters;
        sheet->bytes += raster.Bytes();
        raster.sheet = &*sheet;
        raster.texture = &sheet->texture;
        raster.corner = *corner;
        return;
      }
    }
  }
  raster.own = std::make_unique<Texture>(size);
  raster.own->Write(bitmap);
  raster.texture = raster.own.get();
}

void SpriteCache::Finish() {
  std::erase_if(pending_, [&](Raster* raster) {
    if (raster->pending.wait_for(0s) != std::future_status::ready) return false;
    Place(*raster, raster->pending.get());
    return true;
  });
  wait_until_.reset();
}

}  // namespace merivalo
