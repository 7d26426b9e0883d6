/*
 * Lays out the board and the strip above it from a single scale, so that both fit the area's size.
 * OnCreate builds everything before its first layout, since SetPanelSizes moves these objects.
 * After that LateUpdate compares the size with the last one laid out and repeats the layout only
 * on a change.
 */
#include "games/tile_match/play_area.h"

#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/render/shape.h"
#include "engine/ui/canvas_group.h"
#include "games/tile_match/board_view.h"
#include "games/tile_match/palette.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/counters.h"

namespace merivalo::tile_match {
namespace {

constexpr Vec2 kClueSize{60, 48};
constexpr float kMaxPillHeight = StatBox::kHeight;

// An icon and a time, in the left or the right half of `strip`.
Label& AddClock(Object& strip, std::string name, float from_x, Sprite icon, Color tint) {
  Object& pill = strip.Child(std::move(name))
                     .Span({from_x, 0}, {from_x + 0.5f, 1}, {.right = theme::kGap / 2});
  pill.Add<Shape>(kTrayColor, StatBox::kRadius);
  pill.Child("Icon").Span({0.08, 0.2}, {0.3, 0.8}).Add<Image>(icon, tint);
  return pill.Child("Time")
      .Span({0.34, 0}, {0.94, 1})
      .Add<Label>("", theme::Bold(20, kWhite, Align::Left));
}

}  // namespace

void PlayArea::OnCreate() {
  panel_ = &object().Child("Board").Add<BoardView>();
  HUD = &object().Child("HUD");
  clocks_ = &HUD->Child("Clocks");
  timerText = &AddClock(*clocks_, "Timer", 0, "icons/clock", theme::kSky);
  bestTimeText = &AddClock(*clocks_, "BestTime", 0.5f, "icons/trophy", theme::kGold);
  // The label's parent is the pill, so the icon and the backing are hidden with the text.
  bestTimeText->object().Parent()->SetActive(false);
  Object& holder = HUD->Child("ClueHolder").Anchor(anchor::kRight).Sized(kClueSize);
  clueButtonCG = &holder.Add<CanvasGroup>();
  clue_ =
      &holder.Child("Clue").Sized(kClueSize).Add<AidButton>("icons/hint", Action{}, theme::kGold);
  SetPanelSizes();
}

void PlayArea::ShowTime(float seconds) { timerText->SetText(GetTimeString(seconds)); }

void PlayArea::ShowBestTime(float seconds) {
  bestTimeText->SetText(GetTimeString(seconds));
  bestTimeText->object().Parent()->SetActive(true);
}

void PlayArea::ResizeGamePanel() {
  if (object().Size() != sized_for_) SetPanelSizes();
}

void PlayArea::SetPanelSizes() {
  sized_for_ = object().Size();
  // On a very tall canvas the width is the limit.
  const float scale = std::min(sized_for_.y / kDesignHeight, sized_for_.x / BoardView::kSize.x);
  const PanelSizes sizes = PanelSizes::For(scale * kDesignHeight);
  const float width = sizes.Span(ConstantsOn::COLS);
  // Board and strip are centred as one block: with a panel of 500 and a strip of 60, the board
  // spans -280 to 220 and the strip 220 to 280.
  panel_->object().At(0, -sizes.strip / 2).Scaled(scale);
  HUD->At(0, sizes.panel / 2).Sized(width, sizes.strip);

  // The button cannot shrink with the strip, so beside a small board it moves out of it.
  const float clue_room = kClueSize.x + theme::kGap / 2;
  const bool clue_outside = sizes.strip < kClueSize.y;
  // Puts the button's top at the strip's lower edge: a strip of 30 gives y = -24 - 15 = -39, and
  // the button reaches from -15 to -63.
  const Vec2 outside{(sized_for_.x - width) / 2 - theme::kGap, -kClueSize.y / 2 - sizes.strip / 2};
  clueButtonCG->object().At(clue_outside ? outside : Vec2{});
  const float margin = std::max(sizes.strip - kMaxPillHeight, theme::kGap) / 2;
  // Each pill already keeps half a gap on its right, which the negative inset cancels, so the best
  // time ends flush with the strip.
  clocks_->Stretch({margin, clue_outside ? -theme::kGap / 2 : clue_room, margin, 0});
}

}  // namespace merivalo::tile_match
