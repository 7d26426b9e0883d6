/*
 * Runs the card that ends a match: it slides in, gives the reason, may offer a new chance, and
 * slides out. The mode must be set before the object is activated, because OnEnable picks the
 * buttons and the clip from it. Without a rewarded choice the clip hides the card by itself; with
 * one it starts the countdown and leaves the hiding to a button or another caller of Hide. Hiding
 * ends in NextAction, where afterHideAction_ decides what follows.
 */
#include "games/block_puzzle/no_more_moves.h"

#include "engine/anim/animator.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "games/block_puzzle/controller.h"
#include "games/block_puzzle/game_manager.h"
#include "games/block_puzzle/look.h"
#include "shell/frame/ads.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"

namespace merivalo::block_puzzle {
namespace {

// By mode, from the first after NONE.
constexpr std::array kClips{"NoMoreMoves", "NoMoreMovesNoRewarded", "LightingExplode",
                            "LightingExplodeNoRewarded"};

constexpr Vec2 kCardSize{344, 124};
// It comes down over the header, so that the pieces which no longer fit stay in sight.
constexpr float kShownY = -2;
// Up is positive, so the card rests its own height above its shown place, off the top of the
// screen.
constexpr float kHiddenY = kCardSize.y;
constexpr float kPadding = 14;
constexpr float kRowHeight = 46;
constexpr float kSlideSeconds = 0.45f;
// The refusal beside the rewarded choice.
constexpr float kChoiceWidth = 118;

// Relies on the order of the enum: the lightning modes must stay last, and a mode added after them
// would count as one.
bool ByLightning(NoMoreMovesMode mode) { return mode >= NoMoreMovesMode::LIGHTNING_REWARDED_ON; }

bool WithRewarded(NoMoreMovesMode mode) {
  return mode == NoMoreMovesMode::NO_MOVES_REWARDED_ON ||
         mode == NoMoreMovesMode::LIGHTNING_REWARDED_ON;
}

}  // namespace

void NoMoreMoves::OnCreate() {
  object().Stretch().draw_order = theme::layer::kWindow;
  object().Add<PointerArea>();
  // The card and the clips must exist before OnEnable runs, since it uses the buttons, the number
  // and the animator.
  BuildCard();
  DefineClips();
}

void NoMoreMoves::BuildCard() {
  card_ = &object().Child("Card").Anchor(anchor::kTop).At(0, kHiddenY).Sized(kCardSize);
  card_->Add<Slab>(theme::kCream, theme::kCardRadius, 6.f);
  const auto add_badge = [](Object& row, const char* name) -> Object& {
    return row.Child(name).Anchor(anchor::kLeft).Sized(kRowHeight, kRowHeight);
  };
  constexpr Insets kBesideBadge{.left = kRowHeight + theme::kMargin};

  Object& top = card_->Child("Reason").DockTop(kRowHeight, Insets::Sides(kPadding, 10));
  icon_ = &add_badge(top, "Icon").Add<Image>();
  reason_ = &AddText(top.Child("Text").Stretch(kBesideBadge), "blocks_no_moves",
                     theme::Bold(22, theme::kInk));

  Object& bottom = card_->Child("Choice").DockBottom(kRowHeight, Insets::Sides(kPadding, 15));
  Object& dial = add_badge(bottom, "Countdown");
  dial.Add<Shape>(theme::kLilac, Shape::kRound);
  countdownText_ = &dial.Add<Label>("", theme::Bold(22, theme::kInk));
  // Leaves afterHideAction_ as it is; only HideForNewChance switches it to NEW_CHANCE.
  const auto decline = [this] {
    Game::Instance->PressNoThanksButton();
    Hide();
  };
  // The rewarded choice and the refusal share the row; without an advertisement to offer, the
  // refusal has it alone.
  Object& choices = bottom.Child("Buttons").Stretch(kBesideBadge);
  // The right inset keeps free the 118 units of the refusal and a margin between the two.
  newChanceButton_ =
      &choices.Child("NewChance")
           .Stretch({.right = kChoiceWidth + theme::kMargin})
           .Add<SlabButton>(
               ButtonLook{.face = theme::kGold, .text = "blocks_new_chance", .text_size = 16},
               Action{this, &NoMoreMoves::PressNewChance});
  AddAdMark(newChanceButton_->object());
  // Gets no place here, because OnEnable lays it out at each showing.
  noThanksButton_ =
      &choices.Child("NoThanks")
           .Add<SlabButton>(
               ButtonLook{.face = theme::kLilac, .text = "blocks_see_result", .text_size = 16},
               Action{this, decline});
}

// The game hears of the press before the advertisement starts; the new chance itself waits for the
// callback.
void NoMoreMoves::PressNewChance() {
  Game::Instance->PressRewardedButton();
  ads::ShowRewarded({this, &NoMoreMoves::HideForNewChance});
}

void NoMoreMoves::HideForNewChance() {
  // The countdown may have run out and handed the match to the shell while the advertisement ran.
  if (!object().ActiveSelf() || !Game::Instance->MatchEnded()) return;
  Game::Instance->NewChance();
  // Must be set before the card is gone, or NextAction would open the end window instead of
  // removing the stones.
  afterHideAction_ = AfterHideAction::NEW_CHANCE;
  Hide();
}

void NoMoreMoves::DefineClips() {
  animator_ = &object().Add<Animator>();
  for (const char* name : kClips) {
    // The four clips share this body. It reads mode_ when the clip is played, not when it is
    // defined, so one definition serves later showings in other modes.
    animator_->Define(name, [this] {
      const Tween clip = tween::Sequence(*this).Append(Appear());
      if (WithRewarded(mode_)) {
        // The game's countdown and the number on the card both start once the card has arrived, so
        // they run together.
        return clip.AppendCallback({this, &NoMoreMoves::StartCountdown}).Append(CountDown());
      }
      return clip.AppendInterval(GameManager::Instance->restoreGemsDuration_)
          .OnComplete({this, &NoMoreMoves::Hide});
    });
  }
  // As long as the stones take to settle.
  animator_->Define("Hide", [this] {
    // NextAction is timed from the start of the clip and not from the end of the slide: with the
    // default of 1 s it runs 0.55 s after the card has gone.
    return tween::Sequence(*this)
        .Append(tween::MoveY(*card_, kHiddenY, kSlideSeconds).Eased(Ease::InBack))
        .InsertCallback(GameManager::Instance->restoreGemsDuration_,
                        {this, &NoMoreMoves::NextAction});
  });
}

void NoMoreMoves::OnEnable() {
  // NONE has no clip, and the index below would wrap around for it.
  if (mode_ == NoMoreMovesMode::NONE) return;
  countdownText_->SetNumber(GameManager::Instance->countdownDuration_);
  // These modes close without a choice, so a NEW_CHANCE from an earlier showing must not survive.
  if (!WithRewarded(mode_)) HideForEndWindow();
  // Asked anew at each showing. A rewarded mode without a ready advertisement still plays its
  // countdown, but shows only the refusal.
  const bool offered = WithRewarded(mode_) && ads::RewardedReady();
  newChanceButton_->object().SetActive(offered);
  Object& refusal = noThanksButton_->object();
  if (offered) {
    // A strip of fixed width along the right edge, beside the rewarded choice.
    refusal.Span({1, 0}, {1, 1}, {.left = -kChoiceWidth});
  } else {
    refusal.Stretch();
  }
  // NONE takes the value 0, so the index is one less than the mode: LIGHTNING_REWARDED_ON is 3 and
  // plays kClips[2].
  animator_->Trigger(kClips[static_cast<size_t>(mode_) - 1]);
}

Tween NoMoreMoves::Appear() {
  icon_->sprite = ByLightning(mode_) ? kLightningSprite : kStoneSprite;
  reason_->SetId(ByLightning(mode_) ? "blocks_lightning_struck" : "blocks_no_moves");
  PlaySound(stoneCLip_);
  // The card is put back above the screen first, so that a repeated showing slides in from the
  // same place.
  return tween::MoveY(card_->At(0, kHiddenY), kShownY, kSlideSeconds).Eased(Ease::OutBack);
}

// The number runs down to 1 while the board shakes.
Tween NoMoreMoves::CountDown() {
  // Starting from 5, t = 0.5 takes off 2 and shows 3; t = 1 would give 0, which max raises to 1.
  const auto show = [this, from = GameManager::Instance->countdownDuration_](float t) {
    countdownText_->SetNumber(std::max(1, from - static_cast<int>(t * static_cast<float>(from))));
  };
  // The length comes from the game's countdown and not from the number, so one step of the number
  // need not last a second. Linear easing keeps the steps even.
  return tween::Progress(*this, Game::kStoneCountdownSeconds, show).Eased(Ease::Linear);
}

void NoMoreMoves::SetButtonsInteractable(bool interactable) {
  noThanksButton_->interactable = interactable;
  newChanceButton_->interactable = interactable;
}

void NoMoreMoves::StartCountdown() { Game::Instance->StartCountdown(); }

void NoMoreMoves::Hide() { animator_->Trigger("Hide"); }

// Runs from the Hide clip. The message is switched off last, after the stones or the end window
// have been seen to.
void NoMoreMoves::NextAction() {
  Game& game = *Game::Instance;
  if (afterHideAction_ == AfterHideAction::NEW_CHANCE) {
    game.RemoveStony();
  } else {
    game.OpenEndWindow();
  }
  game.EnableGameOverMessage(false, NoMoreMovesMode::NONE);
}

}  // namespace merivalo::block_puzzle
