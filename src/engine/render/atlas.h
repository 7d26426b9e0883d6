#pragma once

#include <list>
#include <unordered_map>

#include "engine/render/fonts.h"
#include "engine/render/shelves.h"
#include "engine/render/texture.h"

namespace merivalo {

// Discs, and glyphs of all fonts and sizes, packed into a few textures so that they share drawing
// calls.
class Atlas {
 public:
  struct Page;

  // One packed image. Without a page there is nothing to draw.
  struct Cell {
    Page* page = nullptr;
    Rect uv;
    // Its place from the pen or the centre, in pixels with y down.
    Rect box;
  };

  struct Page {
    Page();

    Texture texture;
    Shelves shelves;
    long last_used = 0;
    // In real seconds, as frames may be few.
    float last_seen = 0;
  };

  // Drops the page that has gone unused the longest, when there are too many or it has not been
  // used for a while, as a text's sizes on its way to another are not.
  void BeginFrame();
  // Cells last for this frame. Their images are white.
  const Cell& Glyph(GlyphKey key);
  const Cell& Disc(int radius);
  size_t Pages() const { return pages_.size(); }

 private:
  template <class Make>
  const Cell& Find(std::uint64_t id, Make make);
  Cell Pack(const Bitmap& bitmap);

  std::list<Page> pages_;
  std::unordered_map<std::uint64_t, Cell> cells_;
  long frame_ = 0;
  float now_ = 0;
};

}  // namespace merivalo
