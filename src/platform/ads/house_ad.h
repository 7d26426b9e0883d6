#pragma once

#include <functional>
#include <string>

#include "platform/ads/ad.h"
#include "platform/ads/house_ad_screen.h"

namespace merivalo {

// An advertisement for one of the app's own games.
class HouseAd final : public Ad, public Tracked {
 public:
  HouseAd(HouseAdKind kind, std::string placement_id,
          BannerPosition position = BannerPosition::Bottom)
      : kind_(kind), placement_id_(std::move(placement_id)), position_(position) {}
  ~HouseAd() override;

  void Load() override;
  bool IsReady() const override { return ready_; }
  void Show() override;
  std::string AdapterClassName() const override { return "house"; }

 private:
  // Each step is dropped once the advertisement is gone, which an earlier step may bring about.
  void Later(std::function<void()> step);
  void Present();
  void Dismiss();
  void RemoveView();
  bool FullScreen() const { return kind_ != HouseAdKind::Banner; }

  HouseAdKind kind_;
  std::string placement_id_;
  BannerPosition position_;
  bool ready_ = false;
  Ref<Object> view_;
};

}  // namespace merivalo
