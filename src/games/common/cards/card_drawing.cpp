/*
 * Composes card pictures as SVG text and turns them into named sprites. On the first request for a
 * name, Compose runs the caller's callback on an empty drawing; Place and Write each append one
 * group to the shared text, so later calls paint over earlier ones. The text is then wrapped in a
 * root element and stored under that name.
 */
#include "games/common/cards/card_drawing.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace merivalo {
namespace {

// The SVG reader has no text, so the index is drawn with a pen, in a box 20 high around y = 0.
struct Glyph {
  char letter;
  // The advance of the pen's centre line, in the path's units; the stroke sticks out by half its
  // width on either side.
  float width;
  std::string_view path;
};

constexpr Glyph kGlyphs[] = {
    {'0', 11, "M5.5-10C1.5-10 0-6 0 0S1.5 10 5.5 10 11 6 11 0 9.5-10 5.5-10Z"},
    {'1', 5, "M0-6.5 5-10V10"},
    {'2', 12, "M.3-5.5C1-11.5 11.5-11.8 11.5-4.5 11.5-.5 5 4 .3 10H12"},
    {'3', 12, "M1-10H11L5-2.5C14.5-2.5 14 10 5.8 10 3 10 1 8.8 0 6.5"},
    {'4', 13, "M9.5 10V-10L0 5H13"},
    {'5', 12, "M11-10H2L1-1C6-4.5 12-2 12 3.5 12 11 2.5 12 0 6.8"},
    {'6', 12, "M8.5-10C4-6.5 0-1 0 4A6 6 0 0 0 12 4 6 6 0 0 0 0 4"},
    {'7', 12, "M0-10H12L4 10"},
    {'8', 12, "M6-1A4.6 4.5 0 0 1 6-10 4.6 4.5 0 0 1 6-1 6 5.5 0 0 0 6 10 6 5.5 0 0 0 6-1"},
    {'9', 12, "M3.5 10C8 6.5 12 1 12-4A6 6 0 0 0 0-4 6 6 0 0 0 12-4"},
    {'A', 15, "M0 10 7.5-10 15 10M2.5 4.5H12.5"},
    {'J', 10, "M10-10V4.5C10 11.5 1 12 0 5.5"},
    {'Q', 16, "M8-10C-2.6-10-2.6 10 8 10S18.6-10 8-10ZM9.5 4 16 11"},
    {'K', 13, "M0-10V10M12-10 0 2.5M4.5-1.5 13 10"},
};
constexpr float kPenWidth = 4.4f;
// Measured between centre lines: with a pen 4.4 wide, 1.8 stays clear between two upright strokes.
constexpr float kLetterGap = 6.2f;

// What lies inside the root element of an SVG file.
std::string_view ShapesOf(std::string_view svg) {
  // Searching from the root tag skips any XML prolog. Without a root tag `start` is npos and the
  // first test fails; without a closing tag `end` is npos and the second one does. The result
  // points into `svg`, which must outlive it.
  const size_t start = svg.find('>', svg.find("<svg"));
  const size_t end = svg.rfind("</svg>");
  return start < end && end != svg.npos ? svg.substr(start + 1, end - start - 1) : "";
}

}  // namespace

Sprite CardDrawing::Compose(std::string_view name, Vec2 size,
                            const std::function<void(CardDrawing&)>& draw) {
  // The name alone is the key: for a known name, `size` and `draw` are ignored, so every variant
  // of a picture needs a name of its own.
  if (const Sprite known(name); known.Exists()) return known;
  CardDrawing drawing;
  draw(drawing);
  return Sprite::FromSvg(
      name, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}</svg>)",
                        size.x, size.y, drawing.shapes_));
}

void CardDrawing::Place(std::string_view piece, PiecePlace place, std::string_view color) {
  const std::string file = Resources::Read(fmt::format("art/cards/{}.svg", piece)).value_or("");
  const std::string_view shapes = ShapesOf(file);
  // A missing piece is logged and leaves an empty group, so the rest of the card is still drawn.
  if (shapes.empty()) LogError("The card piece \"{}\" is missing or empty", piece);
  OpenGroup(place, fmt::format(R"(fill="{}")", color));
  shapes_.append(shapes).append("</g>");
}

void CardDrawing::Write(std::string_view text, PiecePlace place, std::string_view color) {
  std::string paths;
  float x = 0;
  for (const char letter : text) {
    for (const Glyph& glyph : kGlyphs) {
      // A character without a glyph is skipped and takes no room.
      if (glyph.letter != letter) continue;
      paths += fmt::format(R"svg(<path transform="translate({})" d="{}"/>)svg", x, glyph.path);
      x += glyph.width + kLetterGap;
    }
  }
  OpenGroup(place, fmt::format(R"(fill="none" stroke="{}" stroke-width="{}" )"
                               R"(stroke-linecap="round" stroke-linejoin="round")",
                               color, kPenWidth));
  // `x` ends one gap too far, hence the gap in the shift. For "10" it is 5 + 6.2 + 11 + 6.2 =
  // 28.4, and the shift of -11.1 centres the 22.2 that the text covers. The second closing tag
  // ends the group from OpenGroup.
  shapes_ +=
      fmt::format(R"svg(<g transform="translate({})">{}</g></g>)svg", (kLetterGap - x) / 2, paths);
}

// Leaves the group open; the caller must append its closing tag. SVG applies the transforms from
// right to left, so the piece is scaled and turned about its own origin before it is moved, and
// `place.at` is not scaled.
void CardDrawing::OpenGroup(PiecePlace place, std::string_view attributes) {
  shapes_ += fmt::format(R"svg(<g transform="translate({} {}) rotate({}) scale({})" {}>)svg",
                         place.at.x, place.at.y, place.angle, place.scale, attributes);
}

}  // namespace merivalo
