/*
 * Turns the JSON library's exceptions into log lines and absent values, and looks up members
 * without requiring that they exist. LoadJson feeds a shipped resource through ParseJson, while
 * JsonArray builds on JsonMember. Log lines name the source, key or type, but not the value.
 */
#include "engine/resources/json.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace merivalo {
namespace {

// Copying and printing a value recurse, so text from outside must not nest without end.
constexpr int kDeepestNesting = 64;

}  // namespace

// The parser's own messages quote the text, which may hold a secret, so they are not logged.
std::optional<Json> ParseJson(std::string_view text, std::string_view source) {
  bool too_deep = false;
  const auto watch_depth = [&too_deep](int depth, Json::parse_event_t, const Json&) {
    // The flag must stick: returning false only makes the parser drop a value and go on, so the
    // result could otherwise come back with parts missing.
    too_deep |= depth > kDeepestNesting;
    return !too_deep;
  };
  try {
    Json value = Json::parse(text, watch_depth);
    if (!too_deep) return value;
    LogError("{} is not valid JSON: it is nested too deeply", source);
  } catch (const Json::parse_error& error) {
    LogError("{} is not valid JSON: see byte {}", source, error.byte);
  } catch (const Json::out_of_range&) {
    // For example 1e999, which no double can hold.
    LogError("{} is not valid JSON: a number is too large", source);
  }
  return std::nullopt;
}

std::optional<Json> LoadJson(std::string_view resource) {
  if (const auto text = Resources::Read(resource)) return ParseJson(*text, resource);
  LogError("Missing resource {}", resource);
  return std::nullopt;
}

std::string ToText(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& JsonMember(const Json& object, std::string_view key) {
  // Static, so that the returned reference outlives the call. Otherwise it points into `object`,
  // which must then outlive its use.
  static const Json kNull;
  // On anything but an object, find gives end(), so no type check is needed.
  const auto member = object.find(key);
  return member == object.end() ? kNull : *member;
}

const Json& JsonArray(const Json& object, std::string_view key) {
  static const Json kEmpty = Json::array();
  const Json& member = JsonMember(object, key);
  if (member.is_array()) return member;
  if (!member.is_null()) LogUnusableField(key, member);
  return kEmpty;
}

void LogUnusableField(std::string_view key, const Json& value) {
  LogWarning("Ignoring the JSON field \"{}\": this {} does not fit it", key, value.type_name());
}

}  // namespace merivalo
