/*
 * Offers a random number of crowns for watching an advertisement, and pays them out. ShowPopUpCO
 * draws the amount, writes it into the texts and opens the window only if TakeReason finds an
 * unused reason. The watch button hands Pay and Keep to the advertisement; both may add the
 * crowns, and kept_ sees to it that one viewing adds them once. The marks of used reasons lie in
 * GameManager, not in this component.
 */
#include "shell/crowns/pop_up_rewarded_crown.h"

#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "services/analytics/firebase_manager.h"
#include "services/remote/firebase_static_info.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/crowns/crown_pop_up.h"
#include "shell/frame/ads.h"
#include "shell/kit/pop_up_window.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/sunburst.h"
#include "shell/menu/menu_manager.h"
#include "shell/root/crown_store.h"
#include "shell/root/game_manager.h"
#include "shell/texts/translate.h"

namespace merivalo {
namespace {

constexpr float kPadding = PopUpWindow::kPadding;
constexpr float kDeclineHeight = 48;
// With one more of the day's challenges to go.
constexpr int kChallengesForOffer = 2;

const Clip kPaidClip = "crowns/paid";

// Uses up the first reason to make the offer that holds, if any does.
bool TakeReason() {
  GameManager& root = *GameManager::Instance;
  const RemoteConfigGameValues& remote = FirebaseStaticInfo::gameValues();
  const int gamesToPlay = remote.rewardedPopUpGamesRequisite;
  const int sesionsToShow = remote.rewardedPopUpSessionRequisite;
  const int launches = Prefs().GetCount(GameManager::PP_SESIONS);
  const int games = Prefs().GetCount(GameManager::PP_GAMESPLAYED);
  const Ref<RetosManager> retos = RetosManager::Instance;

  // The mark is set only when its reason holds, because && skips the exchange otherwise. A reason
  // that does not hold yet can still be taken later.
  const auto take = [](bool holds, bool& used) { return holds && !std::exchange(used, true); };
  // The first success ends the chain, so reasons that hold at the same time are used up one per
  // call. On the first launch with enough games played, only Games5Popup is marked, and the day's
  // challenges can still bring the offer later.
  return take(launches == 1 && games >= gamesToPlay, root.Games5Popup) ||
         take(launches == sesionsToShow && retos && retos->_wasRetoSuperado, root.challengePopup) ||
         take(retos && retos->CompletedToday() == kChallengesForOffer, root.challengesPopUp);
}

// Puts the amount in place of each '#', so "Get # crowns" with 15 becomes "Get 15 crowns". Other
// bytes are copied one by one, which leaves letters of several bytes whole.
std::string WithAmount(std::string_view text, int amount) {
  std::string filled;
  for (const char c : text) filled += c == '#' ? std::to_string(amount) : std::string(1, c);
  return filled;
}

}  // namespace

void PopUpRewardedCrown::OnCreate() {
  // Below the crown road, which often opens at the same visit.
  window_ = &object().Add<PopUpWindow>(WindowLook{.size = {theme::kWindowWidth, 380},
                                                  .title = "crowns_offer",
                                                  .layer = theme::layer::kWindow - 1});
  Object& card = window_->Card();
  AddSunburst(card, 150).At(0, 68);
  card.Child("Crown").At(0, 82).Sized(92, 78).Add<Image>("kit/crown");
  amount_ =
      &card.Child("Amount").At(0, 22).Sized(160, 40).Add<Label>("", theme::Bold(30, theme::kInk));
  text = &card.Child("Text")
              .DockBottom(48, {0, kPadding, 138, kPadding})
              .Add<Label>("", theme::Paragraph(15, theme::kInk));
  // Raised by the height of the decline button and a gap, so that it stands above the "Close" row.
  watch_ = &window_->AddBottomRow("Watch", kDeclineHeight + theme::kGap)
                .Add<SlabButton>(
                    ButtonLook{.face = theme::kGold, .text = "crowns_watch", .icon = "icons/ad"},
                    Action{this, &PopUpRewardedCrown::RewardedYes});
  window_->AddBottomRow("Close", 0, kDeclineHeight)
      .Add<SlabButton>(
          ButtonLook{
              .face = theme::kLilac, .text = "kit_no_thanks", .text_size = 16, .silent = true},
          Action{this, &PopUpRewardedCrown::RewardedNo});
}

// The amount is drawn before the reason is checked, since Show already reports it.
void PopUpRewardedCrown::ShowPopUpCO() {
  coronasRewarded = Random().Pick(FirebaseStaticInfo::gameValues().crownRewardedValues);
  amount_->SetText("+" + std::to_string(coronasRewarded));
  text->SetText(WithAmount(Translate("popup_reward_crowns"), coronasRewarded));
  if (TakeReason()) Show();
}

void PopUpRewardedCrown::Show() {
  Report("popup_ad_reward_shown");
  window_->Show();
}

bool PopUpRewardedCrown::Shown() const { return window_->Shown(); }

void PopUpRewardedCrown::Update() {
  // An advertisement can become ready or lapse while the window is open, so the button follows it
  // on each update.
  if (Shown()) watch_->SetAvailable(ads::RewardedReady());
}

void PopUpRewardedCrown::RewardedYes() {
  // Each viewing starts unpaid; without this a second one would add nothing.
  kept_ = false;
  ads::direct::ShowRewarded({this, &PopUpRewardedCrown::Pay}, {this, &PopUpRewardedCrown::Keep});
}

// As the advertisement says that the reward is earned, before it closes.
void PopUpRewardedCrown::Keep() {
  if (!std::exchange(kept_, true)) AddCrowns(coronasRewarded);
}

void PopUpRewardedCrown::RewardedNo() {
  // The button itself is made silent, so the click is played here.
  PlayClick();
  window_->Hide();
}

void PopUpRewardedCrown::Pay() {
  // Adds the crowns if the advertisement did not call Keep earlier, and does nothing if it did. It
  // comes first because the menu's counts and ShowNews below depend on the crowns held.
  Keep();
  if (const Ref<MenuManager> menu = MenuManager::instance) {
    menu->ActualizarNumCoronas();
    menu->ActualizarJuegosPremiumCoronas();
  }
  PlaySound(kPaidClip);
  window_->Hide();
  Report("popup_ad_reward_used");
  // Opens the crown road only if the new crowns reach a goal not celebrated yet, and after this
  // window has begun to hide.
  if (CrownPopUp::Instance) CrownPopUp::Instance->ShowNews();
}

void PopUpRewardedCrown::Report(const char* event) const {
  // The amount is part of the type, so an offer of 15 is reported as "crowns_15".
  LogAnalyticsEvent(event, {{"popup_type", "crowns_" + std::to_string(coronasRewarded)}});
}

}  // namespace merivalo
