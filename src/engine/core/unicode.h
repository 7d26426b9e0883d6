#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8. A byte that is not valid in it reads as U+FFFD.
namespace merivalo::Unicode {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view code_points);
std::string Encode(char32_t code_point);
// In code points.
int Length(std::string_view text);

// Code point for code point, so the length stays and "ß" is left as it is.
char32_t ToUpper(char32_t code_point);
char32_t ToLower(char32_t code_point);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

bool IsLetter(char32_t code_point);
// A non-spacing mark, such as a combining accent.
bool IsMark(char32_t code_point);

// The canonical forms: "é" as "e" and an accent, and back again.
std::string Decompose(std::string_view text);
std::string Compose(std::string_view text);
// "Ñandú" becomes "Nandu".
std::string StripMarks(std::string_view text);

}  // namespace merivalo::Unicode
