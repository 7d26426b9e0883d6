#include "driver/shell_screens.h"

#include "services/privacy/gdpr.h"
#include "services/rating/rate_window_system.h"
#include "shell/privacy/privacy_notice.h"
#include "shell/root/addressable_scene_loader.h"

namespace merivalo {
namespace {

bool LeaveForMenu(Session&) {
  AddressableSceneLoader::Instance->FadeToMenu();
  return true;
}

bool ScrollToPromotions(Session& session) {
  return session.Settle() && session.ScrollTo(*Scenes::Find("NextPromotion"));
}

bool OpenRateWindow(Session& session) {
  if (!session.Settle()) return false;
  RateWindowSystem::Instance->OpenRateWindow();
  return true;
}

bool OpenPrivacyNotice(Session& session) {
  if (!session.Settle()) return false;
  Scenes::FindComponent<GDPR>()->EnableGDPRWindow(true);
  return true;
}

bool OpenDataProtection(Session&) {
  Scenes::Load(kDataProtectionScene);
  return true;
}

constexpr ShellScreen kScreens[] = {
    {"home", [](Session&) { return true; }},
    {"settings", [](Session& s) { return s.TapPastWindows("Settings"); }},
    {"leaderboard", [](Session& s) { return s.TapPastWindows("Leaderboard"); }},
    {"promotions", &ScrollToPromotions},
    {"rate", &OpenRateWindow},
    {"privacy", &OpenPrivacyNotice},
    {"data-protection", &OpenDataProtection},
    {"transition", &LeaveForMenu},
};

}  // namespace

std::span<const ShellScreen> ShellScreens() { return kScreens; }

}  // namespace merivalo
