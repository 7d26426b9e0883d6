/*
 * Takes house advertisements through loading, showing, earning and closing, and checks what they
 * report and when. A witness on the root writes the advertisement's events and the app's pauses
 * into one list, so that their order can be compared. What Load and Show bring about is reported
 * at the next step, so the tests step before they read. The fixture's helpers bring an
 * advertisement to a given stage and drop the notes made on the way.
 */
#include "platform/ads/house_ad.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "platform/ads/house_ads.h"
#include "support/engine_test.h"

namespace merivalo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes what an advertisement and the app around it report, in order.
class Witness : public Component {
 public:
  void Watch(Ad& ad) {
    // Asks within the event itself, because an advertisement must already be ready when it says
    // that it has loaded.
    ad.OnLoaded.Add(this, [this, &ad] { Note(ad.IsReady() ? "loaded" : "loaded, not ready"); });
    ad.OnShown.Add(this, [this] { Note("shown"); });
    ad.OnRewardEarned.Add(this, [this] { Note("reward"); });
    ad.OnDismissed.Add(this, [this] { Note("dismissed"); });
    ad.OnFailedToLoad.Add(this, [this](const std::string&) { Note("load failed"); });
    ad.OnFailedToShow.Add(this, [this](const std::string&) { Note("show failed"); });
  }
  // Empties the list, so the next check sees only what came after this one.
  std::vector<std::string> Take() { return std::exchange(notes_, {}); }

 private:
  void OnAppPause(bool paused) override { Note(paused ? "paused" : "resumed"); }
  void Note(std::string what) { notes_.push_back(std::move(what)); }

  std::vector<std::string> notes_;
};

class HouseAdTest : public EngineTest {
 protected:
  std::unique_ptr<Ad> Make(HouseAdKind kind) {
    auto ad = std::make_unique<HouseAd>(kind, "placement");
    witness.Watch(*ad);
    return ad;
  }
  std::unique_ptr<Ad> Loaded(HouseAdKind kind) {
    auto ad = Make(kind);
    ad->Load();
    Step();
    witness.Take();
    return ad;
  }
  std::unique_ptr<Ad> Showing(HouseAdKind kind) {
    auto ad = Loaded(kind);
    ad->Show();
    Step();
    witness.Take();
    return ad;
  }
  void PressBack() {
    Input::KeyDown(Key::Back);
    Input::KeyUp(Key::Back);
    Step();
  }

  Witness& witness = Root().Add<Witness>();
};

TEST_F(HouseAdTest, ReportsEachStepLaterAndHoldsTheAppMeanwhile) {
  const auto ad = Make(HouseAdKind::Rewarded);
  ad->Load();
  EXPECT_THAT(witness.Take(), IsEmpty());
  Step();
  EXPECT_THAT(witness.Take(), ElementsAre("loaded"));

  ad->Show();
  // Show uses the advertisement up at once, a step before it appears.
  EXPECT_FALSE(ad->IsReady());
  EXPECT_THAT(witness.Take(), IsEmpty());
  Step();
  EXPECT_THAT(witness.Take(), ElementsAre("paused", "shown"));

  const float game_time = Time::Now();
  // The reward falls between 4.9 and 5.1 seconds of showing. Game time stands still throughout,
  // and two more seconds must not bring a second reward.
  Run(4.9f);
  EXPECT_THAT(witness.Take(), IsEmpty());
  // The reward comes as it is earned, while the advertisement is still shown.
  Run(0.2f);
  EXPECT_EQ(Time::Now(), game_time);
  EXPECT_THAT(witness.Take(), ElementsAre("reward"));
  EXPECT_NE(engine->Modal(), nullptr);
  Run(2);
  EXPECT_THAT(witness.Take(), IsEmpty());
  PressBack();
  EXPECT_THAT(witness.Take(), ElementsAre("resumed", "dismissed"));
  EXPECT_EQ(engine->Modal(), nullptr);
}

TEST_F(HouseAdTest, OnlyARewardedOneWatchedToItsEndPaysEvenAtTimeScaleZero) {
  struct Case {
    HouseAdKind kind;
    float watched;
    bool pays;
  };
  // Game time does not move at scale zero, so the seconds watched have to be counted apart from
  // it.
  Time::SetScale(0);
  for (const Case& c : {Case{HouseAdKind::Rewarded, 4.8f, false},
                        Case{HouseAdKind::RewardedInterstitial, 5.1f, true},
                        Case{HouseAdKind::Interstitial, 6, false}}) {
    const auto ad = Showing(c.kind);
    Run(c.watched);
    PressBack();
    // `pays` compares as 0 or 1, so a reward given twice fails too.
    EXPECT_EQ(std::ranges::count(witness.Take(), "reward"), c.pays) << c.watched;
  }
}

TEST_F(HouseAdTest, ADisposedOneDeliversNothingAndLetsTheAppGo) {
  auto ad = Make(HouseAdKind::Interstitial);
  ad->Load();
  // Destroyed between Load and the step that would have reported it.
  ad.reset();
  Step();
  EXPECT_THAT(witness.Take(), IsEmpty());

  ad = Showing(HouseAdKind::Interstitial);
  ad.reset();
  Step();
  EXPECT_THAT(witness.Take(), ElementsAre("resumed"));
  EXPECT_EQ(engine->Modal(), nullptr);

  ad = Showing(HouseAdKind::Rewarded);
  // Destroys the advertisement from within its own event. The witness was added first and has
  // noted the reward by then; the app must still resume, and no dismissal follows.
  ad->OnRewardEarned.Add(&witness, [&ad] { ad.reset(); });
  Run(5.1f);
  EXPECT_THAT(witness.Take(), ElementsAre("reward", "resumed"));
  EXPECT_EQ(engine->Modal(), nullptr);
}

TEST_F(HouseAdTest, FailsToShowWhenUnloadedOrOverAnotherOne) {
  const auto unloaded = Make(HouseAdKind::Interstitial);
  const auto first = Loaded(HouseAdKind::AppOpen);
  const auto second = Loaded(HouseAdKind::Rewarded);
  unloaded->Show();
  first->Show();
  second->Show();
  Step();
  // One step reports all three in the order of the calls: the first was not loaded, the second
  // appears, and the third finds the screen taken.
  EXPECT_THAT(witness.Take(), ElementsAre("show failed", "paused", "shown", "show failed"));
  EXPECT_EQ(engine->Modal()->name, "AppOpen");
}

}  // namespace
}  // namespace merivalo
