/*
 * Turns actions in the shell and the games into named analytics events, and sends three of them to
 * the attribution service as well. StartGame stores the game's name and start time, which EndGame
 * reads, so it has to run first; the menu and advertisement events read the same name. Analytics
 * events pass through LogAnalyticsEvent, which may hold them until the SDK is ready, while
 * attribution events go straight to their service.
 */
#include "services/analytics/firebase_events_launcher.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "platform/attribution/attribution.h"
#include "platform/provider.h"
#include "services/analytics/firebase_manager.h"
#include "services/shell_link.h"

namespace merivalo {
namespace {

// A code outside the four gives an empty text; EndGame still sends its events with it.
std::string ResultText(int result) {
  switch (result) {
    case game_result::kWin:
      return "win";
    case game_result::kLose:
      return "lose";
    case game_result::kDraw:
      return "draw";
    case game_result::kAbandon:
      return "abandon";
    default:
      return "";
  }
}

// Skipped when no attribution service is provided; the analytics event is not affected by that.
void Attribute(std::string_view event, const std::string& attribute, const std::string& value) {
  if (Attribution* attribution = Provided<Attribution>()) {
    attribution->SendEvent(event, {attribute, value});
  }
}

}  // namespace

// The first launcher wins. A later one destroys its whole object and returns before it can replace
// Instance.
void FirebaseEventsLauncher::OnCreate() {
  if (Instance) return object().Destroy();
  Instance = this;
  object().MakePersistent();
}

void FirebaseEventsLauncher::ButtonTapEvent(const std::string& name, const std::string& screen) {
  LogAnalyticsEvent("button_tap", {{"button_name", name}, {"screen_name", screen}});
}

// Overwrites the name and start time of the previous game, even if EndGame was not called for it.
void FirebaseEventsLauncher::StartGame(const std::string& name) {
  CurrentGame = name;
  _timeStamp = Time::Now();
  LogAnalyticsEvent("start_game", {{"game_name", name}});
}

// With a start at 12.5 and an end at 72.5, the duration is 60. The name and start time are not
// reset, so a second call measures from the same start again.
void FirebaseEventsLauncher::EndGame(int result) {
  const std::string text = ResultText(result);
  const double duration = Time::Now() - _timeStamp;
  LogAnalyticsEvent(
      "end_game", {{"game_name", CurrentGame}, {"game_result", text}, {"game_duration", duration}});
  Attribute("end_game", "game_result", text);
}

// The number is read from the shell at this moment, so a new crown must be counted before the call
// to be included.
void FirebaseEventsLauncher::GetCrown() {
  LogAnalyticsEvent("get_crown", {{"crown_number", Shell().CrownsHeld()}});
}

void FirebaseEventsLauncher::ChallengeBtn(const std::string& challengeName) {
  LogAnalyticsEvent("challenge_btn", {{"challenge_name_tap", challengeName}});
}

// Attribution gets the challenge name without the count, and under an event name of its own; the
// other two attributed events reuse their analytics name.
void FirebaseEventsLauncher::ChallengeAchieved(const std::string& challengeName, int consecutive) {
  LogAnalyticsEvent("challenge_achieved",
                    {{"challenge_name_achieved", challengeName},
                     {"challenge_achieved_number", std::to_string(consecutive)}});
  Attribute("sng_achievement_unlocked", "sng_attr_achievement_id", challengeName);
}

void FirebaseEventsLauncher::ChangeChallenge(const std::string& challengeName, int changedIdx) {
  LogAnalyticsEvent("change_challenge", {{"challenge_name_changed", challengeName},
                                         {"challenge_changed_number", std::to_string(changedIdx)}});
}

void FirebaseEventsLauncher::GameButtonMenuEvent(int order) {
  LogAnalyticsEvent("game_button_menu",
                    {{"menu_game_name", CurrentGame}, {"menu_game_order", std::to_string(order)}});
}

void FirebaseEventsLauncher::CrownUnlockAdsEvent() { LogAnalyticsEvent("unlock_ads_crowns"); }

void FirebaseEventsLauncher::RewardedAd() {
  LogAnalyticsEvent("custom_ad_reward", {{"current_game_reward", CurrentGame}});
  Attribute("custom_ad_reward", "current_game_reward", CurrentGame);
}

void FirebaseEventsLauncher::AdClick() {
  LogAnalyticsEvent("custom_ad_click", {{"current_game_click", CurrentGame}});
}

void ReportButtonTap(const std::string& name, const std::string& screen) {
  if (const auto& launcher = FirebaseEventsLauncher::Instance)
    launcher->ButtonTapEvent(name, screen);
}

void ReportEndGame(int result) {
  if (const auto& launcher = FirebaseEventsLauncher::Instance) launcher->EndGame(result);
}

}  // namespace merivalo
