/*
 * Runs the reward panel in which the player opens one of three chests, and the day squares that
 * show a crown. OnCreate builds the window and its chests, Iniciar fills and shuts them for a new
 * round, OpenChest pays, and every way out ends in ClickSeguirJugando. The arrays for amounts,
 * labels, buttons and animators share one index, so entry i always belongs to chest i.
 */
#include "shell/challenges/daily_panels.h"

#include "engine/anim/animator.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "services/leaderboard/games_service_front.h"
#include "shell/audio/audio_manager.h"
#include "shell/crowns/crown_pop_up.h"
#include "shell/kit/pop_up_window.h"
#include "shell/kit/slab_button.h"
#include "shell/layout/shuffle.h"
#include "shell/root/crown_store.h"
#include "shell/root/game_manager.h"

namespace merivalo {
namespace {

constexpr int kRewardStep = 3;
constexpr float kOpenSeconds = 0.35f;
constexpr float kAdmireSeconds = 2.5f;
constexpr float kChestPitch = 92;
constexpr Vec2 kLidShut{0, -6};
constexpr Vec2 kLidOpen{-4, 44};

const Clip kPaidClip = "crowns/paid";

}  // namespace

void Ctrl_DailyCompleto::OnCreate() {
  window_ = &object().Add<PopUpWindow>(
      WindowLook{.size = {theme::kWindowWidth, 280}, .title = "challenge_pick_chest"});
  for (int i = 0; i < kChests; ++i) BuildChest(i);

  Object& row = window_->AddBottomRow("Buttons");
  row.Child("Ranking")
      .Span({0, 0}, {0.24, 1})
      .Add<SlabButton>(ButtonLook{.face = theme::kLilac, .icon = "icons/ranking"},
                       Action{this, &Ctrl_DailyCompleto::ClickRanking});
  row.Child("Close")
      .Span({0.28, 0}, {1, 1})
      .Add<SlabButton>(ButtonLook{.text = "kit_continue"},
                       Action{this, &Ctrl_DailyCompleto::ClickSeguirJugando});
}

void Ctrl_DailyCompleto::BuildChest(int i) {
  Object& chest = window_->Card()
                      .Child("Chest" + std::to_string(i))
                      .At(static_cast<float>(i - 1) * kChestPitch, 8)
                      .Sized(84, 110);
  buttons[i] = &chest.Add<Button>(Action{this, [this, i] { OpenChest(i); }});
  chest.Child("Body").At(0, -34).Sized(78, 36).Add<Image>("challenges/chest_body");
  Object& prize = chest.Child("Prize").At(0, 2).Sized(70, 26);
  prize.Child("Crown").Anchor(anchor::kLeft).Sized(26, 22).Add<Image>("kit/crown");
  txtNumCoronas[i] =
      &prize.Child("Amount").Stretch({.left = 26}).Add<Label>("", theme::Bold(18, theme::kInk));
  Object& lid = chest.Child("Lid").Sized(78, 28);
  lid.Add<Image>("challenges/chest_lid");

  anims[i] = &chest.Add<Animator>(true);
  // Takes effect at once and returns an empty tween, so a panel shown again starts with shut lids
  // and hidden prizes.
  anims[i]->Define("shut", [&lid, &prize] {
    lid.At(kLidShut).Rotated(0);
    prize.Scaled(0);
    return Tween();
  });
  // The three joined tweens run together for 0.35 s: the lid rises and tilts while the prize grows
  // from 0 to full size.
  anims[i]->Define("open", [&chest, &lid, &prize] {
    return tween::Sequence(chest)
        .Append(tween::Move(lid, kLidOpen, kOpenSeconds).Eased(Ease::OutBack))
        .Join(tween::Rotate(lid, 12, kOpenSeconds))
        .Join(tween::Scale(prize, 1, kOpenSeconds).Eased(Ease::OutBack));
  });
}

// Starts a round and may be called again for the next. The labels, buttons and animators that it
// uses are those that OnCreate has made.
void Ctrl_DailyCompleto::Iniciar(int numCopas) {
  // With `numCopas` at 5 the chests hold 5, 8 and 11 before the shuffle.
  rewards = {numCopas, numCopas + kRewardStep, numCopas + 2 * kRewardStep};
  MyExtensions::Shuffle(rewards);
  object().SetActive(true);
  for (int i = 0; i < kChests; ++i) {
    txtNumCoronas[i]->SetText("x" + std::to_string(rewards[i]));
    buttons[i]->interactable = true;
    anims[i]->Trigger("shut");
  }
  window_->Show();
}

void Ctrl_DailyCompleto::OpenChest(int i) {
  // All three are locked before the payment, so a round pays one chest at most.
  for (Button* button : buttons) button->interactable = false;
  // Paid before the lid moves, so leaving during the animation costs the player nothing.
  AddCrowns(rewards[i]);
  PlaySound(kPaidClip);
  anims[i]->Trigger("open");
  // Leaves 2.5 s to look at the prize, then closes as the Continue button would.
  Invoke(Seconds(kAdmireSeconds), [this] { ClickSeguirJugando(); });
}

// Also works with no chest opened, and then pays nothing. The panel is hidden before the crown
// news is shown.
void Ctrl_DailyCompleto::ClickSeguirJugando() {
  StopAllRoutines();
  object().SetActive(false);
  if (CrownPopUp::Instance) CrownPopUp::Instance->ShowNews();
}

void Ctrl_DailyCompleto::ClickRanking() {
  ShowLeaderboardUI(GameManager::Instance->sRanking);
  ClickSeguirJugando();
}

void Ctrl_CuadradoDiaReto::SetCorona(int iCorona) {
  // An index outside the list, such as -1, hides every crown.
  for (int i = 0; i < std::ssize(lCoronas); ++i) lCoronas[i]->SetActive(i == iCorona);
}

}  // namespace merivalo
