#pragma once

#include "platform/ads/house_ad_screen.h"

namespace merivalo {

// House advertisements in the app's look. Each shows a game of the catalogue, if possible another
// than the one being played.
class GameAdViews : public HouseAdViews {
 public:
  void BuildBanner(Object& root, BannerPosition position, Action on_clicked) override;
  void BuildScreen(HouseAdScreen& screen) override;
};

}  // namespace merivalo
