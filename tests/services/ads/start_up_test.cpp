/*
 * Walks the manager through its start: remote settings, then consent, then the mediation layer,
 * then the ad network. Scripted consent steers or stops that path, and two noting back-ends record
 * what reaches them before handing on to the local ones. Most tests must provide their fakes
 * before StartAds, because the start picks them up as it runs. The outcome is read from the log,
 * from the manager's state and from whether a rewarded advertisement can be shown.
 */
#include <gmock/gmock.h>

#include "services/ads/ads_test.h"
#include "services/ads/modify_consent_button.h"

namespace merivalo::Orvendel {
namespace {

// A consent service that answers as told.
struct ScriptedConsent : Consent {
  // Null stands for success. The pointer leads into this object, so it holds only as long as the
  // error is not reassigned.
  static const ConsentError* OrNull(const std::optional<ConsentError>& error) {
    return error ? &*error : nullptr;
  }

  // The answer comes before the call returns, so the caller meets its callback while still inside
  // its own request.
  void UpdateInfo(bool, ConsentResult done) override { done(OrNull(update_error)); }
  PrivacyOptions PrivacyOptionsRequirement() const override { return PrivacyOptions::Required; }
  bool CanRequestAds() const override { return can_request; }
  void ShowFormIfRequired(ConsentResult done) override { done(OrNull(form_error)); }
  // The form is null whatever the error, which is enough for tests of a load that fails.
  void LoadForm(FormResult done) override { done(nullptr, OrNull(form_error)); }

