/*
 * Draws one row of the crown road: a threshold marker and a card for the game, or the removal of
 * advertisements, that it unlocks. OnCreate builds the row in its locked look, one of the
 * Initialize methods gives it a goal, and FillInfo then compares the goal with the crowns held.
 * When a reached row is animated, the end of the animation leads to Announce, which records the
 * goal in the preferences so that it is announced once.
 */
#include "shell/crowns/crown_goal.h"

#include "engine/anim/tween.h"
#include "engine/prefs/prefs.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "engine/ui/canvas_group.h"
#include "shell/audio/audio_manager.h"
#include "shell/crowns/game_unlocked_pop_up.h"
#include "shell/kit/game_icon.h"
#include "shell/kit/icon_disc.h"
#include "shell/kit/slab.h"
#include "shell/kit/text.h"
#include "shell/menu/menu_manager.h"

namespace merivalo {
namespace {

constexpr float kAchievedScale = 1.25f;
constexpr float kPunch = 1.25f;
constexpr float kLockedAlpha = 0.5f;
constexpr float kTextLeft = 64;
constexpr Color kLockedFace = Color::Hex(0x3D3784);

const Clip _achievedClip = "crowns/goal";

Object& AddBadge(Object& card, std::string name, Color face, Sprite icon, Color ink) {
  Object& badge = card.Child(std::move(name)).Pin(anchor::kLeft).At(50, -14).Sized(20, 20);
  AddIconDisc(badge, face, icon, 13, ink);
  return badge;
}

}  // namespace

void CrownGoal::OnCreate() {
  Object& marker = object().Child("Threshold").Pin(anchor::kLeft).At(kRoadX, 0).Sized(68, 32);
  marker_ = &marker.Add<Slab>(kLockedFace, Shape::kRound, 3.f);
  Object& crown = marker.Child("Crown").Anchor(anchor::kLeft).At(4, 1.5).Sized(23, 23);
  crown.Add<Shape>(theme::kPanel, Shape::kRound);
  crown.Child("Icon").At(0, 0.5).Sized(17, 15).Add<Image>("kit/crown");
  _goalText = &marker.Child("Number").Stretch({0, 5, 3, 27}).Add<Label>("", theme::Bold(15));

  Object& card = object().Child("Card").Stretch({4, 12, 4, 2 * kRoadX - 2});
  card_ = &card.Add<Slab>(kLockedFace);
  TextStyle name = theme::Bold(15, kWhite, Align::Left);
  name.wrap = true;
  _nameText = &AddText(card.Child("Name").Stretch({4, 6, 23, kTextLeft}), "remove_Ads", name);
  missing_ = &AddText(card.Child("Missing").DockBottom(17, {0, 6, 8, kTextLeft}), "crowns_to_go",
                      theme::Plain(12, theme::kMist, Align::Left));
  missing_->object().SetActive(false);

  Object& picture = card.Child("Picture").Pin(anchor::kLeft).At(31, 2).Sized(48, 48);
  _gameImage = &picture.Add<GameIcon>();
  _grayEffects = &picture.Add<CanvasGroup>(kLockedAlpha);
  lock_ = &AddBadge(card, "Lock", theme::kMidnight, "icons/lock", theme::kMist);
  _achievedIcon = &AddBadge(card, "Achieved", theme::kGreen, "icons/check", theme::kInk).Inactive();
}

void CrownGoal::Initialize(const SO_Game& game) {
  _game = &game;
  _gameImage->Show(game);
  SetGoal(game.CrownsCost, game.GameName);
}

// There is no game behind this row; Announce tests `_game` before it opens the pop-up.
void CrownGoal::InitializeNoAds() {
  _gameImage->logo = "crowns/no_ads";
  _gameImage->face = theme::kGold;
  SetGoal(MenuManager::coronasToRemoveAds, "remove_Ads");
}

void CrownGoal::SetGoal(int threshold, std::string name) {
  threshold_ = threshold;
  // The index is part of the stored key, so the row has to be in its final place among its
  // siblings before a goal is set. Moving rows or adding one before others would change which
  // goals count as announced.
  _goalIndex = object().SiblingIndex() - 1;
  _goalText->SetNumber(threshold);
  _nameText->SetId(std::move(name));
}

std::string CrownGoal::AchievedKey() const {
  return "CrownGoalAchieved" + std::to_string(_goalIndex);
}

bool CrownGoal::Unlocks(int crowns) const {
  // True from the moment the threshold is reached until Announce has stored its 1.
  return Reached(crowns) && Prefs().GetInt(AchievedKey()) != 1;
}

void CrownGoal::FillInfo(int crowns, bool update) {
  missing_->object().SetActive(!Reached(crowns));
  if (!Reached(crowns)) {
    // With a threshold of 50 and 42 crowns, the text gets 8.
    missing_->SetId("crowns_to_go", {threshold_ - crowns});
    return;
  }
  // From here on the look changes one way only: the locked branch above does not restore the
  // colours, the lock or the alpha.
  marker_->face = theme::kGold;
  card_->face = theme::kCream;
  _goalText->style.color = theme::kInk;
  // With the missing-crowns line hidden, the name may spread into its room, so the bottom inset
  // drops from 23 to 8.
  _nameText->object().Stretch({4, 6, 8, kTextLeft}).Get<Label>()->style.color = theme::kInk;
  _grayEffects->alpha = 1;
  lock_->SetActive(false);
  _achievedIcon->SetActive(true);

  // Without animation the mark takes its final size at once, and nothing sounds or is announced.
  if (!update) {
    _achievedIcon->Scaled(kAchievedScale);
    return;
  }
  // Every reached row chimes as its mark lands.
  tween::Scale(_achievedIcon->Scaled(1), kAchievedScale, kCelebrateSeconds)
      .Eased(Ease::InBack)
      .OnComplete({this, [] { PlaySound(_achievedClip); }});
  tween::PunchScale(_gameImage->object(), kPunch, kCelebrateSeconds, 1)
      .OnComplete({this, &CrownGoal::Announce});
}

void CrownGoal::Announce() {
  // The animation can play again for a goal announced earlier, which must not open the pop-up
  // twice.
  if (Prefs().GetInt(AchievedKey()) == 1) return;
  // Stored even when there is no game or no pop-up to show, so the goal counts as announced either
  // way.
  Prefs().SaveInt(AchievedKey(), 1);
  if (_game && GameUnlockedPopUp::Instance) GameUnlockedPopUp::Instance->SetGame(*_game);
}

}  // namespace merivalo
