#include "driver/shell_screens.h"

#include "services/ads/ads_manager.h"
#include "services/privacy/gdpr.h"
#include "services/rating/rate_window_system.h"
#include "shell/crowns/game_unlocked_pop_up.h"
#include "shell/crowns/pop_up_rewarded_crown.h"
#include "shell/privacy/privacy_notice.h"
#include "shell/root/addressable_scene_loader.h"
#include "shell/root/game_manager.h"
#include "shell/rush/crown_rush_manager.h"
#include "shell/rush/end_screen.h"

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

bool AskToExit(Session& session) {
  session.Key(Key::Back);
  return session.WaitUntil([&] { return session.WayOut() != nullptr; });
}

bool AnnounceGame(Session&) {
  GameUnlockedPopUp::Instance->SetGame(*GameManager::Instance->gamesData.back());
  return true;
}

bool ShowRewardedAd(Session& session) {
  Orvendel::AdsManager::Instance->ShowRewarded();
  return session.WaitUntil([] { return Engine::Current().Modal() != nullptr; });
}

bool OfferCrowns(Session&) {
  Scenes::FindComponent<PopUpRewardedCrown>()->Show();
  return true;
}

bool ShowRushEnd(std::string_view screen) {
  CrownRushManager::Instance->object().Find(screen)->Get<Ctrl_FinCrownRush>()->Show();
  return true;
}

constexpr ShellScreen kScreens[] = {
    {"home", [](Session&) { return true; }},
    // Early, while the doubler still waits for a game to offer.
    {"doubler", [](Session& s) { return s.TapPastWindows("Doubler"); }},
    {"crown-road", [](Session& s) { return s.TapPastWindows("Crowns"); }},
    {"crown-rush", [](Session& s) { return CrownRushGames().empty() || s.Tap("CrownRush"); }},
    {"crown-rush-won", [](Session&) { return ShowRushEnd("RushWin"); }},
    {"crown-rush-lost", [](Session&) { return ShowRushEnd("RushLose"); }},
    {"crown-offer", &OfferCrowns},
    {"game-unlocked", &AnnounceGame, 2.5f},
    {"exit", &AskToExit},
    {"advertisement", &ShowRewardedAd},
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
