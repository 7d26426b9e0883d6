#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "platform/analytics/analytics_sdk.h"
#include "services/analytics/locked_event.h"

namespace merivalo {

// Starts the analytics SDK and holds events back until it is ready. Its object is persistent.
class FirebaseManager : public Component {
 public:
  static inline Ref<FirebaseManager> Instance;
  // Raised once, on the SDK's worker thread and under the queue's lock: handlers log no events.
  static inline LockedEvent OnFirebaseInitialized;

  // Remote values have been fetched and are active.
  bool isRemoteReady_ = false;

  FirebaseManager();

  void LogEvent(std::string eventName, AnalyticsParameters parameters);
  void LogEvent(std::string eventName, std::string parameterName, std::string parameterValue);
  bool IsFireBaseReady() const;

 private:
  class EventQueue;

  void OnCreate() override;
  void Start() override;

  // Shared with the worker thread, which may outlive this component.
  std::shared_ptr<EventQueue> queue_;
};

// FirebaseManager::LogEvent; the event is skipped while there is no manager.
void LogAnalyticsEvent(std::string name, AnalyticsParameters parameters = {});

}  // namespace merivalo
