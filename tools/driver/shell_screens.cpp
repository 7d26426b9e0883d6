/*
 * Brings the app from a fresh menu to one panel of the shell at a time. A table pairs each panel's
 * name with a function that opens it and the seconds it needs to settle; the tour reopens the
 * menu, calls the function, waits and then shows the result. Some functions tap their way as a
 * player would, others call the shell's managers directly or switch a window on. They leave their
 * screen open, and false means that a step on the way failed. Crowns and other progress carry over
 * from one entry to the next, so the table's order matters.
 */
#include "driver/shell_screens.h"

#include "platform/consent/consent.h"
#include "platform/provider.h"
#include "services/ads/ads_manager.h"
#include "services/privacy/gdpr.h"
#include "services/rating/rate_window_system.h"
#include "shell/challenges/daily_panels.h"
#include "shell/challenges/reto_box.h"
#include "shell/challenges/reto_daily.h"
#include "shell/challenges/retos_manager.h"
#include "shell/crowns/doubler_button.h"
#include "shell/crowns/doubler_store.h"
#include "shell/crowns/game_unlocked_pop_up.h"
#include "shell/crowns/pop_up_rewarded_crown.h"
#include "shell/frame/end_game_view.h"
#include "shell/menu/game_button.h"
#include "shell/menu/menu_manager.h"
#include "shell/privacy/data_protection_scene.h"
#include "shell/root/addressable_scene_loader.h"
#include "shell/root/crown_store.h"
#include "shell/root/game_manager.h"
#include "shell/rush/crown_rush_manager.h"

