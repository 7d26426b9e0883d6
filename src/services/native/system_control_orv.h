#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace merivalo {

class Button;

// Starts the native hang tracker, counts the hangs that it reports and sends them to analytics.
class SystemControlORV : public Component {
 public:
  static inline Ref<SystemControlORV> Instance;

  static constexpr std::string_view PP_ANR_AMOUNT = "bKqdyq7u5zITYibD";

  bool HadANR() const { return m_anrCount > 0; }

  // Debug actions: start the tracker, and provoke a hang. Each switches its button off, if any.
  void InitSystemControlORV(Button* button);
  void CreateANR(Button* button);

  // Messages from the native side.
  void ANRDetected(std::string_view info);
  void DebugFromJava(std::string_view text);

 private:
  void Start() override;

  int m_anrCount = 0;
};

}  // namespace merivalo
