#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace merivalo {

namespace native_class {
inline constexpr std::string_view kHangTracker = "SystemControlORV";
inline constexpr std::string_view kLocale = "java.util.Locale";
inline constexpr std::string_view kSharedPreferences = "AndroidSharedPreferencesBridge";
inline constexpr std::string_view kAdNetworkSettings = "AdSettings";
}  // namespace native_class

// Calls native classes by name, and carries their messages back.
class NativeBridge {
 public:
  virtual ~NativeBridge() = default;

  // The method's result, empty if it has none. An unknown class or method is logged and gives
  // nothing.
  virtual std::optional<std::string> CallStatic(std::string_view class_name,
                                                std::string_view method,
                                                const std::vector<std::string>& arguments) = 0;
  virtual bool HasClass(std::string_view class_name) const = 0;

  // The name of the method that a message is for, and its text. Raised on the main thread.
  Event<std::string_view, std::string_view> OnMessage;
};

// NativeBridge::CallStatic on the installed bridge; nothing without one.
std::optional<std::string> CallNative(std::string_view class_name, std::string_view method,
                                      const std::vector<std::string>& arguments = {});

}  // namespace merivalo
