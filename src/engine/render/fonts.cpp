/*
 * Finds the installed font files and turns characters into measures and bitmaps. `Open` loads a
 * `Face` the first time a font is asked for and keeps it. HarfBuzz answers for glyph indices,
 * advances and kerning, while FreeType draws the glyph that HarfBuzz names, so both must read the
 * same file. Measures are divided by the font's units per em, and only `Render` deals in pixels.
 */
#include "engine/render/fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <cstdlib>
#include <filesystem>
#include <span>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/unicode.h"

namespace merivalo {
namespace {

namespace fs = std::filesystem;

// FreeType counts lengths in 64ths of a pixel, and factors in 65536ths.
constexpr FT_Pos kUnitsPerStep = 64 / GlyphKey::kStepsPerPixel;
// FreeType matrices use 16.16 fixed point, where this is 1.0.
constexpr FT_Fixed kOne = 1 << 16;

// Glyphs are drawn one for each character, so the shaper must not merge or swap any.
constexpr hb_feature_t kNoSubstitutions[] = {
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};

// Empty when it is not installed.
std::string FindFont(std::string_view file_name) {
  std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
  if (const char* home = std::getenv("HOME")) {
    folders.push_back(fs::path(home) / ".local/share/fonts");
    folders.push_back(fs::path(home) / ".fonts");
  }
  for (const fs::path& folder : folders) {
    // A folder that does not exist sets `error` and ends only its own search, since the next one
    // starts with a fresh code.
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied,
                                           error);
    for (; !error && entry != fs::end(entry); entry.increment(error)) {
      if (entry->path().filename() == file_name) return entry->path();
    }
  }
  LogError("The font {} is not installed", file_name);
  return {};
}

// Replaces `glyph` with a band along its edges.
void Stroke(FT_Glyph& glyph, FT_Pos reach) {
  // Without a stroker the glyph stays as it was, filled. `reach` counts to each side of the edge,
  // so the band is twice as wide.
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(glyph->library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, reach, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_Stroke(&glyph, stroker, true);
  FT_Stroker_Done(stroker);
}

// Adds one clear pixel on each side, which is two columns but one row: a 10 by 12 glyph becomes 14
// by 14. The offset moves back by the same margin. FreeType's `top` counts upwards from the
// baseline and rows count downwards, hence the minus.
GlyphImage WithMargin(const FT_BitmapGlyphRec& glyph) {
  constexpr int kMarginX = GlyphImage::kColumnsPerPixel;
  const int width = glyph.bitmap.width, height = glyph.bitmap.rows;
  if (width == 0 || height == 0) return {};
  Bitmap bitmap({width + 2 * kMarginX, height + 2}, kClearWhite);
  for (int y = 0; y < height; ++y) {
    // Rows are `pitch` bytes apart, which can be more than `width`.
    const unsigned char* coverage = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
    for (int x = 0; x < width; ++x) bitmap.At(x + kMarginX, y + 1).a = coverage[x];
  }
  return {std::move(bitmap), {glyph.left - kMarginX, -glyph.top - 1}};
}

}  // namespace

// One font file, open for shaping and for drawing. A missing file gives a face without glyphs.
struct Fonts::Face {
  struct Shaped {
    unsigned glyph = 0;
    // In ems, with its kerning against the next one.
    float advance = 0;
  };

  Face(FT_Library library, const std::string& path) {
    // On failure `drawing` stays null and HarfBuzz works on an empty file, so lookups give glyph
    // 0.
    FT_New_Face(library, path.c_str(), 0, &drawing);
    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* face = hb_face_create(file, 0);
    shaping = hb_font_create(face);
    units_per_em = static_cast<float>(hb_face_get_upem(face));
    // These drop only our own references. The font holds the face, and the face holds the file.
    hb_face_destroy(face);
    hb_blob_destroy(file);
  }
  Face(const Face&) = delete;
  ~Face() {
    hb_buffer_destroy(buffer);
    hb_font_destroy(shaping);
    FT_Done_Face(drawing);
  }

  // 0 is the glyph that stands for a missing one.
  unsigned GlyphOf(char32_t code) const {
    hb_codepoint_t glyph = 0;
    hb_font_get_nominal_glyph(shaping, code, &glyph);
    return glyph;
  }

  // Shapes the whole text but returns just its first glyph, so that what follows can change its
  // advance or merge with it. The shared buffer is emptied first, and script and direction are
  // guessed anew once the text is in.
  Shaped ShapeFirst(std::string_view text, std::span<const hb_feature_t> features = {}) {
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, text.data(), text.size(), 0, -1);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(shaping, buffer, features.data(), features.size());
    if (hb_buffer_get_length(buffer) == 0) return {};
    // HarfBuzz's default scale is the units per em, so an advance of 600 in a font of 1000 units
    // gives 0.6.
    return {hb_buffer_get_glyph_infos(buffer, nullptr)->codepoint,
            hb_buffer_get_glyph_positions(buffer, nullptr)->x_advance / units_per_em};
  }

