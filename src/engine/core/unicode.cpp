/*
 * Converts between UTF-8 and code points, with utf8proc supplying the character data. Decode and
 * Encode carry the rest: case mapping, length and mark stripping all go through code points, and
 * both put U+FFFD in place of what is not valid. Text that has passed through them is therefore
 * valid UTF-8.
 */
#include "engine/core/unicode.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>

namespace merivalo::Unicode {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

const utf8proc_uint8_t* Bytes(std::string_view text) {
  return reinterpret_cast<const utf8proc_uint8_t*>(text.data());
}

std::string Convert(std::string_view text, char32_t (*convert)(char32_t)) {
  std::u32string code_points = Decode(text);
  std::ranges::transform(code_points, code_points.begin(), convert);
  return Encode(code_points);
}

std::string Normalize(std::string_view text, utf8proc_option_t form) {
  // utf8proc_map fails on invalid UTF-8, so bad bytes become U+FFFD first. Should it fail even so,
  // this text is returned without being normalised.
  const std::string valid = Encode(Decode(text));
  utf8proc_uint8_t* mapped = nullptr;
  const auto length = utf8proc_map(Bytes(valid), std::ssize(valid), &mapped, form);
  if (length < 0) return valid;
  std::string result(mapped, mapped + length);
  // utf8proc allocates the result with malloc and leaves freeing it to the caller.
  std::free(mapped);
  return result;
}

}  // namespace

std::u32string Decode(std::string_view text) {
  std::u32string code_points;
  // The byte count is an upper bound, as a code point takes at least one byte.
  code_points.reserve(text.size());
  while (!text.empty()) {
    utf8proc_int32_t code_point = 0;
    const auto length = utf8proc_iterate(Bytes(text), std::ssize(text), &code_point);
    code_points += length > 0 ? static_cast<char32_t>(code_point) : kReplacement;
    // A bad byte is skipped alone, so decoding picks up again at the next one: 'a', 0xFF, 'b'
    // gives three code points.
    text.remove_prefix(length > 0 ? length : 1);
  }
  return code_points;
}

std::string Encode(char32_t code_point) {
  // Surrogates and values above 0x10FFFF are replaced; what remains fits in the four bytes below.
  if (!utf8proc_codepoint_valid(code_point)) code_point = kReplacement;
  utf8proc_uint8_t bytes[4];
  return {bytes, bytes + utf8proc_encode_char(code_point, bytes)};
}

std::string Encode(std::u32string_view code_points) {
  std::string text;
  for (const char32_t code_point : code_points) text += Encode(code_point);
  return text;
}

// An "e" followed by a combining accent counts as 2, the composed "é" as 1.
int Length(std::string_view text) { return static_cast<int>(Decode(text).size()); }

char32_t ToUpper(char32_t code_point) {
  return code_point == U'ß' ? code_point : utf8proc_toupper(code_point);
}
char32_t ToLower(char32_t code_point) { return utf8proc_tolower(code_point); }
std::string ToUpper(std::string_view text) { return Convert(text, ToUpper); }
std::string ToLower(std::string_view text) { return Convert(text, ToLower); }

bool IsLetter(char32_t code_point) {
  const utf8proc_category_t category = utf8proc_category(code_point);
  // Relies on utf8proc numbering its five letter categories consecutively, from LU to LO.
  return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool IsMark(char32_t code_point) { return utf8proc_category(code_point) == UTF8PROC_CATEGORY_MN; }

std::string Decompose(std::string_view text) { return Normalize(text, UTF8PROC_DECOMPOSE); }
std::string Compose(std::string_view text) { return Normalize(text, UTF8PROC_COMPOSE); }

std::string StripMarks(std::string_view text) {
  // Decomposing turns "é" into "e" and U+0301, a mark that can then be erased. Composing
  // afterwards rejoins what was split but is not a mark, such as Hangul syllables.
  std::u32string code_points = Decode(Decompose(text));
  std::erase_if(code_points, IsMark);
  return Compose(Encode(code_points));
}

}  // namespace merivalo::Unicode
