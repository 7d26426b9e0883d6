#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "shell/texts/language.h"

namespace merivalo {
namespace Texts {

// Every visible text, by language and text code.
class Texts {
 public:
  using Dictionary = std::map<std::string, std::string, std::less<>>;

  Texts() = default;
  explicit Texts(std::string_view csv) { Add(csv); }

  // Adds the rows of a table with the header `Code,EN,ES,...`. A code that is already there keeps
  // its text; that, and a column that names no language, is logged.
  void Add(std::string_view csv);

  // The code followed by " Key Not Found" when there is none, "NoTextFound" when it is empty.
  std::string GetText(LanguageCode language, std::string_view textCode) const;

  std::array<Dictionary, kLanguages.size()> texts_;
};

// All the tables of the resource folder "Texts", parsed once a run.
const Texts& AppTexts();

}  // namespace Texts

// Holds the text table for its object.
class GameTextsContainer : public Component {
 public:
  const Texts::Texts& texts_ = Texts::AppTexts();
};

}  // namespace merivalo
