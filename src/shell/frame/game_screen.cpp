/*
 * Lays out the frame around a game: header, status strip, board, aids and banner strip. OnCreate
 * builds the fixed parts, and the Add methods put in what a game wants, rearranging when the board
 * or an aid changes the space needed. LateUpdate then watches for changes of the screen's size or
 * of the header's buttons, so the layout follows without being told.
 */
#include "shell/frame/game_screen.h"

#include "engine/ui/fit_box.h"
#include "shell/frame/navigation.h"
#include "shell/frame/pause_menu.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/counters.h"
#include "shell/kit/header_bar.h"

namespace merivalo {
namespace {

constexpr float kBoardMargin = 8;
constexpr float kMinGap = 6;
constexpr Vec2 kAidSize{72, 54};
constexpr float kAidSpacing = 18;
constexpr Vec2 kHeaderAidSize{46, 46};
// Below this height of the body, up to two aids move into the header.
constexpr float kRoomyBody = 480;
constexpr int kMaxHeaderAids = 2;

}  // namespace

void GameScreen::OnCreate() {
  AddBackdrop(object(), look_.backdrop);
  AddBannerStrip(object());
  body_ = &object().Child("Body").Stretch({theme::kHeaderHeight, 0, theme::kBannerHeight, 0});
  status_ = &body_->Child("Status");
  board_area_ = &body_->Child("BoardArea");
  header_ = &object().Child("Header").Add<HeaderBar>(look_.title, look_.backdrop.Panel());
  aids_ = &object().Child("Aids").Stretch();

  if (!look_.tutorial.empty()) {
    tutorial_ = &object().Child("TutorialPanel").Add<GenericTutorial>(std::move(look_.tutorial));
  }
  if (look_.pause_menu) {
    header_->AddLeft("Pause", "icons/pause", {&AddPauseMenu(tutorial_), &PauseMenu::Show});
    object().Add<BackButton>();
  }
  Arrange();
}

PauseMenu& GameScreen::AddPauseMenu(GenericTutorial* tutorial) {
  rush_crowns_ = &header_->Middle().Child("RushCrowns").Sized(104, 42).Inactive();
  auto& counter = rush_crowns_->Add<PillCounter>(look_.backdrop.Panel());
  return object().Child("PauseMenu").Add<PauseMenu>(tutorial, counter);
}

Object& GameScreen::AddBoard(Vec2 design_size) {
  // The height the board will have at the area's full width: a design of 300 by 400 in an area 330
  // wide gives 440. The width is known because OnCreate has arranged the area already.
  board_height_ = design_size.y * board_area_->Size().x / design_size.x;
  Arrange();
  Object& fit = board_area_->Child("Fit");
  fit.Add<FitBox>(design_size);
  // A child of the box, so that it is free to shake.
  return fit.Child("Board").Sized(design_size);
}

AidButton& GameScreen::AddAid(std::string name, Sprite icon, Color face) {
  AidButton& aid = aids_->Child(std::move(name)).Add<AidButton>(icon, Action{}, face);
  Arrange();
  return aid;
}

SlabButton& GameScreen::AddHomeButton(Action on_click) {
  return header_->AddRight("Leave", "icons/home", std::move(on_click));
}

SlabButton& GameScreen::AddRestartButton(Action on_click) {
  return header_->AddRight("Restart", "icons/replay", std::move(on_click));
}

void GameScreen::LateUpdate() {
  if (object().Size() != arranged_for_ || header_->RightWidth() != arranged_beside_) Arrange();
  // The crowns sit in the header's middle, so the title gives way while they show.
  if (rush_crowns_) header_->Title().SetActive(!rush_crowns_->ActiveSelf());
}

void GameScreen::Arrange() {
  arranged_for_ = object().Size();
  arranged_beside_ = header_->RightWidth();
  const float height = body_->Size().y;
  // With a body 470 high, two aids go up into the header; a third brings them all back below the
  // board.
  const bool aids_in_header = height < kRoomyBody && aids_->ChildCount() <= kMaxHeaderAids;
  const float aids_height = aids_in_header || aids_->Children().empty() ? 0 : kAidSize.y;

  // Spare room is shared out above the status, around the board and below the aids.
  const float spare = height - look_.status_height - board_height_ - aids_height;
  // The spare room splits into sixths: one above the status, two above the board, two below it and
  // one below the aids. A body of 600 with a status of 40, a board of 440 and aids of 54 leaves
  // 66, so the gap is 11.
  const float gap = board_height_ > 0 ? std::max(spare / 6, kMinGap) : kMinGap;
  const float top = look_.status_height > 0 ? gap + look_.status_height : 0;
  const float bottom = aids_height > 0 ? gap + aids_height : 0;

  status_->DockTop(look_.status_height, {gap, theme::kMargin, 0, theme::kMargin});
  board_area_->Stretch({top + kMinGap, kBoardMargin, bottom + kMinGap, kBoardMargin});
  ArrangeAids(aids_in_header, theme::kBannerHeight + gap);
}

void GameScreen::ArrangeAids(bool in_header, float bottom) {
  const int count = aids_->ChildCount();
  const float header_step = kHeaderAidSize.x + theme::kGap;
  for (int i = 0; i < count; ++i) {
    Object& aid = *aids_->Children()[i];
    if (in_header) {
      // Counted from the right, so the last aid stands next to the header's own buttons.
      const float from_right = header_->RightWidth() + (count - 1 - i) * header_step;
      aid.Pin(anchor::kTopRight)
          .Sized(kHeaderAidSize)
          .At(-from_right - kHeaderAidSize.x / 2, -theme::kHeaderHeight / 2 - 2);
    } else {
      // Centred on the middle: with a step of 72 + 18 = 90, three aids stand at -90, 0 and 90.
      aid.Pin(anchor::kBottom)
          .Sized(kAidSize)
          .At((i - (count - 1) / 2.f) * (kAidSize.x + kAidSpacing), bottom + kAidSize.y / 2);
    }
  }
  header_->ReserveRight(in_header ? count * header_step : 0);
}

}  // namespace merivalo
