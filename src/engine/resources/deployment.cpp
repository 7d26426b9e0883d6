/*
 * Merges the data folder's settings over the shipped defaults when the Settings subsystem is
 * constructed, then answers Text and Flag from the merged object. The shipped resource doubles as
 * the schema, since its members decide which keys an override may name and which JSON type each
 * must have. Nothing rereads the files afterwards, so a later edit has no effect on a live
 * Settings.
 */
#include "engine/resources/deployment.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/resources/data_folder.h"
#include "engine/resources/files.h"
#include "engine/resources/json.h"

namespace merivalo::Deployment {
namespace {

constexpr std::string_view kFileName = "settings.json";

// The defaults with the overrides laid over them. Values are never logged: some are secret.
class Settings : public Subsystem {
 public:
  Settings() : values_(LoadJson(kFileName).value_or(Json::object())) {
    const DataFolder folder = DataFolder::Current();
    const auto text = folder.Read(kFileName, kLargestValuesFile);
    if (!text) return;
    const std::string source = fmt::format("{}/{}", folder.Path(), kFileName);
    if (const auto overrides = ParseJson(*text, source)) Override(*overrides, source);
  }

  template <class T>
  T Get(std::string_view key) const {
    const auto value = JsonAs<T>(JsonMember(values_, key));
    if (!value) LogError("There is no deployment setting \"{}\" of the type asked for", key);
    return value.value_or(T{});
  }

 private:
  void Override(const Json& overrides, std::string_view source) {
    if (!overrides.is_object()) return LogError("{} must hold one JSON object", source);
    for (const auto& [key, value] : overrides.items()) {
      const Json& standard = JsonMember(values_, key);
      // A default of null counts as undeclared too, since JsonMember gives null for both. Whole
      // and fractional numbers share the type name "number", so 2.5 may replace 2.
      if (standard.is_null()) {
        LogWarning("{}: ignoring the unknown setting \"{}\"", source, key);
      } else if (std::string_view(standard.type_name()) != value.type_name()) {
        LogWarning("{}: ignoring \"{}\", which must be a {}", source, key, standard.type_name());
      } else {
        // The key is known to exist here, so this replaces a member and never adds one.
        values_[key] = value;
      }
    }
  }

  Json values_;
};

}  // namespace

std::string Text(std::string_view key) { return Engine::Get<Settings>().Get<std::string>(key); }

bool Flag(std::string_view key) { return Engine::Get<Settings>().Get<bool>(key); }

}  // namespace merivalo::Deployment
