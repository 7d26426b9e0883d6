/*
 * Sets markup text into a box and yields positioned glyphs and link areas. Typesetter first turns
 * the spans into items measured in ems, which hold for any type size, so a shrinking text only has
 * its lines broken again. Fit breaks the rows for one size, Run lowers the size until they fit or
 * the minimum is reached, and Place converts ems into box units with y pointing up. CachedLayout
 * keeps the last result for as long as the inputs that move glyphs stay the same.
 */
#include "engine/render/text_layout.h"

#include "engine/core/unicode.h"
#include "engine/render/fonts.h"
#include "engine/render/text_markup.h"

namespace merivalo {
namespace {

constexpr float kLineHeight = TextLayout::kLineHeight;
constexpr float kEmojiAdvance = 1.2f;
// Texts shrink in steps, so that similar labels share their glyphs.
constexpr float kShrinkStep = 0.5f;
// Forgives the rounding in a box that was sized from the text's own measure.
constexpr float kFitTolerance = 0.01f;

constexpr char32_t kSoftHyphen = 0xAD;
constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kNarrowNoBreakSpace = 0x202F;
constexpr char32_t kNoBreakSpace = 0xA0;
constexpr char32_t kKeycap = 0x20E3;
constexpr char32_t kAsText = 0xFE0E;
constexpr char32_t kAsEmoji = 0xFE0F;

bool IsFlagLetter(char32_t code) { return code >= 0x1F1E6 && code <= 0x1F1FF; }
bool IsSkinTone(char32_t code) { return code >= 0x1F3FB && code <= 0x1F3FF; }

// These get no item of their own, but they stay in the decoded text, where EmojiLength needs them.
bool IsInvisible(char32_t code) {
  return (code < ' ' && code != '\n') || code == kSoftHyphen || code == kZeroWidthSpace ||
         code == kJoiner || code == kAsText || code == kAsEmoji;
}

// How many code points at the start of `text` make up one emoji.
size_t EmojiLength(std::u32string_view text) {
  if (text.size() > 1 && IsFlagLetter(text[0]) && IsFlagLetter(text[1])) return 2;
  size_t length = 1;
  // Whatever follows a joiner belongs too, so a person, a joiner and a laptop count as 3.
  while (length < text.size()) {
    const char32_t next = text[length];
    const bool belongs = next == kAsEmoji || next == kKeycap || next == kJoiner ||
                         IsSkinTone(next) || text[length - 1] == kJoiner;
    if (!belongs) break;
    ++length;
  }
  return length;
}

// A glyph before lines are broken. Measures are in ems.
struct Item {
  // Stays 0 for an emoji, which is therefore neither a space nor a line feed and is not kerned.
  char32_t code = 0;
  Sprite emoji;
  // Points into Typesetter::spans_, which is const, so its elements stay where they are.
  const TextSpan* span = nullptr;
  float advance = 0;
  // Against the item before; void at the start of a line.
  float kerning = 0;
};

// The items from `begin` up to, but not including, `end`. Trailing spaces count neither in `end`
// nor in `width`, which is in ems.
struct Row {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;
};

class Typesetter {
 public:
  Typesetter(std::string_view markup, const TextStyle& style, Vec2 box)
      : spans_(ParseMarkup(markup)), style_(style), box_(box) {}

  TextLayout Run() {
    for (const TextSpan& span : spans_) Measure(span);
    layout_.size = style_.size;
    // Fit has to come first in the test: it rebuilds rows_ for the new size, and Place needs those
    // of the final one. A size of 14.3 goes to 14, then 13.5. Stopping at kShrinkStep keeps a
    // min_size of 0 from ending in a division by 0.
    while (!Fit() && layout_.size > std::max(style_.min_size, kShrinkStep)) {
      const float smaller = (std::ceil(layout_.size / kShrinkStep) - 1) * kShrinkStep;
      layout_.size = std::max(smaller, style_.min_size);
    }
    Place();
    return std::move(layout_);
  }

 private:
  void Measure(const TextSpan& span) {
    Fonts& fonts = Engine::Get<Fonts>();
    const std::u32string codes = Unicode::Decode(Unicode::Compose(span.text));
    for (size_t i = 0; i < codes.size(); ++i) {
      Item item{.code = codes[i] == kNarrowNoBreakSpace ? kNoBreakSpace : codes[i], .span = &span};
      if (IsInvisible(item.code)) continue;
      const bool in_font = item.code == '\n' || fonts.Has(style_.font, item.code);
      // A selector after the character asks for the emoji even if the font has the character.
      // Without such an emoji, the character is set as a plain glyph.
      if (!in_font || (i + 1 < codes.size() && codes[i + 1] == kAsEmoji)) {
        const std::u32string_view rest = std::u32string_view(codes).substr(i);
        const size_t length = EmojiLength(rest);
        const Sprite emoji = Sprite::Emoji(Unicode::Encode(rest.substr(0, length)));
        if (emoji.Exists()) {
          items_.push_back({.emoji = emoji, .span = &span, .advance = kEmojiAdvance});
          i += length - 1;
          continue;
        }
      }
      layout_.missing_glyphs |= !in_font;
      item.advance = fonts.Advance(style_.font, item.code);
      // The font's spaces are narrow as it is, so they are not kerned.
      if (item.code > ' ' && !items_.empty() && items_.back().code > ' ') {
        // The item before may belong to an earlier span, so a change of colour inside a word does
        // not shift its letters.
        item.kerning = fonts.Kerning(style_.font, items_.back().code, item.code);
      }
      items_.push_back(item);
    }
  }

