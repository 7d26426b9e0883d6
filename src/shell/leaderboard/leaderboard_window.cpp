/*
 * Builds the leaderboard's pop-up and hands its pieces to the service's component. AddRow is
 * passed on as a function that makes one row in the list it is given, while the empty state is
 * built at once but left inactive. The scores are asked for before the window is shown.
 */
#include "shell/leaderboard/leaderboard_window.h"

#include "engine/core/scenes.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "services/leaderboard/leaderboard.h"
#include "shell/kit/closes_on_back.h"
#include "shell/kit/pop_up_window.h"
#include "shell/kit/text.h"

namespace merivalo {
namespace {

using Orvendel::Leaderboard::Leaderboard;
using Orvendel::Leaderboard::UserData;

constexpr float kPad = PopUpWindow::kPadding;
constexpr float kRowPitch = 28;
constexpr float kListHeight = Leaderboard::kRows * kRowPitch;

UserData& AddRow(Object& list) {
  // The rows already in the list decide where the next one goes, so they are counted before it is
  // added. The third row starts at 2 * 28 = 56, and its height of 25 leaves a gap of 3 below it.
  const float top = list.ChildCount() * kRowPitch;
  Object& row = list.Child("Row").DockTop(kRowPitch - 3, {.top = top});
  row.Add<Shape>(theme::kPaleLilac, 9.f);
  const auto cell = [&row](std::string name, float from, float to, TextStyle style) -> Label& {
    return row.Child(std::move(name)).Span({from, 0}, {to, 1}).Add<Label>("", style);
  };
  return row.Add<UserData>(
      UserData::Parts{cell("Rank", 0, 0.18f, theme::Bold(14, theme::kIndigo)),
                      cell("Name", 0.2f, 0.72f, theme::Plain(14, theme::kInk, Align::Left)),
                      cell("Score", 0.74f, 0.96f, theme::Bold(14, theme::kInk, Align::Right))});
}

Object& AddEmptyState(Object& area) {
  Object& empty = area.Child("Empty").Stretch().Inactive();
  empty.Child("Podium").DockTop(150, {.top = 8}).Add<Image>("services/podium");
  AddText(empty.Child("Headline").DockTop(30, {.top = 172}), "leaderboard_empty",
          theme::Bold(19, theme::kInk));
  AddText(empty.Child("Reason").DockTop(64, {.top = 204}), "leaderboard_offline",
          theme::Paragraph(14, theme::kIndigo));
  return empty;
}

}  // namespace

void OpenLeaderboardWindow(std::string_view leaderboard_id) {
  Object& screen = Scenes::Root().Child("LeaderboardWindow");
  auto& window = screen.Add<PopUpWindow>(
      WindowLook{.size = {theme::kWindowWidth, PopUpWindow::kTitleHeight + kListHeight + kPad},
                 .title = "leaderboard_title"});
  // Hide is given the destruction of the whole screen, not just of the window, as its follow-up.
  // The close button and ClosesOnBack share the one action, so both ways out do the same.
  const Action destroy{&screen, &Object::Destroy};
  const Action close{&window, [&window, destroy] { window.Hide(destroy); }};
  window.AddCloseButton(close);
  screen.Add<ClosesOnBack>(close);

  Object& area =
      window.Card().Child("Scores").Stretch({PopUpWindow::kTitleHeight, kPad, kPad, kPad});
  const Leaderboard::Parts parts{AddRow, area.Child("Rows").Stretch(), AddEmptyState(area)};
  screen.Add<Leaderboard>(parts, std::string(leaderboard_id)).ShowLeaderboard();
  window.Show();
}

}  // namespace merivalo
