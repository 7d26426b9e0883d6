#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace merivalo::Texts {

// The names head the columns of the text table and are what "Language" stores.
enum class LanguageCode { EN, ES, FR, PT, RU, DE, IT, ID };

inline constexpr std::array kLanguages{LanguageCode::EN, LanguageCode::ES, LanguageCode::FR,
                                       LanguageCode::PT, LanguageCode::RU, LanguageCode::DE,
                                       LanguageCode::IT, LanguageCode::ID};

// "EN", "ES" and so on.
std::string_view NameOf(LanguageCode language);
std::optional<LanguageCode> LanguageNamed(std::string_view name);

// The device's language; English when the app does not speak it.
LanguageCode GetSystemLanguage();

}  // namespace merivalo::Texts
