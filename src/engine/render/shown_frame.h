#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

namespace merivalo {

// The draw list that the screen shows, to tell how much of it another frame would change. Two
// frames look the same when they submit the same triangles, in the same order, from the same
// pixels of the same textures, with the same scissors and blending.
class ShownFrame {
 public:
  struct Change {
    // A few rectangles in whole pixels from the top left, outside of which the next frame looks as
    // the shown one does. None when it would look the same all over; the whole screen when nothing
    // is known to be shown.
    std::vector<Rect> parts;
    // How many of its first triangles the shown frame drew alike.
    size_t still = 0;
  };

  Change Changes(const DrawList& next) const;
  // `list` is on the screen now. The list takes over the old frame, to be reset and filled anew.
  void Remember(DrawList& list);
  // The next frame will be drawn whole.
  void Forget() { known_ = false; }

 private:
  DrawList list_;
  // Of the textures of the list's batches, as they were drawn.
  std::vector<std::uint64_t> versions_;
  bool known_ = false;
};

}  // namespace merivalo
