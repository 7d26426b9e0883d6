#pragma once

#include "engine/core/engine.h"
#include "engine/render/atlas.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/shown_frame.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/text_layout.h"

namespace merivalo {

// Turns the tree of objects into a draw list, and holds what painters share from frame to frame.
class Renderer : public Subsystem {
 public:
  // In a `complete` frame every picture and text is rasterised at its exact size.
  void Build(bool complete);
  // Draws the list where it differs from the frame on the screen, and says whether it did.
  bool Draw();
  // The next Draw draws the whole screen, whatever it holds.
  void DrawWhole() { shown_.Forget(); }
  // Clears, draws one full-screen layer and waits for it, leaving the frames as they were.
  void DrawFloor();
  double SecondsUntilDue() const override;

  // For a text that no Label holds; it lasts until the next call.
  const TextLayout& Layout(std::string_view text, const TextStyle& style, Vec2 box);

  // Made first, so that it outlives the textures.
  Display& display = Engine::Get<Display>();
  DrawList list;
  SpriteCache sprites;
  Atlas atlas;
  SizeWatch text_sizes;

 private:
  void AddBands(const Transform& to_pixels);

  ShownFrame shown_;

  std::unordered_map<size_t, CachedLayout> layouts_;
};

}  // namespace merivalo
