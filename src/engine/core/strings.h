#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Taking texts apart. All of it is inline, since the sound generator cannot link the engine.
namespace merivalo {

// The pieces of `text` between its separators, the empty ones too: always at least one. They point
// into `text`.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

// Without the white space at either end.
inline std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\v\f\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

// Absent unless the whole of `text` is a finite number that fits. `base` is for whole numbers.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text, int base = 10) {
  Number number{};
  const char* end = text.data() + text.size();
  std::from_chars_result result;
  if constexpr (std::is_integral_v<Number>) {
    result = std::from_chars(text.data(), end, number, base);
  } else {
    result = std::from_chars(text.data(), end, number);
  }
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

// The enumerator called `name`, given the names of all of them from 0 on.
template <class Enum, class Names>
std::optional<Enum> EnumNamed(const Names& names, std::string_view name) {
  for (std::size_t index = 0; index < std::size(names); ++index) {
    if (names[index] == name) return static_cast<Enum>(index);
  }
  return std::nullopt;
}

// An address as it may be logged: without a user name and password before its host, a query
// parameter that names a secret (token, key, secret, password, auth, signature) or a fragment.
// "https://user:pw@host/a?id=7&access_token=x#y" gives "https://host/a?id=7".
inline std::string AddressForLog(std::string_view address) {
  const std::size_t scheme = address.find("://");
  const std::size_t host = scheme == std::string_view::npos ? 0 : scheme + 3;
  const std::size_t path = std::min(address.find_first_of("/?#", host), address.size());
  const std::size_t at = address.substr(0, path).rfind('@');
  const std::size_t start = at == std::string_view::npos || at < host ? host : at + 1;
  const std::size_t query = std::min(address.find_first_of("?#", path), address.size());
  const std::size_t fragment = std::min(address.find('#', query), address.size());
  std::string kept(address.substr(0, host));
  kept += address.substr(start, path - start);
  kept += address.substr(path, query - path);

  const auto secret = [](std::string_view name) {
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const std::string_view mark : {"token", "key", "secret", "pass", "pwd", "auth", "sig"}) {
      if (lower.find(mark) != std::string::npos) return true;
    }
    return false;
  };
  char separator = '?';
  const std::string_view parameters =
      query < fragment ? address.substr(query + 1, fragment - query - 1) : std::string_view();
  for (const std::string_view parameter : Split(parameters, '&')) {
    if (parameter.empty() || secret(parameter.substr(0, parameter.find('=')))) continue;
    kept += separator;
    kept += parameter;
    separator = '&';
  }
  return kept;
}

}  // namespace merivalo
