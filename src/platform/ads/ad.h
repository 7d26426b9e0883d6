#pragma once

#include <string>

#include "engine/core/event.h"
#include "platform/ads/ad_types.h"

namespace merivalo {

// One advertisement, good for one load and one show. Destroying it disposes of it. The services
// rely on every implementation keeping these rules:
//
//  - Events come on the main thread, never inside the call that caused them.
//  - It is ready before OnLoaded, and not ready from Show on.
//  - A full-screen one is modal. The app is paused before OnShown and resumed before OnDismissed.
//  - OnRewardEarned comes as the reward is earned, once, while the advertisement may still be
//    shown; OnDismissed comes when it is closed. A reward can be earned only before that.
//  - Once destroyed it delivers nothing, not even what was already on its way. It may be destroyed
//    from inside one of its events.
class Ad {
 public:
  virtual ~Ad() = default;

  virtual void Load() = 0;
  virtual bool IsReady() const = 0;
  virtual void Show() = 0;
  // Who served it.
  virtual std::string AdapterClassName() const = 0;

  Event<> OnLoaded, OnShown, OnClicked, OnRewardEarned, OnDismissed;
  // With the reason.
  Event<const std::string&> OnFailedToLoad, OnFailedToShow;
  // With the results of the auction that goes before a load.
  Event<const std::string&> OnPrebidding;
  Event<const ImpressionData&> OnImpression;
  Event<const AdValue&> OnPaid;
};

}  // namespace merivalo
