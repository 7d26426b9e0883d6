#include "engine/render/fonts.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/unicode.h"

namespace merivalo {
namespace {

namespace fs = std::filesystem;

// The library measures in whole pixels; at this size that loses nothing that shows.
constexpr int kMeasuringSize = 1000;
constexpr int kPointsPerInch = 72;
constexpr int kEmojiSize = 128;
constexpr SDL_Color kInk{255, 255, 255, 255};

// Empty when it is not installed.
std::string FindFont(std::string_view file_name) {
  std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
  if (const char* home = std::getenv("HOME")) {
    folders.push_back(fs::path(home) / ".local/share/fonts");
    folders.push_back(fs::path(home) / ".fonts");
  }
  for (const fs::path& folder : folders) {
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

// Cuts the ink out of `drawn`, in which the pen stands at `pen`.
GlyphImage Trim(const Bitmap& drawn, Vec2 pen, int margin_x) {
  int left = drawn.Width(), right = -1, top = drawn.Height(), bottom = -1;
  for (int y = 0; y < drawn.Height(); ++y) {
    for (int x = 0; x < drawn.Width(); ++x) {
      if (drawn.At(x, y).a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < 0) return {};
  Bitmap ink({right - left + 1 + 2 * margin_x, bottom - top + 3}, kClearWhite);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      ink.At(x - left + margin_x, y - top + 1).a = drawn.At(x, y).a;
    }
  }
  return {std::move(ink), Vec2{left - margin_x, top - 1} - pen};
}

}  // namespace

// An open font file. `font` is null when there is none.
struct Fonts::Face {
  Face(const std::string& path, int size) : font(TTF_OpenFont(path.c_str(), size)) {
    if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
  }
  Face(const Face&) = delete;
  ~Face() { TTF_CloseFont(font); }

  int Width(const std::string& text) const {
    int width = 0;
    if (font) TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
  }

  TTF_Font* font;
};

struct Fonts::Family {
  explicit Family(const std::string& path)
      : kerned(path, kMeasuringSize), unkerned(path, kMeasuringSize), drawing(path, kEmojiSize) {
    if (unkerned.font) TTF_SetFontKerning(unkerned.font, 0);
  }

  Face kerned;
  Face unkerned;
  Face drawing;
  // What `drawing` is set to.
  GlyphKey setting;
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<std::uint64_t, float> kernings;
};

Fonts::Fonts() {
  if (TTF_Init() != 0) Fatal(TTF_GetError());
}

Fonts::~Fonts() {
  families_ = {};
  emoji_.reset();
  TTF_Quit();
}

Fonts::Family& Fonts::Open(Font font) {
  auto& family = families_[static_cast<int>(font)];
  if (!family) {
    family = std::make_unique<Family>(
        FindFont(font == Font::ExtraBold ? "Manrope-ExtraBold.ttf" : "Manrope-SemiBold.ttf"));
  }
  return *family;
}

bool Fonts::Has(Font font, char32_t code) {
  TTF_Font* face = Open(font).kerned.font;
  return face && TTF_GlyphIsProvided32(face, code);
}

float Fonts::Advance(Font font, char32_t code) {
  Family& family = Open(font);
  const auto [entry, is_new] = family.advances.try_emplace(code);
  if (is_new && family.kerned.font) {
    int advance = 0;
    TTF_GlyphMetrics32(family.kerned.font, code, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

// The font keeps its kerning where only the text shaper finds it, so the pair is set both ways.
float Fonts::Kerning(Font font, char32_t left, char32_t right) {
  Family& family = Open(font);
  const auto [entry, is_new] = family.kernings.try_emplace(std::uint64_t{left} << 32 | right);
  if (is_new) {
    const std::string pair = Unicode::Encode(left) + Unicode::Encode(right);
    const int difference = family.kerned.Width(pair) - family.unkerned.Width(pair);
    entry->second = static_cast<float>(difference) / kMeasuringSize;
  }
  return entry->second;
}

GlyphImage Fonts::Render(GlyphKey key) {
  Family& family = Open(key.font);
  TTF_Font* face = family.drawing.font;
  if (!face) return {};
  if (key.size_steps != family.setting.size_steps || key.outline != family.setting.outline) {
    const int dpi = kPointsPerInch / GlyphKey::kStepsPerPixel;
    TTF_SetFontSizeDPI(face, key.size_steps, dpi * key.ColumnsPerPixel(), dpi);
    TTF_SetFontOutline(face, key.outline);
    family.setting = key;
  }
  int left = 0, top = 0;
  TTF_GlyphMetrics32(face, key.code, &left, nullptr, nullptr, &top, nullptr);
  // The library moves the pen right and down as far as the glyph and its outline need.
  const Vec2 pen{std::max(-left, 0) + key.outline,
                 std::max(top - 2 * key.outline, TTF_FontAscent(face)) + key.outline};
  return Trim(Bitmap::Take(TTF_RenderGlyph32_Blended(face, key.code, kInk)), pen,
              key.ColumnsPerPixel());
}

Bitmap Fonts::RenderEmoji(const std::string& glyph) {
  if (!emoji_) emoji_ = std::make_unique<Face>(FindFont("NotoColorEmoji.ttf"), kEmojiSize);
  if (!emoji_->font || glyph.empty() ||
      !TTF_GlyphIsProvided32(emoji_->font, Unicode::Decode(glyph).front())) {
    return {};
  }
  Bitmap bitmap = Bitmap::Take(TTF_RenderUTF8_Blended(emoji_->font, glyph.c_str(), kInk));
  bitmap.Unpremultiply();
  return bitmap;
}

}  // namespace merivalo
