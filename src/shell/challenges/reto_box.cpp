/*
 * Runs the stack of challenge boxes in the menu. AddChallengeBoxes chains them so that each box
 * holds the group of the one after it, and Start then reads the manager's count and flags to pick
 * which box shows, hides or celebrates. A celebration fades the box out, reports to the manager
 * and fades in the next group. The last box counts down to midnight and, for a rewarded
 * advertisement, adds the box of the additional challenge as its child. Progress lives in
 * RetosManager; a box keeps only a pointer to the challenge on its face.
 */
#include "shell/challenges/reto_box.h"

#include "engine/anim/tween.h"
#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/ui/canvas_group.h"
#include "services/ads/ads_central.h"
#include "shell/challenges/retos_manager.h"
#include "shell/crowns/crown_pop_up.h"
#include "shell/frame/ads.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"

namespace merivalo {
namespace {

constexpr float kRoadDelay = 2;
constexpr float kTickDelay = 1.5f;
constexpr float kSwapSeconds = 0.5f;
constexpr float kLeaveY = 200;

RetosManager& Manager() { return *RetosManager::Instance; }

// Whole seconds up to the next midnight: 30 at 23:59:30, and 86400 at midnight itself, so never 0.
int SecondsToMidnight() {
  using namespace std::chrono;
  const auto now = floor<seconds>(CalendarNow());
  return static_cast<int>((floor<days>(now) + days(1) - now).count());
}

}  // namespace

void RetoBox::OnCreate() {
  _group = &object().Stretch().Add<CanvasGroup>();
  // The additional box is added only when it has something to show; the others stay hidden until
  // Start or a celebration reveals them.
  _group->SetShown(_index == kAdditional);
  // Whatever lies below is out of reach.
  object().Add<PointerArea>();
  if (_last) {
    BuildLast();
    return;
  }
  face_.emplace(object(), Action{this, &RetoBox::PlayReto});
  _checkBox = &object().Child("Done").Anchor(anchor::kRight).At(-18, 2).Sized(40, 40).Inactive();
  _checkBox->Add<Image>("icons/check", theme::kGreen.Darker(0.2f));
  // Positions count from 0 and daily boxes from 1, so a change at position 1 refreshes box 2.
  Manager().OnChallengeChanged.Add(this, [this](int position) {
    if (position + 1 == _index) SetInfo();
  });
}

void RetoBox::BuildLast() {
  object().Add<Slab>(theme::kCream, 20.f);
  _retoInfo = &object().Child("Description").DockTop(44, {8, 12, 0, 12});
  AddText(*_retoInfo, "challenge_all_done", theme::Paragraph(15, theme::kIndigo));
  _adInfo = &object().Child("OneMore").DockTop(44, {8, 40, 0, 40}).Inactive();
  _adInfo->Add<SlabButton>(
      ButtonLook{
          .face = theme::kGold, .text = "challenge_one_more", .icon = "icons/ad", .text_size = 15},
      Action{this, &RetoBox::WatchAd});
  _timerText = &object()
                    .Child("Timer")
                    .DockBottom(34, {.bottom = 8})
                    .Add<Label>("", theme::Bold(24, theme::kInk));
}

void RetoBox::OnEnable() { AdsCentral::OnRewardedLoaded.Add(this, &RetoBox::OfferAdChallenge); }

void RetoBox::OnDisable() { AdsCentral::OnRewardedLoaded.Remove(this); }

void RetoBox::Start() {
  if (_last) {
    StartLast();
  } else {
    StartChallenge();
  }
}

void RetoBox::StartLast() {
  StartRoutine(CountToMidnight());
  // This comes before the offer, which is withheld while the additional box exists.
  if (Manager().GetAdditionalReto()) AddAdditionalBox();
  if (ads::RewardedReady()) OfferAdChallenge();
  if (Manager().DayCompleted()) Show();
}

void RetoBox::StartChallenge() {
  SetInfo();
  RetosManager& manager = Manager();
  const int completed = manager.CompletedToday();
  const RetosManager::Additional additional = manager.AdditionalState();

  if (_index == kAdditional) {
    if (additional != RetosManager::Additional::Completed) return;
    manager.ClearAdditionalReto();
    Completed(true);
  } else if (!manager._retoSuperado) {
    // Nothing waits to be noted: with one completed, only box 2 shows.
    if (_index == completed + 1) Show();
  } else if (_index == completed && additional == RetosManager::Additional::None) {
    Show();
    Completed(false);
  } else if (_index <= completed) {
    Hide();
  } else if (_index == completed + 1 &&
             (completed == 0 || additional != RetosManager::Additional::None)) {
    // No box before it is going to reveal it.
    Show();
  }
}

void RetoBox::SetInfo() {
  const bool daily = _index > 0;
  _reto = daily ? Manager().GetReto(_index - 1) : Manager().GetAdditionalReto();
  if (_reto) {
    // The additional challenge takes position 3, after the daily 0 to 2.
    face_->Show(*_reto, daily ? _index - 1 : RetosManager::_retosDiarios);
  } else {
    Hide();
  }
}

void RetoBox::Show() { _group->SetShown(true); }

void RetoBox::Completed(bool destroy) {
  if (CrownPopUp::Instance) CrownPopUp::Instance->Show(kRoadDelay);
  StartRoutine(Celebrate(destroy));
}

// The tick comes after 1.5 seconds and the fade takes 0.5, which together match the 2 seconds
// given to the crown pop-up.
Routine RetoBox::Celebrate(bool destroy) {
  co_await Seconds(kTickDelay);
  face_->PlayButton().SetActive(false);
  _checkBox->SetActive(true);
  _group->SetTouchable(false);
  tween::MoveY(object(), kLeaveY, kSwapSeconds);
  co_await tween::Fade(*_group, 0, kSwapSeconds);
  Manager().RetoCompletado();
  // Only the additional box is destroyed, and it has no next group, so the routine ends right
  // after.
  if (destroy) object().Destroy();
  if (!_nextRetoGroup) co_return;
  co_await tween::Fade(*_nextRetoGroup, 1, kSwapSeconds);
  _nextRetoGroup->SetTouchable(true);
}

void RetoBox::PlayReto() {
  if (_reto) PlayChallenge(*_reto);
}

Routine RetoBox::CountToMidnight() {
  for (int _leftSeconds = SecondsToMidnight();; --_leftSeconds) {
    _timerText->SetText(FormatHours(_leftSeconds));
    if (_leftSeconds <= 0) break;
    co_await RealSeconds(1);
  }
  Log("Ha pasado el dia mientras el jugador estaba en el menu");
}

void RetoBox::OfferAdChallenge() {
  // Every box subscribes to the advertisement event, but only the last one has the two panels that
  // ShowOffer switches.
  if (_last && Manager().DayCompleted() && !_currentAddicionalChallenge) ShowOffer(true);
}

void RetoBox::ShowOffer(bool shown) {
  _adInfo->SetActive(shown);
  _retoInfo->SetActive(!shown);
}

void RetoBox::WatchAd() { ads::ShowRewarded({this, &RetoBox::LoadChallenge}); }

void RetoBox::LoadChallenge() {
  ShowOffer(false);
  // The draw precedes the new box, whose Start reads the additional challenge from the manager.
  Manager().GetRandomReto();
  AddAdditionalBox();
}

void RetoBox::AddAdditionalBox() {
  _currentAddicionalChallenge = object().Child("AdditionalBox").Add<RetoBox>(kAdditional);
}

void AddChallengeBoxes(Object& slot) {
  CanvasGroup* next = nullptr;
  // Goes from the last box down, because each box needs the group of its successor, which OnCreate
  // has already made.
  for (int index = RetoBox::kLast; index >= 1; --index) {
    next = &slot.Child("Box" + std::to_string(index)).Add<RetoBox>(index, next).Group();
  }
  AddPillButton(slot, "btnRefresh", {"icons/shuffle"},
                {&Manager(), &RetosManager::ChangeChallenge});
  Manager().RefreshChangeButton();
}

}  // namespace merivalo
