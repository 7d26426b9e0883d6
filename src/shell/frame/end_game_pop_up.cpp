/*
 * Runs the end of a match from result to exit. SetScore fills in the result and counts the play,
 * Start settles and stores the award, and Open fades the window in and sends the crowns flying,
 * each arrival adding one to the counter. Storage thus runs ahead of the display: what flies has
 * been stored already. The buttons lead through Close, which fades everything out before it
 * changes scene; the advertisement's button first pays the same award once more.
 */
#include "shell/frame/end_game_pop_up.h"

#include "engine/anim/particles.h"
#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/canvas_group.h"
#include "services/analytics/firebase_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/crowns/doubler_store.h"
#include "shell/frame/ads.h"
#include "shell/frame/navigation.h"
#include "shell/frame/pause_menu.h"
#include "shell/frame/result_emblem.h"
#include "shell/kit/counters.h"
#include "shell/kit/game_icon.h"
#include "shell/kit/slab_button.h"
#include "shell/popups/pop_ups_manager.h"
#include "shell/root/addressable_scene_loader.h"
#include "shell/root/crown_store.h"
#include "shell/root/so_game.h"
#include "shell/texts/set_text.h"
#include "shell/texts/translate.h"

namespace merivalo {
namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kScaleSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.25f;
constexpr float kCounterSeconds = 0.15f;
constexpr float kCrownInterval = 0.2f;
constexpr float kSecondPaymentSeconds = 2;

int PreviousRetoCrowns() {
  return RetosManager::Instance ? RetosManager::Instance->GetPreviousRetoCrowns() : 0;
}

// Switches the label's parent, the plate it stands on, so that an unused line leaves no empty
// plate behind.
void ShowStat(Label& label, const char* code, const TextArg& value, bool shown) {
  label.object().Parent()->SetActive(shown);
  label.SetText(Translate(code, {value}));
}

}  // namespace

EndGamePopUp& CreateEndGamePopUp(EndGameTemplate look) {
  return Scenes::Root().Child("EndGamePopUp").Add<EndGamePopUp>(look);
}

bool IsGoodResult(MiniGames game, EndGamePopUpType type, int score) {
  using enum MiniGames;
  switch (game) {
    case HANGMAN:
      // Every fifth point counts: 5 and 10 are good results, 7 is not, and the lower bound keeps
      // out 0, which also divides by 5.
      return score >= 5 && score % 5 == 0;
    case WORD_SEARCH:
    case ONET:
    case SUDOKU:
    case SOLITAIRE:
    case BOTTLES:
      return true;
    case SNAKE:
    case BLOCKS:
      return score >= 20;
    case two_four_eight:
      return score >= 2048;
    case BUBBLEPUZZLE:
    case TETRIS:
      return score >= 1000;
    case ARKANOID:
      return score >= 2000;
    default:
      return type == EndGamePopUpType::win;
  }
}

void EndGamePopUp::OnCreate() {
  view_.emplace(object(), look_);
  // At once, so that no late tap reaches the finished game while the pop-up fades in.
  view_->_group->blocks_pointer = true;
  AddHomeAndReplay(*view_->ways, {this, &EndGamePopUp::Home}, {this, &EndGamePopUp::PlayAgain});
  view_->double_button->OnClick.Add(this, &EndGamePopUp::RewardedPlayAgain);
  view_->_particles->OnArrival.Add(this, &EndGamePopUp::UpdateCrownText);
  view_->_particlesReto->OnArrival.Add(this, &EndGamePopUp::UpdateCrownText);
}

void EndGamePopUp::SetScore(int score, int hiScore, bool newHiScore, TimesShown times) {
  const auto value = [](int number, bool time) {
    return time ? TextArg(FormatMinutes(number)) : TextArg(number);
  };
  ShowStat(*view_->_score, times.score ? "end_time" : "end_score", value(score, times.score),
           score >= 0);
  // The record's plate gives way to the sticker when this score is the new record.
  ShowStat(*view_->_hiScore, "end_record", value(hiScore, times.best), hiScore >= 0 && !newHiScore);
  view_->_newHiScore->SetActive(newHiScore);
  // The sticker's parent is the whole row of plates, which goes when there is nothing to show in
  // it.
  view_->_newHiScore->Parent()->SetActive(score >= 0 || hiScore >= 0 || newHiScore);
  ActualizeRecordForBadges(score);
}

void EndGamePopUp::ActualizeRecordForBadges(int score) {
  const SO_Game* game = CurrentGame();
  if (!game) return;
  Prefs().AddAndSave(game->PlaysKey());
  if (IsGoodResult(game->Game, look_.type, score)) Prefs().AddAndSave(game->BadgeKey());
}

void EndGamePopUp::Start() {
  if (PauseMenu::instance) PauseMenu::instance->Hide();
  const SO_Game* game = CurrentGame();
  crownMatch = game ? game->CrownPerMatch : 0;
  Log("GAME {}", crownMatch);

  look_.challenge = RetosManager::Instance && RetosManager::Instance->_retoSuperado;
  if (look_.challenge) {
    // A completed challenge takes precedence and leaves the doubler unspent. Otherwise a match
    // worth 10 becomes worth 20 and the doubler is used up.
    ShowChallenge();
  } else if (game && DoublerArmedFor(game->Game)) {
    crownMatch *= 2;
    SpendDoubler();
  }
  Log("GAME {}", PreviousRetoCrowns());

  // Needs the final `crownMatch` and `challenge_crowns_`, so it follows both branches above.
  StoreAward();
  view_->emblem->Animate();
  view_->_reward->SetNumber(crownMatch);
  view_->_crowns->Number().SetNumber(shown_);
  view_->challenge_row->SetActive(look_.challenge);
  // After the challenge row is switched, since the card's height counts only active rows.
  view_->Fit();
  StartRoutine(Open());
}

