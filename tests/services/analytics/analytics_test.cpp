/*
 * Follows events from the launcher through FirebaseManager to a fake SDK, and a few of them to
 * attribution. Until the SDK's answer arrives, events wait in a queue; a good answer sends them in
 * order, a bad one drops them. StartAnalytics leaves that answer to the test, whereas
 * ReadyAnalytics is used where the queue does not matter.
 */
#include <thread>

#include "engine/core/time.h"
#include "platform/attribution/attribution.h"
#include "services/analytics/firebase_events_launcher.h"
#include "services/remote/remote_values.h"
#include "services/services_test.h"

namespace merivalo {
namespace {

using AnalyticsTest = ServicesTest;
using Sent = std::vector<FakeAnalytics::Sent>;

struct FakeAttribution : Attribution {
  void SendEvent(std::string_view name, const std::vector<std::string>& attributes) override {
    // Attributes are a flat list of names and values in turn. The first pair is noted, and at()
    // throws if it is missing.
    sent.push_back(fmt::format("{} {}={}", name, attributes.at(0), attributes.at(1)));
  }
  void SendAdRevenue(const AdRevenue&) override {}

  std::vector<std::string> sent;
};

// Also the test to run under ThreadSanitizer.
TEST_F(AnalyticsTest, EventsKeepTheirOrderWhileAWorkerOpensTheQueueAndStartsTheFetch) {
  // The worker answers at event 100, so the first hundred are surely queued and the rest race with
  // the opening of the queue. Twenty rounds give the threads different chances to interleave.
  constexpr int kEvents = 400;
  for (int round = 0; round < 20; ++round) {
    Restart();
    Provide<RemoteService, LocalRemoteService>();
    Root().Child("Remote").Add<RemoteConfigManager>();
    FakeAnalytics& sdk = StartAnalytics();

    std::thread worker;
    Sent expected;
    for (int i = 0; i < kEvents; ++i) {
      // The SDK may answer on a thread of its own, which this worker imitates while the main
      // thread goes on logging.
      if (i == kEvents / 4) worker = std::thread(sdk.answer, DependencyStatus::Available);
      FirebaseManager::Instance->LogEvent("tick", "n", std::to_string(i));
      expected.push_back({"tick", {{"n", std::to_string(i)}}});
      // Listeners come and go meanwhile.
      Object& passer_by = Root().Child("Late");
      passer_by.Add<RemoteConfigManager>();
      Step();
      passer_by.Destroy();
    }
    // Joined before sent is read, since the worker may still be adding to it. The step after it
    // lets the main thread take up what the worker left.
    worker.join();
    Step();
    ASSERT_EQ(sdk.sent, expected);
    ASSERT_TRUE(IsRemoteReady());
  }
}

TEST_F(AnalyticsTest, AnUnavailableSdkIsLoggedAndGetsNothing) {
  FakeAnalytics& sdk = StartAnalytics();
  LogAnalyticsEvent("before");
  // The event that was waiting is dropped along with the one that follows.
  sdk.answer(DependencyStatus::Unavailable);
  LogAnalyticsEvent("after");
  EXPECT_TRUE(sdk.sent.empty());
  EXPECT_EQ(log.Count("Could not resolve all Firebase dependencies: Unavailable"), 1);
}

TEST_F(AnalyticsTest, TheFirstManagersOutliveTheSceneAndLaterOnesGiveWay) {
  FakeAnalytics& sdk = StartAnalytics();
  // Logged before the SDK has answered, so the event sits in the first manager's queue while the
  // scene is replaced. It arrives only if that manager survives.
  Root().Child("Launcher").Add<FirebaseEventsLauncher>().StartGame("Ludo");
  Scenes::Register("Next", [](Object& root) {
    root.Child("Analytics").Add<FirebaseManager>();
    root.Child("Launcher").Add<FirebaseEventsLauncher>();
  });
  Scenes::Load("Next");
  Step(2);
  sdk.answer(DependencyStatus::Available);

  EXPECT_EQ(sdk.sent, (Sent{{"start_game", {{"game_name", "Ludo"}}}}));
  EXPECT_EQ(FirebaseEventsLauncher::Instance->CurrentGame, "Ludo");
  // The managers of the new scene have removed themselves, and the survivors do not hang under its
  // root.
  EXPECT_FALSE(Root().GetInChildren<FirebaseManager>());
  EXPECT_FALSE(Root().Find("Launcher"));
}

TEST_F(AnalyticsTest, TheEndOfAGameCarriesItsResultAndItsUnpausedDuration) {
  FakeAnalytics& sdk = ReadyAnalytics();
  auto& launcher = Root().Child("Launcher").Add<FirebaseEventsLauncher>();
  // The second before the game starts and the five at scale 0 must not count, which leaves a
  // duration of 2.
  Run(1);
  launcher.StartGame("Ludo");
  Run(2);
  Time::SetScale(0);
  Run(5);

  const std::pair<int, std::string> results[] = {{0, "win"},     {1, "lose"}, {2, "draw"},
                                                 {3, "abandon"}, {7, ""},     {-1, ""}};
  for (const auto& [code, text] : results) {
    ReportEndGame(code);
    // Refers into the last event sent, so it must not be used after another event is logged. Time
    // stands still in this loop, so the duration is the same for all six codes; codes outside 0 to
    // 3 give an empty result.
    const AnalyticsParameters& sent = sdk.sent.back().parameters;
    EXPECT_EQ(sent.at(0), (AnalyticsParameter{"game_name", "Ludo"}));
    EXPECT_EQ(sent.at(1), (AnalyticsParameter{"game_result", text}));
    EXPECT_NEAR(std::get<double>(sent.at(2).value), 2, 0.05);
  }
}

TEST_F(AnalyticsTest, CrownsAreAnIntegerWhilePositionsAreTexts) {
  FakeAnalytics& sdk = ReadyAnalytics();
  Provide<ShellLink, FakeShell>().crowns = 42;
  auto& launcher = Root().Child("Launcher").Add<FirebaseEventsLauncher>();
  // Set directly rather than through StartGame, which would add an event of its own to the list.
  launcher.CurrentGame = "Tute";
  launcher.GetCrown();
  launcher.GameButtonMenuEvent(4);
  launcher.ChangeChallenge("ttt_seguidas", 1);
  // The type is part of the comparison: 42 as a number does not equal "42" as a text.
  EXPECT_EQ(
      sdk.sent,
      (Sent{{"get_crown", {{"crown_number", 42}}},
            {"game_button_menu", {{"menu_game_name", "Tute"}, {"menu_game_order", "4"}}},
            {"change_challenge",
             {{"challenge_name_changed", "ttt_seguidas"}, {"challenge_changed_number", "1"}}}}));
}

TEST_F(AnalyticsTest, AttributionHearsItsThreeEventsEvenWithoutAnalytics) {
  const FakeAttribution& attribution = Provide<Attribution, FakeAttribution>();
  auto& launcher = Root().Child("Launcher").Add<FirebaseEventsLauncher>();
  // The start of a game and the click are not passed on. No analytics manager exists here, so the
  // launcher has to cope without one.
  launcher.StartGame("Ludo");
  launcher.EndGame(game_result::kDraw);
  launcher.ChallengeAchieved("sudoku_tiempo", 2);
  launcher.RewardedAd();
  launcher.AdClick();
  EXPECT_EQ(attribution.sent, (std::vector<std::string>{
                                  "end_game game_result=draw",
                                  "sng_achievement_unlocked sng_attr_achievement_id=sudoku_tiempo",
                                  "custom_ad_reward current_game_reward=Ludo"}));
}

}  // namespace
}  // namespace merivalo
