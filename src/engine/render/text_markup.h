#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace merivalo {

// A stretch of text of one colour and one link. <br> has become a line feed.
struct TextSpan {
  std::string text;
  std::optional<Color> color;
  std::string link;
};

// What is no known tag, such as "<3", stays as it is written.
std::vector<TextSpan> ParseMarkup(std::string_view markup);

// Such as "#FF6B6B".
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace merivalo
