/*
 * Makes a game's tile in two stages: OnCreate builds the face and the hidden lock, then Init
 * attaches the record, adds at most one badge and draws. Init must come before anything that reads
 * the record. UpdateVisual can run again at any time and works out the lock afresh from the crowns
 * held. Taps on the face and on the lock take separate paths, and both end in MenuManager.
 */
#include "shell/menu/game_button.h"

#include <array>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "engine/ui/button.h"
#include "services/analytics/firebase_events_launcher.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/counters.h"
#include "shell/kit/game_icon.h"
#include "shell/menu/menu_manager.h"
#include "shell/menu/tile_face.h"
#include "shell/root/crown_store.h"

namespace merivalo {
namespace {

constexpr Color kLockedShade{0.45f, 0.42f, 0.62f, 1};

struct Badge {
  const char* name;
  Color color;
  const char* symbol;
  int symbols;
};
constexpr Badge kFavourite{"MarcoFavourite", Color::Hex(0xFFB3C7), "icons/heart", 1};
// By SO_Game::RecordLevel. The stars tell them apart as well as the metals do.
constexpr std::array<Badge, 3> kRecordBadges{{
    {"MarcoBronze", Color::Hex(0xE9A169), "icons/star", 1},
    {"MarcoSilver", Color::Hex(0xDDE3F0), "icons/star", 2},
    {"MarcoGold", theme::kGold, "icons/star", 3},
}};

// A frame round the icon, with a tab on its top edge.
void AddBadge(Object& icon, const Badge& badge) {
  constexpr float kSymbol = 13;
  Object& frame = icon.Child(badge.name).Stretch(Insets::All(-2));
  frame.Add<Shape>(badge.color, 24).stroke = 3.5f;
  const float width = kSymbol * static_cast<float>(badge.symbols);
  Object& tab = frame.Child("Tab").Anchor(anchor::kTop).At(0, 5).Sized(width + 14, 18);
  tab.Add<Shape>(badge.color, Shape::kRound);
  // Centres the symbols on the tab: three of them are 39 wide, so x takes the values -13, 0 and
  // 13, and a single one sits at 0.
  for (float x = (kSymbol - width) / 2; x < width / 2; x += kSymbol) {
    tab.Child("Symbol").At(x, 0).Sized(kSymbol, kSymbol).Add<Image>(badge.symbol, theme::kInk);
  }
}

}  // namespace

void GameButton::OnCreate() {
  face_ = &object().Add<TileFace>(Action{this, &GameButton::Click});
  BuildLock();
}

void GameButton::BuildLock() {
  // Starts inactive and is switched on by UpdateVisual alone, for a premium game that is still out
  // of reach.
  GO_Premium = &object().Child("Lock").Stretch().Inactive();
  GO_Premium->Add<Button>(Action{this, &GameButton::ClickLock});
  Object& padlock = GO_Premium->Child("Padlock").Anchor(anchor::kTopRight).At(-9, -9);
  padlock.Sized(20, 20).Add<Image>("icons/lock");

  Object& cost = GO_Premium->Child("Cost").Anchor(anchor::kTop).At(0, -70).Sized(82, 24);
  IMG_crownFill = &cost.Add<ProgressBar>(theme::kIndigo, theme::kMidnight);
  cost.Child("Crown").Anchor(anchor::kLeft).At(7, 1).Sized(22, 18).Add<Image>("kit/crown");
  TXT_crownText =
      &cost.Child("Number").Stretch({.right = 6, .left = 28}).Add<Label>("", theme::Bold(14));
}

void GameButton::Init(const SO_Game& gameData, bool isFavourite) {
  GameData_ = &gameData;
  // The favourite's badge comes before a record's, so a tile never wears two. A level below 0
  // gives no badge; from 0 up it is the index into kRecordBadges.
  if (isFavourite) {
    AddBadge(face_->Icon().object(), kFavourite);
  } else if (const int level = gameData.RecordLevel(); level >= 0) {
    AddBadge(face_->Icon().object(), kRecordBadges[level]);
  }
  UpdateVisual(false);
}

void GameButton::UpdateVisual(bool) {
  const SO_Game& game = *GameData_;
  object().name = game.GameName;
  face_->Show(game.GameLogo_Menu, game.color, game.GameName);
  // Other games stop here: their lock stays as BuildLock left it, and their icon is not shaded.
  if (!game.IsPremium()) return;

  const int crowns = CrownsHeld();
  // Holding exactly the cost is enough to unlock.
  const bool locked = crowns < game.CrownsCost;
  Log("BUTTON - IsPremium {}{}", locked ? "" : "and Unlocked ", game.GameName);
  GO_Premium->SetActive(locked);
  face_->Icon().color = locked ? kLockedShade : kWhite;
  TXT_crownText->SetNumber(game.CrownsCost);
  // The casts keep the fraction that integer division would drop: 5 crowns towards a cost of 20
  // fill a quarter of the bar.
  IMG_crownFill->value = Clamp01(static_cast<float>(crowns) / static_cast<float>(game.CrownsCost));
}

void GameButton::Click() {
  // The flag is not reset, so a tile takes one tap in its whole life; the menu gets tappable tiles
  // again by rebuilding the grid.
  if (_clicked) return;
  _clicked = true;
  PlayClick();
  if (const auto& launcher = FirebaseEventsLauncher::Instance) {
    launcher->CurrentGame = GameData_->ToString();
    // The sibling index is the tile's place in the grid as ordered, not its place in the list of
    // games.
    launcher->GameButtonMenuEvent(object().SiblingIndex());
    launcher->ButtonTapEvent(GameData_->ToString() + "_btn", "home");
  }
  MenuManager::instance->ClickGame(*this);
}

void GameButton::ClickLock() {
  PlaySound("shell/denied");
  tween::ShakeRotation(object(), 0.4f, 6);
  MenuManager::instance->ShowMissingCrowns(GameData_->CrownsCost - CrownsHeld());
}

}  // namespace merivalo
