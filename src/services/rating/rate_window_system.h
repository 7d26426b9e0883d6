#pragma once

#include <string_view>

#include "engine/core/object.h"

namespace merivalo {

// Decides when the app's own rate window shows: at the second start, or when a game asks for it at
// a natural break after a minute of play.
class RateWindowSystem : public Component {
 public:
  static inline Ref<RateWindowSystem> Instance;

  static constexpr std::string_view PP_TimeToRate = "TimeToRate";
  static constexpr std::string_view PP_RateShown = "RateShown";

  // The countdown has run out, and the window waits for a caller to open it.
  bool rateWindowReadyToShow_ = false;
  // The pop-up scheduler opened the window and wants to hear of its use.
  bool mandarEvento = false;

  // `window` starts inactive and lives as long as this component.
  explicit RateWindowSystem(Object& window, int minutesToPlayToRate = 1)
      : RateWindowHGWSSUTTT(window), minutesToPlayToRate_(minutesToPlayToRate) {}

  void OpenRateWindow();
  void CloseRateWindon();
  bool IsWindowOpen() const { return RateWindowHGWSSUTTT.ActiveSelf(); }

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;

  Object& RateWindowHGWSSUTTT;
  int minutesToPlayToRate_;
  int timeToRate_ = 0;
  float startTime_ = 0;
  bool isRateWindowSystemRunning_ = false;
};

}  // namespace merivalo
