#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Reading JSON without exceptions. This header is heavy: include it from .cpp files only.
namespace merivalo {

using Json = nlohmann::json;

// Malformed text is logged under the name `source` and gives nothing.
std::optional<Json> ParseJson(std::string_view text, std::string_view source);
// A resource, parsed. A missing one is logged too.
std::optional<Json> LoadJson(std::string_view resource);
// On one line. Unlike Json::dump it does not throw on text that is not UTF-8.
std::string ToText(const Json& value);

// `value` as a bool, a number, a std::string or a std::vector of those. Absent when it is of
// another type or does not fit: a whole number takes 3.0, but not 3.5.
template <class T>
std::optional<T> JsonAs(const Json& value) {
  if constexpr (std::is_same_v<T, bool>) {
    if (value.is_boolean()) return value.get<bool>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (value.is_string()) return value.get<std::string>();
  } else if constexpr (std::is_arithmetic_v<T>) {
    if (!value.is_number()) return std::nullopt;
    const auto number = value.get<long double>();
    const bool fits =
        number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
    if (fits && (std::is_floating_point_v<T> || number == std::trunc(number))) {
      return static_cast<T>(number);
    }
  } else if (value.is_array()) {
    T items;
    for (const Json& element : value) {
      auto item = JsonAs<typename T::value_type>(element);
      if (!item) return std::nullopt;
      items.push_back(std::move(*item));
    }
    return items;
  }
  return std::nullopt;
}

// The member `key`; JSON's null when there is none or `object` is no object.
const Json& JsonMember(const Json& object, std::string_view key);
// The member `key` when it is an array, else an empty array: always safe to loop over.
const Json& JsonArray(const Json& object, std::string_view key);

void LogUnusableField(std::string_view key, const Json& value);

// The member `key` as a T (see JsonAs). A missing member is silently absent, an unusable one is
// logged and absent.
template <class T>
std::optional<T> JsonField(const Json& object, std::string_view key) {
  const Json& member = JsonMember(object, key);
  std::optional<T> value = JsonAs<T>(member);
  if (!value && !member.is_null()) LogUnusableField(key, member);
  return value;
}

// The member `key`, or an empty text when it is missing or no text.
inline std::string JsonText(const Json& object, std::string_view key) {
  return JsonField<std::string>(object, key).value_or("");
}

// Overwrites `target`, which holds the default, when the member is usable, and says whether it was.
//
//   ReadField(record, "CrownPerMatch", game.CrownPerMatch);
template <class T>
bool ReadField(const Json& object, std::string_view key, T& target) {
  std::optional<T> value = JsonField<T>(object, key);
  if (value) target = std::move(*value);
  return value.has_value();
}

// Like ReadField, but a missing member is fine: it is false only for an unusable one.
template <class T>
bool ReadOptional(const Json& object, std::string_view key, T& target) {
  return JsonMember(object, key).is_null() || ReadField(object, key, target);
}

// Appends a record to `records` for each object of the array `list`, filled by `read(object,
// record)`. False for anything but an array of objects that `read` accepts.
template <class T, class Reader>
bool ReadRecords(const Json& list, std::vector<T>& records, Reader read) {
  return list.is_array() && std::all_of(list.begin(), list.end(), [&](const Json& item) {
           return item.is_object() && read(item, records.emplace_back());
         });
}

}  // namespace merivalo
