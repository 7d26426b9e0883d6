#pragma once

#include <chrono>
#include <functional>
#include <map>

#include "platform/native/native_bridge.h"

namespace merivalo {

// The native classes that the app calls, served by the engine: the hang tracker, the locale, the
// shared preferences and an advertising network's settings.
class LocalNativeBridge : public NativeBridge, public Tracked {
 public:
  explicit LocalNativeBridge(std::chrono::milliseconds hang_limit = std::chrono::seconds(5));

  std::optional<std::string> CallStatic(std::string_view class_name, std::string_view method,
                                        const std::vector<std::string>& arguments) override;
  bool HasClass(std::string_view class_name) const override;

 private:
  using Arguments = std::vector<std::string>;
  struct Method {
    std::size_t required_arguments = 0;
    std::function<std::string(const Arguments&)> call;
  };
  using Class = std::map<std::string_view, Method>;

  Class HangTrackerClass(std::chrono::milliseconds limit);
  static Class LocaleClass();
  static Class SharedPreferencesClass();
  static Class AdSettingsClass();

  std::map<std::string_view, Class> classes_;
};

}  // namespace merivalo