  FT_Face drawing = nullptr;
  hb_font_t* shaping;
  hb_buffer_t* buffer = hb_buffer_create();
  float units_per_em;
  // By character pair, the left one in the upper 32 bits. Pairs without kerning are kept too, as
  // 0.
  std::unordered_map<std::uint64_t, float> kernings;
};

Fonts::Fonts() {
  if (FT_Init_FreeType(&library_) != 0) Fatal("cannot start FreeType");
}

Fonts::~Fonts() {
  // Faces belong to the library and must be closed before it. Left to the members' own
  // destructors, they would be closed after it.
  faces_ = {};
  emoji_.reset();
  FT_Done_FreeType(library_);
}

Fonts::Face& Fonts::Open(Font font) {
  auto& face = faces_[static_cast<int>(font)];
  // A face is stored even when its file is missing, so the folders are searched and the error is
  // logged once for a font.
  if (!face) {
    const char* file = font == Font::ExtraBold ? "Manrope-ExtraBold.ttf" : "Manrope-SemiBold.ttf";
    face = std::make_unique<Face>(library_, FindFont(file));
  }
  return *face;
}

bool Fonts::Has(Font font, char32_t code) { return Open(font).GlyphOf(code) != 0; }

// A character that the font lacks gets the advance of glyph 0.
float Fonts::Advance(Font font, char32_t code) {
  const Face& face = Open(font);
  return hb_font_get_glyph_h_advance(face.shaping, face.GlyphOf(code)) / face.units_per_em;
}

float Fonts::Kerning(Font font, char32_t left, char32_t right) {
  Face& face = Open(font);
  // A new entry starts at 0.
  const auto [entry, is_new] = face.kernings.try_emplace(std::uint64_t{left} << 32 | right);
  if (is_new) {
    const auto first =
        face.ShapeFirst(Unicode::Encode(std::u32string{left, right}), kNoSubstitutions);
    // The kerning is what the neighbour changes in the advance: 0.66 in the pair against 0.70
    // alone gives -0.04. If shaping puts another glyph first, as with right-to-left text, the
    // difference would mean nothing and the entry stays 0.
    if (first.glyph == face.GlyphOf(left)) entry->second = first.advance - Advance(font, left);
  }
  return entry->second;
}

GlyphImage Fonts::Render(GlyphKey key) {
  const Face& face = Open(key.font);
  FT_Glyph glyph = nullptr;
  // A resolution of 0 means 72 dpi, where a point is a pixel: 80 steps are 1280 units, or 20
  // pixels. Hinting is off because it would bend the shapes away from the em measures. A face
  // without a file fails at the first call.
  if (FT_Set_Char_Size(face.drawing, 0, key.size_steps * kUnitsPerStep, 0, 0) != 0 ||
      FT_Load_Glyph(face.drawing, face.GlyphOf(key.code), FT_LOAD_NO_HINTING) != 0 ||
      FT_Get_Glyph(face.drawing->glyph, &glyph) != 0) {
    return {};
  }
  // This must come before the widening, or the band would be too thin across.
  if (key.outline_steps > 0) Stroke(glyph, key.outline_steps * kUnitsPerStep);
  const FT_Matrix widen{GlyphImage::kColumnsPerPixel * kOne, 0, 0, kOne};
  FT_Glyph_Transform(glyph, &widen, nullptr);
  GlyphImage image;
  // On success the bitmap takes the outline's place and the outline is freed. On failure `glyph`
  // is still the outline, so one `FT_Done_Glyph` serves both cases.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    image = WithMargin(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  return image;
}

Bitmap Fonts::RenderEmoji(const std::string& glyph) {
  if (!emoji_) emoji_ = std::make_unique<Face>(library_, FindFont("NotoColorEmoji.ttf"));
  // No features are turned off here, so a sequence of several characters can merge into its one
  // picture.
  const unsigned index = emoji_->ShapeFirst(glyph).glyph;
  // The font holds ready-made bitmaps, so a size is selected by index, not set.
  if (index == 0 || FT_Select_Size(emoji_->drawing, 0) != 0 ||
      FT_Load_Glyph(emoji_->drawing, index, FT_LOAD_COLOR) != 0) {
    return {};
  }
  const FT_Bitmap& drawn = emoji_->drawing->glyph->bitmap;
  // The loop below reads four bytes for each pixel, which holds for this mode only.
  if (drawn.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
  Bitmap bitmap({static_cast<int>(drawn.width), static_cast<int>(drawn.rows)});
  for (int y = 0; y < bitmap.Height(); ++y) {
    const unsigned char* bgra = drawn.buffer + y * drawn.pitch;
    for (int x = 0; x < bitmap.Width(); ++x, bgra += 4) {
      bitmap.At(x, y) = {bgra[2], bgra[1], bgra[0], bgra[3]};
    }
  }
  // FreeType's colour bitmaps are premultiplied: red at half alpha comes as 128 and goes back to
  // 255.
  bitmap.Unpremultiply();
  return bitmap;
}

}  // namespace merivalo
