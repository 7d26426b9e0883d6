#pragma once

#include <string_view>

#include "engine/core/object.h"

namespace merivalo::Orvendel {

// Decides, once in a run, whether this launch shows an app-open advertisement, and holds the
// start-up behind an overlay meanwhile. The other launches get the same overlay, so all look alike.
class AppOpenAdLoading : public Component {
 public:
  static constexpr std::string_view PP_TIMES_OPENED = "AtWC^xq3xzjA2qMX3rD$j$Q";

  struct Parts {
    // Not this component's own object.
    Object& overlay;
    Action m_StopApp;
    Action m_InitApp;
    float m_maxTimeInSeconds = 2;
  };

  explicit AppOpenAdLoading(Parts parts) : parts_(std::move(parts)) {}

  void StopApp() { parts_.m_StopApp(); }
  void InitApp() { parts_.m_InitApp(); }
  void Show() { parts_.overlay.SetActive(true); }
  void Hide();

 private:
  void OnCreate() override { parts_.overlay.SetActive(false); }
  void Start() override;

  Routine WaitForAd(bool appOpenAdLoaded);
  void OnAdLoaded();
  Routine ShowAd();

  Parts parts_;
  RoutineHandle wait_;
  bool released_ = false;
};

}  // namespace merivalo::Orvendel
