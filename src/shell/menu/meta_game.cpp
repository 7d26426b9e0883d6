/*
 * Adds the crown features to the menu. The challenge card is added before the row of modes and so
 * stands above it, with the grid under both. The windows become children of the view's object,
 * outside the page, and are opened through callbacks set here on the manager and on the crowns
 * button.
 */
#include "shell/menu/meta_game.h"

#include "engine/render/image.h"
#include "shell/challenges/reto_daily.h"
#include "shell/crowns/crown_pop_up.h"
#include "shell/crowns/doubler_button.h"
#include "shell/crowns/game_unlocked_pop_up.h"
#include "shell/crowns/pop_up_rewarded_crown.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"
#include "shell/layout/decorations.h"
#include "shell/menu/menu_manager.h"
#include "shell/menu/menu_view.h"

namespace merivalo {
namespace {

constexpr float kModesHeight = 60;
// Each of the two mode buttons gives up this much at the middle of the row, which leaves one whole
// margin between them.
constexpr float kHalfGap = theme::kMargin / 2;

void AddRushButton(Object& slot, MenuManager& menu) {
  SlabButton& button = slot.Add<SlabButton>(ButtonLook{.face = theme::kGold},
                                            Action{&menu, &MenuManager::ClickArcade});
  Object& crown = button.Face().Child("Crown").Pin(anchor::kLeft).At(28, 1);
  crown.Sized(38, 32).Add<Image>("kit/crown");
  crown.Add<RotateIcon>(10, 0.12f, 4);
  TextStyle style = theme::Bold(16, theme::kInk);
  style.wrap = true;
  // The last inset, 50 on the left, keeps the wrapped caption clear of the crown.
  AddText(button.Face().Child("Caption").Stretch({2, 8, 2, 50}), "rush_title", style);
}

}  // namespace

void AddMetaGame(MenuView& view, MenuManager& menu) {
  Object& windows = view.object();
  view.AddRowAboveGrid("Challenge", ChallengeFace::kHeight).Add<RetoDaily>();
  Object& modes = view.AddRowAboveGrid("Modes", kModesHeight);
  AddRushButton(modes.Child("CrownRush").Span({0, 0}, {0.5, 1}, {.right = kHalfGap}), menu);
  modes.Child("Doubler")
      .Span({0.5, 0}, {1, 1}, {.left = kHalfGap})
      .Add<CrownGameDoublerButton>(windows);

  auto& offer = windows.Child("CrownOffer").Add<PopUpRewardedCrown>();
  // This action is all that the manager is given of the offer, so the window has to be created
  // before it.
  menu._crownRewarded = {&offer, &PopUpRewardedCrown::ShowPopUpCO};
  auto& road = windows.Child("CrownRoad").Add<CrownPopUp>();
  view.crowns_button->OnClick.Add(&road, [&road] { road.Show(); });
  windows.Child("GameUnlocked").Add<GameUnlockedPopUp>();
}

}  // namespace merivalo
