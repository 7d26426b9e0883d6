#include "services/rating/rate_window_system.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/prefs/prefs.h"

namespace merivalo {
namespace {

constexpr std::string_view kSessionKey = "Session";
constexpr int kSessionThatAsks = 2;
// Play time is booked in steps of at least this many seconds.
constexpr int kAccountingStep = 10;

}  // namespace

void RateWindowSystem::OnCreate() {
  if (Instance) return object().DestroyAtOnce();
  Instance = this;
}

void RateWindowSystem::Start() {
  isRateWindowSystemRunning_ = Prefs().GetInt(PP_RateShown) == 0;
  startTime_ = Time::Now();
  timeToRate_ = Prefs().GetCount(PP_TimeToRate, minutesToPlayToRate_ * 60);
  if (Prefs().AddAndSave(kSessionKey) == kSessionThatAsks) OpenRateWindow();
}

void RateWindowSystem::Update() {
  if (!isRateWindowSystemRunning_) return;
  const int elapsed = static_cast<int>(Time::Now() - startTime_);
  if (elapsed < kAccountingStep) return;

  timeToRate_ = std::max(0, timeToRate_ - elapsed);
  if (timeToRate_ == 0) {
    isRateWindowSystemRunning_ = false;
    rateWindowReadyToShow_ = true;
  }
  Prefs().SaveInt(PP_TimeToRate, timeToRate_);
  startTime_ = Time::Now();
}

void RateWindowSystem::OpenRateWindow() {
  RateWindowHGWSSUTTT.SetActive(true);
  // Shown is final: a countdown left running would make the window due a second time.
  isRateWindowSystemRunning_ = false;
  rateWindowReadyToShow_ = false;
  Prefs().SaveInt(PP_RateShown, 1);
}

void RateWindowSystem::CloseRateWindon() { RateWindowHGWSSUTTT.SetActive(false); }

}  // namespace merivalo