  // Breaks the lines for the current size, and says whether they fit.
  bool Fit() {
    const float limit = box_.x > 0 ? (box_.x + kFitTolerance) / layout_.size : INFINITY;
    layout_.overflows = false;
    rows_.clear();
    // A final line feed leaves `next` equal to the item count, which adds an empty last row.
    for (size_t next = 0; !items_.empty() && next <= items_.size();) {
      // Without wrapping only line feeds end a row, yet one wider than the box still counts as
      // overflowing.
      next = BreakRow(next, style_.wrap ? limit : INFINITY);
      layout_.overflows |= rows_.back().width > limit;
    }
    layout_.overflows |= box_.y > 0 && Height() > box_.y + kFitTolerance;
    return !layout_.overflows;
  }

  // Adds the row that starts at `begin`, and returns where the next one starts.
  size_t BreakRow(size_t begin, float limit) {
    // Up to the last glyph that is no space, and up to the last place where a line may end.
    Row row{begin, begin}, at_break = row;
    size_t after_break = begin;
    float pen = 0;
    size_t i = begin;
    for (; i < items_.size() && items_[i].code != '\n'; ++i) {
      const Item& item = items_[i];
      pen += (i > begin ? item.kerning : 0) + item.advance;
      if (item.code != ' ') {
        // With glyphs 0.5 wide, spaces 0.25 and a limit of 1.5, "ab cd" reaches 1.75 at the c: the
        // row ends after the b with width 1, and the next starts at the c. A row broken inside a
        // word counts as overflowing, so Run tries smaller sizes first. The first visible glyph is
        // taken however wide it is, or the loop in Fit would not move on.
        if (pen > limit && row.end > begin) {
          const bool between_words = at_break.end > begin;
          layout_.overflows |= !between_words;
          rows_.push_back(between_words ? at_break : row);
          return between_words ? after_break : i;
        }
        row = {begin, i + 1, pen};
      }
      // A line may end after the hyphen of a compound, but not after one that follows a space, as
      // in "-5".
      const bool joins_words = item.code == '-' && i > begin && items_[i - 1].code != ' ';
      if (item.code == ' ' || joins_words) {
        at_break = row;
        after_break = i + 1;
      }
    }
    rows_.push_back(row);
    // Steps over the line feed, or past the end, which stops the loop in Fit.
    return i + 1;
  }

  float Height() const { return rows_.size() * kLineHeight * layout_.size; }

  float LeftOf(float width) const {
    if (style_.align == Align::Left) return 0;
    // With a box width of 0, centred text lies around x = 0 and right-aligned text ends there.
    return (box_.x - width) / (style_.align == Align::Center ? 2 : 1);
  }

  void Place() {
    float widest = 0;
    for (const Row& row : rows_) widest = std::max(widest, row.width * layout_.size);
    Vec2 corner{LeftOf(widest), 0};
    if (style_.valign != VAlign::Bottom) {
      corner.y = (box_.y - Height()) / (style_.valign == VAlign::Middle ? 2 : 1);
    }
    layout_.bounds = {corner, corner + Vec2{widest, Height()}};
    layout_.glyphs.reserve(items_.size());
    for (size_t i = 0; i < rows_.size(); ++i) {
      // Rows run down from the top: at size 10 each is 12 high, with middles 6, 18 and so on below
      // it.
      PlaceRow(rows_[i], layout_.bounds.max.y - (i + 0.5f) * kLineHeight * layout_.size);
    }
  }

  // Capitals are centred on `middle`.
  void PlaceRow(const Row& row, float middle) {
    const float size = layout_.size;
    Vec2 pen{LeftOf(row.width * size), middle - Fonts::kCapHeight * size / 2};
    for (size_t i = row.begin; i < row.end; ++i) {
      const Item& item = items_[i];
      const TextSpan& span = *item.span;
      const float advance = item.advance * size;
      if (i > row.begin) pen.x += item.kerning * size;
      if (item.code != ' ') {
        layout_.glyphs.push_back({item.code, item.emoji, pen, advance, span.color});
      }
      if (!span.link.empty()) {
        // A link that runs over several rows or spans gets a rectangle for each. Spaces leave no
        // glyph but widen it too.
        if (i == row.begin || items_[i - 1].span != &span) {
          const Rect start = Rect::Around({pen.x, middle}, {0, kLineHeight * size});
          layout_.links.push_back({span.link, start, pen.y, span.color});
        }
        layout_.links.back().rect.max.x = pen.x + advance;
      }
      pen.x += advance;
    }
  }

  const std::vector<TextSpan> spans_;
  const TextStyle& style_;
  const Vec2 box_;
  std::vector<Item> items_;
  std::vector<Row> rows_;
  TextLayout layout_;
};

}  // namespace

TextLayout LayOutText(std::string_view markup, const TextStyle& style, Vec2 box) {
  return Typesetter(markup, style, box).Run();
}

const TextLayout& CachedLayout::For(std::string_view markup, TextStyle style, Vec2 box) {
  // Colours move no glyphs, so they are made equal before the comparison. The layout's glyphs
  // carry only colours set by markup.
  style.color = style.outline_color = kWhite;
  if (!layout_ || box != box_ || style != style_ || markup != markup_) {
    layout_ = LayOutText(markup, style, box);
    markup_ = markup;
    style_ = style;
    box_ = box;
  }
  return *layout_;
}

}  // namespace merivalo
