/*
 * Builds the offer's window and moves it in and out through one tween slot, `motion_`, so that a
 * show and a hide replace each other. The group's `blocks_pointer` doubles as the shown state:
 * Show sets it at once and the end of Hide's sequence clears it. Accepting goes through the aid,
 * whose callback hides the panel; declining hides it directly.
 */
#include "shell/frame/keep_playing_rewarded_panel.h"

#include "shell/kit/aid_button.h"
#include "shell/kit/pop_up_window.h"

namespace merivalo {
namespace {

constexpr float kStepSeconds = 0.25f;
constexpr float kPadding = PopUpWindow::kPadding;

}  // namespace

KeepPlayingRewardedPanel::KeepPlayingRewardedPanel(MiniGames game)
    : aid_(std::string(NameOf(game)) + "_rewarded") {}

void KeepPlayingRewardedPanel::OnCreate() {
  const auto& window = object().Add<PopUpWindow>(
      WindowLook{.size = {theme::kWindowWidth, 338}, .title = "frame_keep_playing"});
  _group = &window.Group();
  _window = &window.Card().Scaled(0);
  content_ = &_window->Child("Content").DockTop(kContentSize.y,
                                                {PopUpWindow::kTitleHeight, kPadding, 0, kPadding});

  Object& accept = _window->Child("KeepPlaying").DockBottom(54, {0, kPadding, 78, kPadding});
  accept.Add<SlabButton>(ButtonLook{.text = "kit_continue", .icon = "icons/heart"},
                         Action{this, &KeepPlayingRewardedPanel::WatchRewarded});
  _rewardedAdIcon = &AddAdMark(accept);
  _window->Child("Close")
      .DockBottom(48, {0, kPadding, 22, kPadding})
      .Add<SlabButton>(ButtonLook{.face = theme::kLilac, .text = "kit_no_thanks", .text_size = 16},
                       Action{this, &KeepPlayingRewardedPanel::CancelRewarded});
}

void KeepPlayingRewardedPanel::Show() {
  // Set before the delay, so IsShown is already true while the window is still invisible.
  _group->blocks_pointer = true;
  _rewardedAdIcon->SetActive(!aid_.Free());
  // A Hide still under way would otherwise clear `blocks_pointer` beneath the new offer.
  motion_.Kill();
  motion_ = tween::Sequence(*this)
                .RealTime()
                .AppendInterval(_delay)
                .Append(tween::Fade(*_group, 1, kStepSeconds))
                .AppendCallback({this, [this] { _group->interactable = true; }})
                .Append(tween::Scale(*_window, _windowScale, kStepSeconds).Eased(Ease::OutBack));
}

void KeepPlayingRewardedPanel::Hide() {
  // Cleared before the animation, so the buttons stop responding while the window shrinks.
  _group->interactable = false;
  motion_.Kill();
  motion_ = tween::Sequence(*this)
                .RealTime()
                .Append(tween::PopOut(*_window, kStepSeconds))
                .Append(tween::Fade(*_group, 0, kStepSeconds))
                .OnComplete({this, [this] { _group->blocks_pointer = false; }});
}

bool KeepPlayingRewardedPanel::IsShown() const { return _group->blocks_pointer; }

void KeepPlayingRewardedPanel::WatchRewarded() {
  // Stopped before the aid is used, so a derived panel's timer cannot close the offer meanwhile.
  _autoCloseTween.Kill();
  aid_.Use({this, &KeepPlayingRewardedPanel::RewardedCompleted});
}

void KeepPlayingRewardedPanel::RewardedCompleted() {
  _autoCloseTween.Kill();
  Hide();
}

void KeepPlayingRewardedPanel::CancelRewarded() {
  _autoCloseTween.Kill();
  Hide();
}

}  // namespace merivalo
