/*
 * Tests when a fetched configuration counts as ready and how its gameplay values change the
 * current record. Most tests let the local service read remote.json, and one uses a fake service
 * with a chosen outcome; each also provides analytics. The second fetch, two seconds after the
 * first, lets a test change the file or the outcome in between and see what the manager makes of
 * it.
 */
#include "platform/analytics/local_analytics.h"
#include "services/remote/firebase_static_info.h"
#include "services/remote/remote_values.h"
#include "services/services_test.h"
#include "shell/root/mini_games.h"

namespace merivalo {
namespace {

using RemoteConfigTest = ServicesTest;
using FirebaseStaticInfo::gameValues;

int CostOf(MiniGames game) { return gameValues().CrownsCost(static_cast<int>(game)); }

struct FakeRemote : RemoteService {
  void SetDefaults(RemoteTexts) override {}
  void FetchAndActivate(std::function<void()> on_complete) override {
    // The completion runs later, so a LastFetch called from it sees the outcome that the test has
    // set by then.
    Engine::Current().MainThread().Post(on_complete);
  }
  FetchInfo LastFetch() const override { return outcome; }
  std::string GetString(std::string_view) const override { return {}; }

  FetchInfo outcome;
};

TEST_F(RemoteConfigTest, LocalValuesAreReadyInTheThirdFrameAndFetchedOnceMoreTwoSecondsLater) {
  data.Write("remote.json", R"({"gameplay_values":
      {"crownLock_Tute": 100, "crownRewardedValues": [50, 60], "unknown": true}})");
  Provide<AnalyticsSdk, LocalAnalytics>();
  Provide<RemoteService, LocalRemoteService>();
  Root().Child("Analytics").Add<FirebaseManager>();
  Root().Child("Remote").Add<RemoteConfigManager>();

  Step(2);
  EXPECT_FALSE(IsRemoteReady());
  EXPECT_EQ(CostOf(MiniGames::TUTE), 290);
  Step();
  EXPECT_TRUE(IsRemoteReady());
  // At 1.9 seconds the second fetch is still to come, and ten seconds later there has been no
  // third.
  Run(1.9f);
  EXPECT_EQ(log.Count("fetchSuccess"), 1);
  Run(10);
  EXPECT_EQ(log.Count("fetchSuccess"), 2);

  EXPECT_EQ(CostOf(MiniGames::TUTE), 100);
  // The file does not name this game, so its cost stays as it was.
  EXPECT_EQ(CostOf(MiniGames::RUMY), 210);
  // The remote values 50 and 60 join the 10, 20 and 30 already there and do not replace them.
  EXPECT_EQ(gameValues().crownRewardedValues, (std::vector{10, 20, 30, 50, 60}));
  EXPECT_EQ(RemoteText("cross_promo_url_ios"), "DEFAULT");
}

TEST_F(RemoteConfigTest, InvalidGameplayValuesAreLoggedAndLeaveTheCurrentRecord) {
  // One wrong part rejects the whole value: broken or misplaced JSON, text for a number, a
  // negative number, one too large for an int, or a single bad list element.
  for (const char* invalid :
       {R"("{oops")", "[1]", R"({"crownLock_Tute": "many"})", R"({"crownLock_Tute": -1})",
        R"({"crownChallenge0": 1e12})", R"({"crownRewardedValues": 5})",
        R"({"crownRewardedValues": [5, -5]})"}) {
    SCOPED_TRACE(invalid);
    Restart();
    StartRemote(R"({"gameplay_values": {"crownLock_Tute": 100}})");
    Step();
    // Counted after the valid first fetch, so that a rise must come from the second, which reads
    // the rewritten file.
    const int complaints = log.Count("gameplay_values");
    data.Write("remote.json", fmt::format(R"({{"gameplay_values": {}}})", invalid));
    Run(3);
    EXPECT_GT(log.Count("gameplay_values"), complaints);
    EXPECT_EQ(CostOf(MiniGames::TUTE), 100);
  }
}

TEST_F(RemoteConfigTest, InvalidGameplayValuesStillMakeTheConfigurationReady) {
  StartRemote(R"({"gameplay_values": "{oops"})");
  Step();
  // Readiness depends on the fetch and not on whether this value could be parsed.
  EXPECT_TRUE(IsRemoteReady());
}

TEST_F(RemoteConfigTest, AThrottledFetchIsLoggedAndTheSecondMayStillSucceed) {
  FakeRemote& remote = Provide<RemoteService, FakeRemote>();
  remote.outcome = {FetchInfo::Status::Failure, FetchInfo::FailureReason::Throttled,
                    *ParseDateTime("2026-03-05T11:00")};
  Root().Child("Remote").Add<RemoteConfigManager>();
  ReadyAnalytics();
  Run(1);
  EXPECT_EQ(log.Count("Fetch throttled until 2026-03-05T11:00:00"), 1);
  EXPECT_FALSE(IsRemoteReady());

  // Set one second after the first fetch, in time for the second.
  remote.outcome = {FetchInfo::Status::Success};
  Run(2);
  EXPECT_TRUE(IsRemoteReady());
}

}  // namespace
}  // namespace merivalo
