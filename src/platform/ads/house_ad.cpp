/*
 * Plays a house advertisement in steps, as a network would report them. Load and Show only record
 * state and queue a step with HouseAds, so callbacks such as OnLoaded and OnShown do not run
 * inside those calls. A shown advertisement has a view under the persistent root, which stays
 * until Dismiss or the destructor removes it. A callback may destroy the advertisement, so methods
 * that go on after one check a Ref to it first.
 */
#include "platform/ads/house_ad.h"

#include "engine/core/scenes.h"
#include "platform/ads/house_ads.h"
#include "platform/provider.h"

namespace merivalo {
namespace {

// By HouseAdKind.
constexpr const char* kViewNames[] = {"Banner", "Interstitial", "AppOpen", "Rewarded",
                                      "RewardedInterstitial"};

}  // namespace

HouseAd::~HouseAd() {
  Expire();
  // An advertisement destroyed while on screen takes its view with it and, if it is full-screen,
  // ends the app's pause.
  RemoveView();
}

void HouseAd::Later(std::function<void()> step) {
  Engine::Get<HouseAds>().Deliver({this, std::move(step)});
}

void HouseAd::Load() {
  ++Engine::Get<HouseAds>().requests[kind_];
  if (Engine::Get<HouseAds>().failing_loads.contains(kind_)) {
    Later([this] { OnFailedToLoad("no advertisement is available"); });
    return;
  }
  Later([this] {
    // Set before OnLoaded, so that its handler can call Show at once.
    ready_ = true;
    OnLoaded();
  });
}

void HouseAd::Show() {
  // Showing uses up the load even if it then fails. Readiness is taken now, so a load that
  // finishes before the queued step runs does not count.
  const bool was_ready = std::exchange(ready_, false);
  Later([this, was_ready] {
    if (!was_ready) {
      OnFailedToShow("the advertisement is not ready");
    } else if (FullScreen() && Engine::Current().Modal()) {
      OnFailedToShow("the screen is taken");
    } else if (Engine::Get<HouseAds>().failing_shows.contains(kind_)) {
      OnFailedToShow("the advertisement could not be opened");
    } else {
      Present();
    }
  });
}

void HouseAd::Present() {
  const Ref<HouseAd> alive(this);
  Object& view = Scenes::PersistentRoot().Child(kViewNames[static_cast<int>(kind_)]);
  view_ = view;
  HouseAdViews* views = Provided<HouseAdViews>();
  const Action on_clicked{this, [this] { Later([this] { OnClicked(); }); }};

  if (FullScreen()) {
    const Action on_earned{this, [this] { Later([this] { OnRewardEarned(); }); }};
    const Action on_closed{this, [this] { Later([this] { Dismiss(); }); }};
    auto& screen = view.Stretch().Add<HouseAdScreen>(kind_, on_clicked, on_earned, on_closed);
    // Without views the screen still exists and pauses the app; the back key closes it.
    if (views) views->BuildScreen(screen);
    Engine::Current().SetModal(&view);
    Engine::Current().SetAppPaused(true);
  } else if (views) {
    views->BuildBanner(view, position_, on_clicked);
  }

  if (alive) OnShown();
  // The revenue here and the micros below keep their default of 0.
  if (alive) OnImpression({.placement_id = placement_id_, .network_name = AdapterClassName()});
  if (alive) OnPaid({.currency_code = "USD"});
}

void HouseAd::Dismiss() {
  const Ref<HouseAd> alive(this);
  RemoveView();
  if (alive) OnDismissed();
}

// The engine's modal state ends with the screen.
void HouseAd::RemoveView() {
  // With no view there is no pause of its own to end.
  if (!view_) return;
  view_->DestroyAtOnce();
  if (FullScreen()) Engine::Current().SetAppPaused(false);
}

}  // namespace merivalo
