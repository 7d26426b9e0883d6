/*
 * Gathers the text tables into one dictionary per language and looks texts up in them. The app's
 * tables are read when their subsystem is created; a lookup that fails gives a visible marker
 * instead of an error.
 */
#include "shell/texts/texts.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "shell/texts/csv_reader.h"

namespace merivalo::Texts {
namespace {

constexpr std::string_view kFolder = "Texts";
constexpr std::string_view kCodeColumn = "Code";

struct AppTable : Subsystem {
  AppTable() {
    for (const std::string& path : Resources::List(kFolder, ".csv")) {
      // A file without readable content counts as an empty table and adds no rows.
      texts.Add(Resources::Read(path).value_or(""));
    }
  }

  Texts texts;
};

}  // namespace

void Texts::Add(std::string_view csv) {
  for (CSVReader::Row& row : CSVReader::Read(csv)) {
    // Extracting the code leaves only the language columns for the loop below.
    const auto code = row.extract(std::string(kCodeColumn));
    if (!code) {
      LogError("A text table has no column \"{}\"", kCodeColumn);
      return;
    }
    for (auto& [column, text] : row) {
      const std::optional<LanguageCode> language = LanguageNamed(column);
      if (!language) {
        LogError("The text \"{}\" has a column \"{}\", which is no language", code.mapped(),
                 column);
        continue;
      }
      Dictionary& dictionary = texts_[static_cast<std::size_t>(*language)];
      // The first text stays. The columns come in alphabetical order, so when a row with all eight
      // languages is repeated, the loop stops at DE and logs the code once instead of eight times.
      if (!dictionary.emplace(code.mapped(), std::move(text)).second) {
        LogError("The text \"{}\" is given twice", code.mapped());
        break;
      }
    }
  }
}

std::string Texts::GetText(LanguageCode language, std::string_view textCode) const {
  const Dictionary& dictionary = texts_.at(static_cast<std::size_t>(language));
  const auto found = dictionary.find(textCode);
  if (found == dictionary.end()) return std::string(textCode) + " Key Not Found";
  return found->second.empty() ? "NoTextFound" : found->second;
}

const Texts& AppTexts() { return Engine::Get<AppTable>().texts; }

}  // namespace merivalo::Texts