void EndGamePopUp::ShowChallenge() {
  const Reto& reto = RetosManager::Instance->GetActualReto();
  // Kept in a field because Pay draws a new challenge, while the second payment still needs this
  // one's crowns.
  challenge_crowns_ = PreviousRetoCrowns();
  view_->_imageReto->logo = reto.icon;
  if (reto.game) view_->_imageReto->face = reto.game->color;
  view_->_textReto->SetId(reto.sExplicacion, {reto.iNumVariable});
  view_->_rewardReto->SetNumber(challenge_crowns_);
}

// The crown counter stands where the header's buttons are, so it is seen only while the header is
// wholly covered.
CanvasGroup& EndGamePopUp::Counter() { return view_->_crowns->object().GetOrAdd<CanvasGroup>(); }

Routine EndGamePopUp::Open() {
  Counter().alpha = 0;
  co_await tween::Fade(*view_->_group, 1, kFadeInSeconds).RealTime();
  // Not awaited: the counter fades in while the window scales up.
  tween::Fade(Counter(), 1, kCounterSeconds).RealTime();
  view_->_group->interactable = true;
  view_->confetti->SetActive(look_.type == EndGamePopUpType::win);
  co_await tween::Scale(*view_->_window, 1, kScaleSeconds).Eased(Ease::OutBack).RealTime();
  Pay();
}

// Adds no crowns to the store, as Start has done that; it launches the flight and moves on to the
// next challenge.
void EndGamePopUp::Pay() {
  view_->_particles->object().SetActive(true);
  view_->_particles->AddBursts(crownMatch, kCrownInterval);
  if (look_.challenge) {
    view_->_particlesReto->object().SetActive(true);
    view_->_particlesReto->AddBursts(challenge_crowns_, kCrownInterval);
    RetosManager::Instance->CreateARandomReto();
  }
  if (PopUpsManager::Instance) {
    PopUpsManager::Instance->DebeSalirPopUp(PopUpsManager::eMomento::terminar_partida);
  }
}

// In the frame of the play count, and so in the same commit: a kill at any moment of the flight
// leaves either none of the match or all of it.
void EndGamePopUp::StoreAward() {
  if (look_.challenge) RetosManager::Instance->StoreCompletion();
  const int award = crownMatch + challenge_crowns_;
  // Read before the crowns are added, so that the counter starts from the old total: with 100 held
  // and 15 awarded it shows 100 and climbs to 115.
  shown_ = CrownsHeld();
  AddCrowns(award);
  Prefs().Save();
}

void EndGamePopUp::UpdateCrownText() {
  view_->_particlesStart->SetActive(true);
  // The cap keeps the counter from passing the stored total if more crowns land than were counted.
  shown_ = std::min(shown_ + 1, CrownsHeld());
  view_->_crowns->Number().SetNumber(shown_);
  view_->_crowns->Bump();
  PlaySoundAtOnce("shell/crown");
}

void EndGamePopUp::Home() {
  StartRoutine(Close([] { AddressableSceneLoader::Instance->FadeToMenu(); }));
}

void EndGamePopUp::PlayAgain() { StartRoutine(Close(&FadeToSameGame)); }

void EndGamePopUp::RewardedPlayAgain() {
  ads::direct::ShowRewarded({this, [this] { StartRoutine(PayAgainAndReplay()); }},
                            {this, &EndGamePopUp::StoreSecondPayment});
}

// As the advertisement says that the reward is earned, before it closes: a kill after that keeps
// the crowns, and the crowns that fly once it has closed only show them.
void EndGamePopUp::StoreSecondPayment() {
  // Reached both from the advertisement's `keep` and from PayAgainAndReplay; the flag lets only
  // the first call pay.
  if (std::exchange(paid_twice_, true)) return;
  AddCrowns(crownMatch + challenge_crowns_);
}

Routine EndGamePopUp::PayAgainAndReplay() {
  const std::array payments{&view_->_particles->object(), &view_->_particlesReto->object()};
  view_->_group->interactable = false;
  for (Object* payment : payments) payment->SetActive(false);
  StoreSecondPayment();
  // Takes the second payment back off the display: with 115 held after a first award of 15,
  // storing makes 130 and the counter restarts at 115.
  shown_ = CrownsHeld() - (crownMatch + challenge_crowns_);
  view_->_crowns->Number().SetNumber(shown_);
  co_await NextFrame();

  for (Object* payment : payments) payment->SetActive(true);
  LogAnalyticsEvent("rewarded_ach_duplicator",
                    {{"rewarded_button", crownMatch + PreviousRetoCrowns()}});
  // A fixed wait, whatever the number of crowns; those still in the air are stored already.
  co_await RealSeconds(kSecondPaymentSeconds);
  co_await Close(&FadeToSameGame);
}

Routine EndGamePopUp::Close(Action leave) {
  view_->emblem->StopSwords();
  // Blocks the buttons, so that a second press cannot start another exit during the fades.
  view_->_group->interactable = false;
  tween::Fade(Counter(), 0, kCounterSeconds).RealTime();
  co_await tween::PopOut(*view_->_window, kScaleSeconds).RealTime();
  co_await tween::Fade(*view_->_group, 0, kFadeOutSeconds).RealTime();
  leave();
}

}  // namespace merivalo
