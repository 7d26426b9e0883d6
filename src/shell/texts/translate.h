#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/texts/language.h"

namespace merivalo {

// What fills a placeholder of a text: a number, a text as it stands, or another text by its code.
struct TextArg {
  TextArg(int number) : value(std::to_string(number)) {}
  TextArg(std::string text) : value(std::move(text)) {}
  TextArg(const char* text) : value(text) {}
  static TextArg Code(std::string code) {
    TextArg arg(std::move(code));
    arg.is_code = true;
    return arg;
  }

  std::string value;
  bool is_code = false;
};
using TextArgs = std::vector<TextArg>;

// The root's language; before there is a root, the one that it will start with.
Texts::LanguageCode CurrentLanguage();

// The text of `code` in the current language, with {0}, {1} and so on filled from `args`. It needs
// no root. A label that should follow a change of language takes a SetText instead.
std::string Translate(std::string_view code, const TextArgs& args = {});

}  // namespace merivalo
