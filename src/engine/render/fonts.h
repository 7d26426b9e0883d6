#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/bitmap.h"
#include "engine/render/text_style.h"

struct FT_LibraryRec_;

namespace merivalo {

// One glyph at one size.
struct GlyphKey {
  // Lengths are counted in fractions of a pixel.
  static constexpr int kStepsPerPixel = 4;

  char32_t code = 0;
  std::uint16_t size_steps = 0;
  // Above 0, the glyph's outline is meant in place of its body.
  std::uint8_t outline_steps = 0;
  Font font = Font::ExtraBold;
};

struct GlyphImage {
  // With two columns to the pixel, a glyph stays sharp when it is placed on half a pixel.
  static constexpr int kColumnsPerPixel = 2;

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

  Face& Open(Font font);

  FT_LibraryRec_* library_ = nullptr;
  std::array<std::unique_ptr<Face>, 2> faces_;
  std::unique_ptr<Face> emoji_;
};

}  // namespace merivalo