  std::optional<ConsentError> update_error;
  std::optional<ConsentError> form_error;
  bool can_request = true;
};

// House advertisements, and a note of what the back-ends told the two layers.
struct NotingMediation : LocalAdMediation {
  void Start(const StartSettings& settings, Action done) override {
    // Noted before handing on, so the settings are on record even if the start calls back at once.
    started_with = settings;
    LocalAdMediation::Start(settings, done);
  }
  StartSettings started_with;
};
struct NotingNetwork : LocalAdNetwork {
  void Start(const Configuration& configuration, Action done) override {
    started_with = configuration;
    LocalAdNetwork::Start(configuration, done);
  }
  std::unique_ptr<Ad> CreateRewardedInterstitial(const std::string& id,
                                                 const Request& request) override {
    // Holds the latest request for this format; the other formats are not noted.
    unit_id = id;
    extras = request.extras;
    return LocalAdNetwork::CreateRewardedInterstitial(id, request);
  }
  Configuration started_with;
  std::string unit_id;
  std::map<std::string, std::string> extras;
};

using AdsStartUpTest = AdsTest;

TEST_F(AdsStartUpTest, GoesFromTheSettingsThroughConsentToBothBackEnds) {
  Tally listener;
  std::vector<std::string> lines;
  // The listener is added before the start, or the first lines would be missed.
  AdsManager::OnLogSent.Add(&listener,
                            [&](std::string_view line, AdLogContext) { lines.emplace_back(line); });
  AdsManager::OnSDKInitialized.Add(listener.Call());
  StartAds(R"({"TimeNoAds": 40})");

  // Cuts the log to its first sixteen lines. A shorter log is padded with empty ones and fails the
  // comparison below. The remote 40 replaces just the high-end duration; the low-end one stays at
  // 200.
  lines.resize(16);
  EXPECT_THAT(
      lines,
      testing::ElementsAre(
          "Checking Firebase availability", "Retrieving AdsInfo", "AdsInfo Retrieved",
          "Consent info updated", "PrivacyOptionsRequirementStatus: NotRequired", "Can request Ads",
          "Device memory: 8 GB", "AdsInfo retrieved", "Time between fullscreen ads: 30",
          "High-end device (Limit: 2GB)", "NoAds time. high-end: 40. low-end: 200",
          "HighCPM time. high-end: 100. low-end: 200",
          "MediumCPM time. high-end: 100. low-end: 200", "Initializing XMediator SDK...",
          "[OnXMediatorInitializedEvent]", "Initializing Google Mobile Ads..."));
  EXPECT_TRUE(Ads().IsSDKInitialized());
  EXPECT_EQ(listener.count, 1);
}

TEST_F(AdsStartUpTest, WaitsTenSecondsOfGameTimeForRemoteValues) {
  CreateManager();
  // Twenty seconds at scale 0 do not count towards the wait. Afterwards 9.5 seconds are too few
  // and 10.5 are enough.
  Time::SetScale(0);
  Run(20);
  Time::SetScale(1);
  Run(9.5f);
  EXPECT_EQ(log.Count("Retrieving AdsInfo"), 0);
  Run(1);
  EXPECT_TRUE(Ads().IsSDKInitialized());
}

TEST_F(AdsStartUpTest, ASecondManagerAndFrontChangeNothing) {
  StartLoaded();
  const AdsManager* first = &Ads();
  CreateManager();
  Run(1);
  EXPECT_EQ(&Ads(), first);
  EXPECT_EQ(log.Count("Checking Firebase availability"), 1);
  // A second listener for the same reward would pay it twice, so the count of 1 also proves that
  // the extra objects took no part.
  Tally reward;
  Central().ShowRewarded(reward.Call());
  WatchToTheEnd();
  EXPECT_EQ(reward.count, 1);
}

TEST_F(AdsStartUpTest, ConsentDecidesWhetherAdvertisementsStart) {
  struct Case {
    ScriptedConsent consent;
    std::string line;
    bool completed, starts;
  };
  // An empty argument leaves that step without an error.
  const auto failing = [](std::optional<int> update, std::optional<int> form, bool can_request) {
    ScriptedConsent consent;
    if (update) consent.update_error = {*update, "no"};
    if (form) consent.form_error = {*form, "no"};
    consent.can_request = can_request;
    return consent;
  };
  // Update error 3 starts the advertisements even though they may not be requested, while error 2
  // stops the start and leaves consent open, although requests are allowed. A form error, or a
  // refusal without any error, completes the consent process but starts nothing.
  const Case cases[] = {
      {failing(3, {}, false), "Error 3: Publishers misconfig. Initialize Ad System", true, true},
      {failing(2, {}, true), "AdsInfo Retrieved", false, false},
      {failing({}, 5, true), "Consent gathering failed: 5. Error msg:no", true, false},
      {failing({}, {}, false), "Cannot request Ads", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Restart();
    ProvidePlatform();
    // A capture of its own for each case, so that the counts do not include lines from earlier
    // ones.
    const LogCapture lines;
    Provide<Consent, ScriptedConsent>(c.consent);
    StartAds();
    // The first rewarded advertisement is loaded about five seconds in. A shorter run would show
    // nothing even where the start succeeded.
    RunTo(6);
    EXPECT_EQ(lines.Count(c.line), 1);
    EXPECT_EQ(Ads().IsConsentProcessCompleted(), c.completed);
    Ads().ShowRewarded();
    EXPECT_EQ(Watch(), c.starts ? "Rewarded" : "");
  }
}

TEST_F(AdsStartUpTest, AReopenedFormThatKeepsFailingIsRetriedAFewTimesWithADelay) {
  auto& consent = Provide<Consent, ScriptedConsent>();
  Object& button = Root().Child("PrivacyOptions");
  auto& modify = Root().Add<ModifyConsentButton>(button);
  Step();
  // Hidden until the consent information is in; the scripted service then says that privacy
  // options are required.
  EXPECT_FALSE(button.Active());
  StartAds();
  EXPECT_TRUE(button.Active());

  consent.form_error = {4, "offline"};
  modify.ButtonClick();
  // One error within half a second shows that the retry is delayed rather than immediate. After a
  // minute the count stands at 4: the click and three retries, then no more.
  Run(0.5f);
  EXPECT_EQ(log.Count("Error loading consent form. Error code: 4. Error msg:offline"), 1);
  Run(60);
  EXPECT_EQ(log.Count("Loading Consent Form"), 4);
}

TEST_F(AdsStartUpTest, TheBackEndsPassOnTestIdentifiersAndChildDirectedTreatment) {
  Provide<Consent, ScriptedConsent>();
  const auto& mediation = Provide<AdMediation, NotingMediation>();
  const auto& network = Provide<AdNetwork, NotingNetwork>();
  // Test mode must replace the real identifiers, and the spaces and line break around the test
  // ones must be trimmed. Child-directed treatment turns consent off, lowers the content rating to
  // G and marks requests as non-personalised.
  config.m_tagForChildDirectedTreatment = config.m_testAds = true;
  config.m_XMediatorAppKey = config.m_admobIdsAndroid.m_rewardedInterstitial = "real";
  config.m_testAppKey = " key ";
  config.m_testAdmobIds.m_rewardedInterstitial = "unit\n";
  StartAds();

  EXPECT_EQ(mediation.started_with.app_key, "key");
  EXPECT_EQ(mediation.started_with.consent.has_user_consent, false);
  EXPECT_EQ(network.started_with.max_content_rating, "G");
  EXPECT_EQ(network.started_with.under_age_of_consent, true);
  EXPECT_EQ(network.unit_id, "unit");
  EXPECT_THAT(network.extras, testing::ElementsAre(testing::Pair("npa", "1")));
}

TEST_F(AdsStartUpTest, UnusableSettingsAreLoggedAndTheStartGoesOn) {
  struct Case {
    std::string settings, logged;
    int no_ads, high, order;
  };
  // The first two are valid JSON but not objects, so all values keep their defaults. In the others
  // a bad value costs just its own field: the text and the 1e30, too large for an int, leave
  // TimeNoAds at 100, while the 7 beside it is taken. A negative duration becomes 0, but a
  // negative order is allowed, hence a single line about it.
  const Case cases[] = {
      {R"("{oops")", "AdSettings", 100, 100, -1},
      {"[1, 2]", "AdSettings", 100, 100, -1},
      {R"({"TimeNoAds": "soon", "TimeHighCPM": 7})", "TimeNoAds", 100, 7, -1},
      {R"({"TimeNoAds": 1e30, "other": 1})", "TimeNoAds", 100, 100, -1},
      {R"({"TimeHighCPM": -5, "NativeAdOrder": -3})", "negative", 100, 0, -3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    Restart();
    ProvidePlatform();
    const LogCapture lines;
    StartAds(c.settings);
    EXPECT_EQ(lines.Count(c.logged), 1);
    EXPECT_TRUE(Ads().IsSDKInitialized());
    EXPECT_EQ(Ads().AdsInfo().TimeNoAds, c.no_ads);
    EXPECT_EQ(Ads().AdsInfo().TimeHighCPM, c.high);
    EXPECT_EQ(Ads().AdsInfo().NativeAdOrder, c.order);
  }
}

}  // namespace
}  // namespace merivalo::Orvendel
