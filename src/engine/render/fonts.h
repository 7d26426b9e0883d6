#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/render/bitmap.h"
#include "engine/render/text_style.h"

namespace merivalo {

// One glyph at one size.
struct GlyphKey {
  // Sizes are counted in fractions of a pixel.
  static constexpr int kStepsPerPixel = 4;

  char32_t code = 0;
  std::uint16_t size_steps = 0;
  // In pixels. Above 0, the glyph's outline is meant in place of its body.
  std::uint8_t outline = 0;
  Font font = Font::ExtraBold;

  // A body has two columns to the pixel, so that it stays sharp when placed on half a pixel.
  int ColumnsPerPixel() const { return outline > 0 ? 1 : 2; }
};

struct GlyphImage {
  // White, with a clear margin. Empty for a glyph without ink.
  Bitmap bitmap;
  // From the pen on the baseline to the bitmap's top left corner, in its columns and rows.
  Vec2 offset;
};

// The installed typefaces: what their glyphs measure and look like. It needs no display.
class Fonts : public Subsystem {
 public:
  // Measures are in ems, and so the same at every pixel size.
  static constexpr float kCapHeight = 0.72f;

  Fonts();
  ~Fonts() override;

  bool Has(Font font, char32_t code);
  float Advance(Font font, char32_t code);
  float Kerning(Font font, char32_t left, char32_t right);
  GlyphImage Render(GlyphKey key);

  // At the emoji font's only size. Empty when it lacks `glyph`.
  Bitmap RenderEmoji(const std::string& glyph);

 private:
  struct Face;
  struct Family;

  Family& Open(Font font);

  std::array<std::unique_ptr<Family>, 2> families_;
  std::unique_ptr<Face> emoji_;
};

}  // namespace merivalo
