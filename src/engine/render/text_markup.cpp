/*
 * Splits markup into spans in one pass. Parser keeps the open colours on a stack and the current
 * link in a string; a recognised colour or link tag starts a new span with both, and plain text
 * goes to the last span. What Apply rejects is copied one character at a time, so that a tag
 * further on is still found.
 */
#include "engine/render/text_markup.h"
#include "engine/core/strings.h"

namespace merivalo {
namespace {

constexpr size_t kHexColorLength = std::string_view("#RRGGBB").size();

// The value of a tag such as link="terms", with or without its quotes.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view opening) {
  if (!tag.starts_with(opening)) return std::nullopt;
  tag.remove_prefix(opening.size());
  // Without the check on the size, a lone quote would count as both ends.
  const bool quoted = tag.size() >= 2 && tag.front() == '"' && tag.back() == '"';
  return quoted ? tag.substr(1, tag.size() - 2) : tag;
}

// #RRGGBB, #RRGGBBAA, white or yellow.
std::optional<Color> ParseColor(std::string_view text) {
  if (text == "white") return kWhite;
  if (text == "yellow") return Color::Hex(0xFFFF00);
  // "#FF000080" splits into "#FF0000" and "80", an alpha of 128 / 255 or about 0.5.
  if (text.size() != kHexColorLength + 2) return ParseHexColor(text);
  const auto color = ParseHexColor(text.substr(0, kHexColorLength));
  const auto alpha = ParseNumber<std::uint8_t>(text.substr(kHexColorLength), 16);
  if (!color || !alpha) return std::nullopt;
  return color->WithAlpha(*alpha / 255.f);
}

class Parser {
 public:
  std::vector<TextSpan> Parse(std::string_view markup) {
    while (!markup.empty()) {
      const size_t close = markup.front() == '<' ? markup.find('>') : markup.npos;
      // In "<3 <br>" the first try sees "3 <br", which is no tag, so only the "<" is copied.
      if (close != markup.npos && Apply(markup.substr(1, close - 1))) {
        markup.remove_prefix(close + 1);
      } else {
        spans_.back().text += markup.front();
        markup.remove_prefix(1);
      }
    }
    return std::move(spans_);
  }

 private:
  // False for what is no tag.
  bool Apply(std::string_view tag) {
    if (tag == "br") {
      spans_.back().text += '\n';
      return true;
    }
    if (const auto color = ParseColor(ValueOf(tag, "color=").value_or(""))) {
      colors_.push_back(color);
    } else if (tag == "/color") {
      // The bottom entry, which has no colour, stays, so colors_.back() exists even after a
      // surplus closing tag.
      if (colors_.size() > 1) colors_.pop_back();
    } else if (const auto id = ValueOf(tag, "link=")) {
      link_ = *id;
    } else if (tag == "/link") {
      link_.clear();
    } else {
      return false;
    }
    spans_.push_back({.color = colors_.back(), .link = link_});
    return true;
  }

  std::vector<TextSpan> spans_{1};
  std::vector<std::optional<Color>> colors_{1};
  // Not a stack: an inner link replaces the outer one, and a closing tag ends both.
  std::string link_;
};

}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
  if (text.size() != kHexColorLength || text[0] != '#') return std::nullopt;
  const auto rgb = ParseNumber<std::uint32_t>(text.substr(1), 16);
  if (!rgb) return std::nullopt;
  return Color::Hex(*rgb);
}

std::vector<TextSpan> ParseMarkup(std::string_view markup) { return Parser().Parse(markup); }

}  // namespace merivalo