namespace merivalo {
namespace {

using enum EndGamePopUpType;

// For a screen that plays a little scene first.
constexpr float kLongSettleTime = 2.5f;
constexpr int kSomeCrowns = 12;

// Returns without waiting for the fade, because the transition itself is the screen to show.
bool LeaveForMenu(Session&) {
  AddressableSceneLoader::Instance->FadeToMenu();
  return true;
}

bool ScrollToPromotions(Session& session) {
  return session.Settle() && session.ScrollTo(*Scenes::Find("NextPromotion"));
}

// The rows of tiles that neither the top of the menu nor its end shows.
bool ScrollThroughGames(Session& session, float share) {
  // Windows that are still up would catch the drags that scroll the menu, so they go first.
  if (!session.Settle()) return false;
  const std::vector<GameButton*> tiles = Scenes::Root().GetAllInChildren<GameButton>();
  if (tiles.empty()) return false;
  // The share is taken of the last index and rounded down: with 21 tiles, 0.25 gives tile 5 and
  // 0.75 gives tile 15. The check for an empty list above also keeps size() - 1 from wrapping
  // round.
  const auto index = static_cast<size_t>(share * static_cast<float>(tiles.size() - 1));
  return session.ScrollTo(tiles[index]->object());
}

bool OpenRateWindow(Session& session) {
  // Settle has to come before the window is opened. Called afterwards, it would take the window
  // for one in the way and close it. The same holds for the two functions below.
  if (!session.Settle()) return false;
  RateWindowSystem::Instance->OpenRateWindow();
  return true;
}

// What the store's first refused save opens.
bool WarnOfRefusedSaves(Session& session) {
  if (!session.Settle()) return false;
  // This window hangs from the persistent root, not from the menu's scene.
  Scenes::PersistentRoot().Find("SaveWarning/Window")->SetActive(true);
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
  // Waits for a button that responds, not just for the window to appear; if none comes within
  // kPatience, the screen counts as not opened.
  return session.WaitUntil([&] { return session.WayOut() != nullptr; });
}

bool AnnounceGame(Session&) {
  // Takes the last game of the list, which must not be empty.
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

bool AskForConsent(Session& session) {
  // The form may arrive in a later frame, which the wait below lets run. Without a form nothing is
  // shown, no modal screen comes up and the wait ends in false.
  Provided<Consent>()->LoadForm([](const std::shared_ptr<ConsentForm>& form, const ConsentError*) {
    if (form) form->Show({});
  });
  return session.WaitUntil([] { return Engine::Current().Modal() != nullptr; });
}

bool OfferDoubleCrowns(Session&) {
  Scenes::FindComponent<CrownGameDoublerButton>()->GetRandomMiniGame();
  return true;
}

// The menu that follows celebrates the goals that these crowns reach.
bool TravelTheRoad(Session& session) {
  // Aims for half of coronasToRemoveAds: if that were 400, with 150 crowns held, 50 would be
  // added.
  AddCrowns(MenuManager::coronasToRemoveAds / 2 - CrownsHeld());
  // ReachMenu also dismisses the celebrations, which would otherwise cover the Crowns button.
  return session.Open(kMenuScene) && session.ReachMenu() && session.Tap("Crowns");
}

// In the place of the card.
bool ShowChallengeBoxes(Session&) {
  Object& slot = Scenes::FindComponent<RetoDaily>()->object();
  // The card's own parts are hidden before the boxes are added, as this loop would otherwise
  // switch the boxes off too.
  for (Object* part : slot.Children()) part->SetActive(false);
  AddChallengeBoxes(slot.Child("Boxes").Stretch());
  return true;
}

bool OpenChest(Session& session) {
  Scenes::Root().Child("Chests").Inactive().Add<Ctrl_DailyCompleto>().Iniciar(kSomeCrowns);
  // Waits until the chest responds, since a plain Tap would fail if it does not yet do so.
  return session.TapWhenReady("Chest1");
}

// Ends a match of the first game with all the lines that the pop-up can show.
bool EndMatch(Session& session, EndGameTemplate look) {
  const MiniGames game = GameManager::Instance->gamesData.front()->Game;
  // Open may leave a tutorial up, and Settle closes it before the match is ended.
  if (!session.Open(SceneNameOf(game)) || !session.Settle()) return false;
  // Set in either case, so that a challenge won in an earlier entry does not show up in this one.
  // It and the doubler's offer are in place before the panel is shown.
  RetosManager::Instance->_retoSuperado = look.challenge;
  if (look.doubled) StoreDoublerOffer(game, CalendarNow());
  GameManager::Instance->ShowEndGamePanel(look.type, 1280, 2560, false);
  return true;
}

// Brings a run into its first game, and then has it report `result`.
bool DecideRush(Session& session, void (CrownRushManager::*result)()) {
  if (!session.Tap("CrownRush") || !session.TapWhenReady("Play")) return false;
  // Dismisses only while a modal screen is up. DismissUntil would tap any way out that it finds,
  // also that of a window belonging to the run.
  const bool begun = session.WaitUntil([&] {
    if (Engine::Current().Modal()) session.Dismiss();
    return Scenes::ActiveName() != kMenuScene && !session.SceneCovered();
  });
  if (!begun || !session.Settle()) return false;
  CrownRushManager& rush = *CrownRushManager::Instance;
  // Added before the result is reported, so that the run already holds these crowns when it is
  // decided.
  rush.AddCrown(kSomeCrowns);
  (rush.*result)();
  return true;
}

// Names must be unique, because the tour shows a name only once and would pass over a second
// entry. An entry without a time gets the default of one second.
constexpr ShellScreen kScreens[] = {
    {"home", [](Session&) { return true; }},
    // Early, while the doubler still waits for a game to offer.
    {"doubler", [](Session& s) { return s.TapPastWindows("Doubler"); }},
    {"crown-road", [](Session& s) { return s.TapPastWindows("Crowns"); }},
    {"doubler-offer", &OfferDoubleCrowns},
    {"challenge-boxes", &ShowChallengeBoxes},
    {"crown-offer", &OfferCrowns},
    {"game-unlocked", &AnnounceGame, kLongSettleTime},
    {"exit", &AskToExit},
    {"advertisement", &ShowRewardedAd},
    {"settings", [](Session& s) { return s.TapPastWindows("Settings"); }},
    {"leaderboard", [](Session& s) { return s.TapPastWindows("Leaderboard"); }},
    {"games-upper", [](Session& s) { return ScrollThroughGames(s, 0.25f); }},
    {"games-middle", [](Session& s) { return ScrollThroughGames(s, 0.5f); }},
    {"games-lower", [](Session& s) { return ScrollThroughGames(s, 0.75f); }},
    {"promotions", &ScrollToPromotions},
    {"rate", &OpenRateWindow},
    {"unsaved", &WarnOfRefusedSaves},
    {"privacy", &OpenPrivacyNotice},
    {"data-protection", &OpenDataProtection},
    {"consent", &AskForConsent},
    {"transition", &LeaveForMenu},
    // From here on crowns are earned.
    {"chests", &OpenChest},
    {"end-challenge-won", [](Session& s) { return EndMatch(s, {win, true}); }, kLongSettleTime},
    {"end-challenge-lost", [](Session& s) { return EndMatch(s, {lose, true}); }, kLongSettleTime},
    {"end-doubled", [](Session& s) { return EndMatch(s, {win, false, true}); }, kLongSettleTime},
    {"end-drawn", [](Session& s) { return EndMatch(s, {draw}); }, kLongSettleTime},
    {"crown-rush", [](Session& s) { return s.Tap("CrownRush"); }},
    {"crown-rush-between", [](Session& s) { return DecideRush(s, &CrownRushManager::Superado); },
     kLongSettleTime},
    {"crown-rush-won",
     [](Session& s) { return DecideRush(s, &CrownRushManager::CrownRushTerminado); }},
    {"crown-rush-lost", [](Session& s) { return DecideRush(s, &CrownRushManager::Perder); }},
    {"crown-road-travelled", &TravelTheRoad},
};

}  // namespace

std::span<const ShellScreen> ShellScreens() { return kScreens; }

}  // namespace merivalo
