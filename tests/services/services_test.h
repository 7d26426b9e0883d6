#pragma once

#include <string>
#include <vector>

#include "platform/analytics/analytics_sdk.h"
#include "platform/provider.h"
#include "platform/remote/local_remote_service.h"
#include "services/analytics/firebase_manager.h"
#include "services/remote/remote_config_manager.h"
#include "services/shell_link.h"
#include "support/engine_test.h"

namespace merivalo {

// Records events. The test decides when, and on which thread, it becomes ready.
struct FakeAnalytics : AnalyticsSdk {
  struct Sent {
    std::string name;
    AnalyticsParameters parameters;

    bool operator==(const Sent&) const = default;
  };

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) override {
    answer = std::move(continuation);
  }
  void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override {
    sent.push_back({std::string(name), parameters});
  }

  std::function<void(DependencyStatus)> answer;
  std::vector<Sent> sent;
};

struct FakeShell : ShellLink {
  std::string Language() const override { return language; }
  int CrownsHeld() const override { return crowns; }

  std::string language = "EN";
  int crowns = 0;
};

// A bare engine to which a test adds the services that it needs.
class ServicesTest : public EngineTest {
 protected:
  // The manager has asked, and waits for the answer.
  FakeAnalytics& StartAnalytics() {
    FakeAnalytics& sdk = Provide<AnalyticsSdk, FakeAnalytics>();
    Root().Child("Analytics").Add<FirebaseManager>();
    Step();
    return sdk;
  }

  FakeAnalytics& ReadyAnalytics() {
    FakeAnalytics& sdk = StartAnalytics();
    sdk.answer(DependencyStatus::Available);
    return sdk;
  }

  // The first fetch of `remote_json` completes in the next frame.
  void StartRemote(std::string_view remote_json, Promotion default_promotion = {}) {
    data.Write("remote.json", remote_json);
    Provide<RemoteService, LocalRemoteService>();
    Root().Child("Remote").Add<RemoteConfigManager>(default_promotion);
    ReadyAnalytics();
  }

  // How often the browser was sent there.
  int Opened(const std::string& link) const { return log.Count("Opening link " + link); }
};

}  // namespace merivalo
