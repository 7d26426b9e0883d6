/*
 * Converts languages to and from their short names, and chooses the starting language by searching
 * the device's description for a language name.
 */
#include "shell/texts/language.h"

#include <string>
#include <utility>

#include "engine/core/strings.h"
#include "engine/device/device.h"

namespace merivalo::Texts {
namespace {

// The enum's value is the index here, so the order must match LanguageCode: FR is 2 and finds
// "FR".
constexpr std::array<std::string_view, kLanguages.size()> kCodeNames{"EN", "ES", "FR", "PT",
                                                                     "RU", "DE", "IT", "ID"};

constexpr std::pair<std::string_view, LanguageCode> kDeviceLanguages[] = {
    {"Spanish", LanguageCode::ES},    {"French", LanguageCode::FR}, {"Russian", LanguageCode::RU},
    {"Portuguese", LanguageCode::PT}, {"German", LanguageCode::DE}, {"Italian", LanguageCode::IT},
    {"Indonesian", LanguageCode::ID},
};

}  // namespace

std::string_view NameOf(LanguageCode language) {
  return kCodeNames.at(static_cast<std::size_t>(language));
}

std::optional<LanguageCode> LanguageNamed(std::string_view name) {
  return EnumNamed<LanguageCode>(kCodeNames, name);
}

LanguageCode GetSystemLanguage() {
  const std::string device = Device::Language();
  for (const auto& [name, language] : kDeviceLanguages) {
    // Containing the name is enough: "Portuguese (Brazil)" would give PT. The first entry that
    // matches wins.
    if (device.find(name) != std::string::npos) return language;
  }
  return LanguageCode::EN;
}

}  // namespace merivalo::Texts
