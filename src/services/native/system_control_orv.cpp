/*
 * Connects the native hang tracker to the stored hang count and to analytics. Start claims the
 * instance, loads the count, subscribes to native messages and only then starts the tracker, so
 * that an early report finds its listener. Each reported hang is logged, counted and sent as an
 * event.
 */
#include "services/native/system_control_orv.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "platform/native/native_bridge.h"
#include "platform/provider.h"
#include "services/analytics/firebase_manager.h"

namespace merivalo {

void SystemControlORV::Start() {
  if (Instance) return DestroyComponent();
  Instance = this;
  // Loaded from the preferences, so HadANR also answers for hangs of earlier runs.
  m_anrCount = Prefs().GetCount(PP_ANR_AMOUNT);

  if (NativeBridge* bridge = Provided<NativeBridge>()) {
    bridge->OnMessage.Add(this, [this](std::string_view method, std::string_view text) {
      if (method == "ANRDetected") ANRDetected(text);
      if (method == "DebugFromJava") DebugFromJava(text);
    });
  }
  CallNative(native_class::kHangTracker, "create");
  CallNative(native_class::kHangTracker, "start");
}

// Sends only "start"; the tracker itself is created in Start.
void SystemControlORV::InitSystemControlORV(Button* button) {
  if (button) button->interactable = false;
  CallNative(native_class::kHangTracker, "start");
}

void SystemControlORV::CreateANR(Button* button) {
  if (button) button->interactable = false;
  CallNative(native_class::kHangTracker, "forceANR");
}

void SystemControlORV::ANRDetected(std::string_view info) {
  LogWarning("[ANR tracker]: {}", info);
  m_anrCount = Prefs().AddAndSave(PP_ANR_AMOUNT);
  LogAnalyticsEvent("ANR", {{"count", std::to_string(m_anrCount)}});
}

void SystemControlORV::DebugFromJava(std::string_view text) { LogWarning("[FROM JAVA]: {}", text); }

}  // namespace merivalo
