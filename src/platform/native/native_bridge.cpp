/*
 * Passes a call to whichever bridge is installed at that moment, looked up afresh each time, or
 * answers with an empty optional.
 */
#include "platform/native/native_bridge.h"

#include "platform/provider.h"

namespace merivalo {

std::optional<std::string> CallNative(std::string_view class_name, std::string_view method,
                                      const std::vector<std::string>& arguments) {
  NativeBridge* bridge = Provided<NativeBridge>();
  return bridge ? bridge->CallStatic(class_name, method, arguments) : std::nullopt;
}

}  // namespace merivalo
