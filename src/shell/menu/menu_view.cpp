/*
 * Builds the standing objects of the menu and leaves pointers to the parts that other code drives.
 * The page holds the scrolling column, the top bar and the toast; the fade lies beside the page,
 * on the view's own object. Rows join the column later through the two row methods, which need the
 * column and the grid to be there already.
 */
#include "shell/menu/menu_view.h"

#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/backdrop.h"
#include "shell/kit/counters.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"
#include "shell/menu/grid_animation.h"
#include "shell/menu/tile_face.h"

namespace merivalo {
namespace {

constexpr int kColumns = 3;
constexpr float kTopBarHeight = 66;
constexpr Vec2 kBarButton{48, 48};
constexpr float kToastPopSeconds = 0.25f;
constexpr float kToastSeconds = 2;

}  // namespace

void MenuView::OnCreate() {
  AddBackdrop(object());
  page = &object().Child("Page").Stretch().Add<CanvasGroup>();
  BuildColumn();
  BuildTopBar();
  BuildToast();
  BuildFade();
}

void MenuView::BuildColumn() {
  constexpr float kMargin = theme::kMargin;
  // The inset keeps the rows from passing behind the bar: 66 is the bar's height of 48 and 18 more
  // for the space round it.
  Object& scroller = page->object().Child("Scroller").Stretch({.top = kTopBarHeight});
  column_ = &scroller.Add<ScrollView>().Content();
  column_->Add<VerticalLayout>(LayoutOptions{.spacing = kMargin,
                                             .padding = {theme::kGap, kMargin, kMargin, kMargin},
                                             .align = anchor::kTop,
                                             .expand_width = true,
                                             .fit_height = true});
  Object& tiles = column_->Child("GamesGrid");
  tiles.Add<CanvasGroup>();
  // Three cells of 104 take 312 and the two margins between them. The height follows the tiles, so
  // the rows below the grid move as it grows.
  tiles.Add<GridLayout>(GridOptions{.cell = TileFace::kSize,
                                    .spacing = {kMargin, 6},
                                    .columns = kColumns,
                                    .align = anchor::kTopLeft,
                                    .fit_height = true});
  grid = &tiles.Add<GridAnimation>();
}

void MenuView::BuildTopBar() {
  Object& bar = page->object().Child("TopBar").DockTop(
      kBarButton.y, {.top = theme::kMargin, .right = theme::kMargin, .left = theme::kMargin});

  Object& pill = bar.Child("Crowns").Anchor(anchor::kLeft).Sized(124, kBarButton.y);
  crowns = &pill.Add<PillCounter>();
  crowns_button = &pill.Add<Button>(&PlayClick);
  // AddMetaGame puts a second listener on this button, so that one tap both bumps the counter and
  // opens the crown road.
  crowns_button->OnClick.Add(crowns, &PillCounter::Bump);

  leaderboard_button = &AddIconButton(bar, "Leaderboard", "icons/ranking", {});
  leaderboard_button->object().Anchor(anchor::kRight).At(-kBarButton.x - theme::kGap, 0);
  settings_button = &AddIconButton(bar, "Settings", "icons/settings", {});
  settings_button->object().Anchor(anchor::kRight);
  for (SlabButton* button : {leaderboard_button, settings_button})
    button->object().Sized(kBarButton);
}

void MenuView::BuildToast() {
  toast_ = &page->object().Child("MissingCrowns").Anchor(anchor::kBottom).At(0, 52);
  // ShowMissingCrowns pops the toast up from this state. The centred pivot makes it grow from its
  // middle, not from the bottom edge it is anchored to.
  toast_->Sized(320, 56).Scaled(0).Inactive().pivot = anchor::kCenter;
  toast_->Add<Slab>(theme::kCream, 22);
  toast_->Child("Crown").Anchor(anchor::kLeft).At(16, 3).Sized(36, 30).Add<Image>("kit/crown");
  Object& text = toast_->Child("Text").Stretch({.right = 14, .bottom = theme::kLip, .left = 60});
  toast_text_ = &AddText(text, "", theme::Bold(16, theme::kInk));
}

void MenuView::BuildFade() {
  Object& veil = object().Child("Fade").Stretch().Inactive();
  // One layer above the windows, so that a fade covers an open one. The veil starts out fully
  // transparent.
  veil.draw_order = theme::layer::kWindow + 1;
  veil.Add<PointerArea>();
  fade = &veil.Add<Shape>(theme::kMidnight.WithAlpha(0));
}

Object& MenuView::AddRowAboveGrid(std::string name, float height) {
  Object& row = AddRowBelowGrid(std::move(name), height);
  // The new row takes the grid's index and pushes the grid down by one. With the grid at 0, a
  // first row goes to 0 and the grid to 1; a second row then goes to 1, under the first, and the
  // grid to 2.
  row.SetSiblingIndex(grid->object().SiblingIndex());
  return row;
}

Object& MenuView::AddRowBelowGrid(std::string name, float height) {
  const float width = column_->Size().x - 2 * theme::kMargin;
  return column_->Child(std::move(name)).Sized(width, height);
}

void MenuView::ShowMissingCrowns(int crowns_missing) {
  toast_text_->SetId("menu_crowns_missing", {crowns_missing});
  toast_->Scaled(0).SetActive(true);
  // A call while the toast is still up starts it afresh. Left running, the old sequence would
  // reach its last callback and switch the toast off in the middle of the new one.
  toast_motion_.Kill();
  toast_motion_ = tween::Sequence(*toast_)
                      .Append(tween::Scale(*toast_, 1, kToastPopSeconds).Eased(Ease::OutBack))
                      .AppendInterval(kToastSeconds)
                      .Append(tween::PopOut(*toast_, kToastPopSeconds))
                      .AppendCallback({this, [this] { toast_->SetActive(false); }});
}

}  // namespace merivalo
