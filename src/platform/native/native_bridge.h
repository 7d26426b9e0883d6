#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace merivalo {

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
