/*
 * Holds analytics events until the SDK reports its dependencies as available, then sends them in
 * the order they were logged. Start begins that check, and its continuation opens the queue; until
 * then LogEvent only stores. The continuation owns a share of the queue and does not touch the
 * manager, so it can still run after the component is gone.
 */
#include "services/analytics/firebase_manager.h"

#include <mutex>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "platform/provider.h"

namespace merivalo {

// All that the main thread and the worker share, under one lock, so that no event is lost, sent
// twice or overtaken.
class FirebaseManager::EventQueue {
 public:
  explicit EventQueue(AnalyticsSdk* sdk) : sdk_(sdk) {}

  bool Ready() {
    const std::lock_guard lock(mutex_);
    return isFirebaseReady_;
  }

  // The flag is tested and acted on under one lock. If it were read through Ready first, Open
  // could run in between and leave the event in a list that is not sent again.
  void SendOrHold(std::string name, AnalyticsParameters parameters) {
    const std::lock_guard lock(mutex_);
    if (isFirebaseReady_) {
      sdk_->LogEvent(name, parameters);
    } else {
      eventList.push_back({std::move(name), std::move(parameters)});
    }
  }

  // The lock is kept through the whole flush: with A and B held, a C logged meanwhile waits and
  // goes out third. It is not recursive, so a handler that logged an event would block on it.
  void Open() {
    const std::lock_guard lock(mutex_);
    isFirebaseReady_ = true;
    OnFirebaseInitialized();
    for (const FirebaseEvent& event : eventList) sdk_->LogEvent(event.eventName, event.parameters);
    eventList.clear();
  }

 private:
  struct FirebaseEvent {
    std::string eventName;
    AnalyticsParameters parameters;
  };

  AnalyticsSdk* const sdk_;
  std::mutex mutex_;
  bool isFirebaseReady_ = false;
  std::vector<FirebaseEvent> eventList;
};

FirebaseManager::FirebaseManager()
    : queue_(std::make_shared<EventQueue>(Provided<AnalyticsSdk>())) {}

void FirebaseManager::OnCreate() {
  // A duplicate removes only its component and leaves the object it sits on.
  if (Instance) {
    SetEnabled(false);
    DestroyComponent();
    return;
  }
  Instance = this;
  object().MakePersistent();
}

void FirebaseManager::Start() {
  const auto continuation = [queue = queue_](DependencyStatus status) {
    if (status == DependencyStatus::Available) {
      queue->Open();
    } else {
      LogError("Could not resolve all Firebase dependencies: Unavailable");
    }
  };
  if (AnalyticsSdk* sdk = Provided<AnalyticsSdk>()) {
    sdk->CheckAndFixDependencies(continuation);
  } else {
    // Without an SDK the failure takes the same path: the error is logged, the queue stays closed
    // and events remain held.
    continuation(DependencyStatus::Unavailable);
  }
}

void FirebaseManager::LogEvent(std::string eventName, AnalyticsParameters parameters) {
  queue_->SendOrHold(std::move(eventName), std::move(parameters));
}

void FirebaseManager::LogEvent(std::string eventName, std::string parameterName,
                               std::string parameterValue) {
  LogEvent(std::move(eventName), {{std::move(parameterName), std::move(parameterValue)}});
}

bool FirebaseManager::IsFireBaseReady() const { return queue_->Ready(); }

void LogAnalyticsEvent(std::string name, AnalyticsParameters parameters) {
  if (!FirebaseManager::Instance) return;
  FirebaseManager::Instance->LogEvent(std::move(name), std::move(parameters));
}

}  // namespace merivalo
