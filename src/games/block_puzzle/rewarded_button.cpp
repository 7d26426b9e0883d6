/*
 * Keeps a button at its corner and ties it to the state of the game. Each update sets the offset
 * again and passes on whether the game takes input.
 */
#include "games/block_puzzle/rewarded_button.h"

#include "engine/anim/tween.h"
#include "engine/render/image.h"
#include "games/block_puzzle/controller.h"
#include "shell/kit/slab_button.h"

namespace merivalo::block_puzzle {
namespace {

constexpr float kTwinkleSeconds = 0.9f;

}  // namespace

void RewardedButton::OnCreate() {
  object().Anchor(anchor::kTopRight);
  SetOffest();
  // Must be made before the first Update, because SetInteractable switches it.
  shiny_ = &button_.Face().Child("Shiny").Anchor(anchor::kTopLeft).At(5, -5).Sized(13, 13);
  // Swings between full strength and 0.1 without end.
  tween::Fade(shiny_->Add<Image>("icons/sparkle"), 0.1f, kTwinkleSeconds)
      .Eased(Ease::InOutSine)
      .Loops(kForever, Loop::Yoyo);
}

void RewardedButton::Update() {
  SetOffest();
  SetInteractable(Game::Instance->IsInteractable());
}

void RewardedButton::SetInteractable(bool interactable) {
  button_.interactable = interactable;
  shiny_->SetActive(interactable);
}

}  // namespace merivalo::block_puzzle
