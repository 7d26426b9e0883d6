/*
 * Packs glyphs and discs into pages on first use and hands out cached cells afterwards. A lookup
 * stamps the cell's page with the frame and the time; BeginFrame, called before a frame's lookups,
 * goes by these stamps to drop at most one page, along with the cells that point into it.
 */
#include "engine/render/atlas.h"

#include "engine/core/time.h"

namespace merivalo {
namespace {

constexpr PixelSize kPageSize{1024, 512 - Texture::kReservedRows};
constexpr size_t kKeptPages = 6;
constexpr float kKeptSeconds = 30;
}  // namespace

Atlas::Page::Page() : texture(kPageSize), shelves(kPageSize) {}

void Atlas::BeginFrame() {
  now_ = Time::RealNow();
  if (!pages_.empty()) {
    const auto stalest = std::ranges::min_element(pages_, {}, &Page::last_used);
    // The last page is still being filled.
    const bool forgotten = &*stalest != &pages_.back() && stalest->last_seen < now_ - kKeptSeconds;
    // frame_ still numbers the frame before, so a page used in that one stays, even when there are
    // more than kKeptPages.
    if (stalest->last_used < frame_ && (pages_.size() > kKeptPages || forgotten)) {
      std::erase_if(cells_, [&](const auto& entry) { return entry.second.page == &*stalest; });
      pages_.erase(stalest);
    }
  }
  ++frame_;
}

template <class Make>
const Atlas::Cell& Atlas::Find(std::uint64_t id, Make make) {
  const auto [entry, is_new] = cells_.try_emplace(id);
  Cell& cell = entry->second;
  // A cell without a page is kept too, so an image that could not be packed is not made again.
  if (is_new) cell = make();
  if (cell.page) {
    cell.page->last_used = frame_;
    cell.page->last_seen = now_;
  }
  return cell;
}

const Atlas::Cell& Atlas::Glyph(GlyphKey key) {
  const std::uint64_t id = key.code | std::uint64_t{key.size_steps} << 32 |
                           std::uint64_t{key.outline_steps} << 48 |
                           static_cast<std::uint64_t>(key.font) << 56;
  return Find(id, [&] {
    const GlyphImage image = Engine::Get<Fonts>().Render(key);
    const Vec2 to_pixels{1.f / GlyphImage::kColumnsPerPixel, 1};
    Cell cell = Pack(image.bitmap);
    cell.box = {image.offset * to_pixels,
                (image.offset + image.bitmap.Size().AsVec2()) * to_pixels};
    return cell;
  });
}

// No glyph has a size of 0, so small ids are free.
const Atlas::Cell& Atlas::Disc(int radius) {
  return Find(radius, [&] {
    const int side = 2 * (radius + 1);
    Bitmap disc({side, side});
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        const float distance = Distance({x + 0.5f, y + 0.5f}, {side / 2, side / 2});
        // From clamps the alpha, which falls from 1 to 0 across one pixel around the radius: for
        // radius 3, distance 2.55 gives 0.95 and 3.54 gives 0.
        disc.At(x, y) = Rgba::From(kWhite.WithAlpha(radius + 0.5f - distance));
      }
    }
    Cell cell = Pack(disc);
    cell.box = Rect::Around({}, {side, side});
    return cell;
  });
}

Atlas::Cell Atlas::Pack(const Bitmap& bitmap) {
  if (!bitmap) return {};
  std::optional<Vec2> corner;
  if (!pages_.empty()) corner = pages_.back().shelves.Put(pages_.back().texture, bitmap);
  if (!corner) {
    // A list never moves its pages, so the pointers in cells stay valid as it grows.
    Page& fresh = pages_.emplace_back();
    corner = fresh.shelves.Put(fresh.texture, bitmap);
  }
  if (!corner) return {};
  Page& page = pages_.back();
  page.last_seen = now_;
  return {&page, {page.texture.Uv(*corner), page.texture.Uv(*corner + bitmap.Size().AsVec2())}};
}

}  // namespace merivalo
