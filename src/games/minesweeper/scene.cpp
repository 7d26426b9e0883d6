/*
 * Builds the minesweeper screen and connects it to its controller. The tutorial's fields are made
 * first, since its pages draw from them, then the screen, the counter with a mode button on each
 * side, and the difficulty window. The controller receives references to these parts, so it comes
 * after them, and the rewarded panel and header buttons come after the controller they call.
 */
#include "games/minesweeper/scene.h"

#include "engine/render/image.h"
#include "games/common/plain_tutorial.h"
#include "games/minesweeper/board_view.h"
#include "games/minesweeper/controller.h"
#include "games/minesweeper/rewarded_panel.h"
#include "shell/frame/game_screen.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/counters.h"
#include "shell/kit/level_window.h"
#include "shell/kit/slab.h"

namespace merivalo::minesweeper {
namespace {

constexpr float kFrame = 7;
constexpr float kModeSize = 52;

constexpr GridShape kExample{6, 4};
constexpr float kExamplePitch = 36;

// The top left corner of `field`.
MinefieldView& AddExample(Object& picture, const Minefield& field) {
  // 216 by 144 for six columns and four rows, which gives squares of 36. This size must agree with
  // `kExample`, or the hand from ExampleCenter would miss its square.
  Object& holder = picture.Child("Example").Sized(Vec2{6, 4} * kExamplePitch);
  MinefieldView& view = holder.Add<MinefieldView>(&field);
  view.ShowPart({0, 0}, kExample);
  view.SetInteractable(false);
  return view;
}

Vec2 ExampleCenter(Cell cell) { return kExample.CenterOf(cell, kExamplePitch); }

// The pictures' fields, which live as long as the scene does.
struct TutorialFields : Component {
  Minefield flood;
  Minefield flags;
};

std::vector<TutorialPage> Tutorial(TutorialFields& fields) {
  // Both fields get the same mines. Those at {2, 4} and {6, 1} lie outside the 6 by 4 picture but
  // still count for squares inside it.
  for (const Cell mine : {Cell{3, 0}, Cell{4, 2}, Cell{1, 3}, Cell{5, 3}, Cell{2, 4}, Cell{6, 1}}) {
    fields.flood.PlaceMine(mine);
    fields.flags.PlaceMine(mine);
  }
  // Opens the three by three squares in the corner: four without mines around them, and five
  // showing 1 where the flood stops.
  fields.flood.Open({0, 0});
  fields.flags.Open({0, 0});
  // Opens alone, with a 1 that comes from the mine at {6, 1} beyond the picture's edge.
  fields.flags.Open({5, 0});
  // Both flags stand on real mines, and the hand on the second page points at the one at {4, 2}.
  fields.flags.ToggleFlag({3, 0});
  fields.flags.ToggleFlag({4, 2});
  return {
      {"minesweeper_tutorial_dig",
       [&fields](Object& picture) {
         AddExample(picture, fields.flood);
         AddTutorialHand(picture, ExampleCenter({0, 0}));
       }},
      {"minesweeper_tutorial_flag",
       [&fields](Object& picture) {
         AddExample(picture, fields.flags);
         AddTutorialHand(picture, ExampleCenter({4, 2}));
       }},
      {"minesweeper_tutorial_win",
       [](Object& picture) {
         picture.Child("Mine").At(-40, 0).Sized(64, 64).Add<Image>("minesweeper/mine");
         picture.Child("Shovel").At(40, 0).Sized(64, 64).Add<Image>("minesweeper/shovel");
       }},
  };
}

// `side` is -1 for left and 1 for right. The inner edge lies at 112 - 26 = 86, which leaves 20
// beside the counter's half width of 66. The action is empty because the controller subscribes to
// the click itself.
AidButton& AddMode(Object& status, const char* name, Sprite icon, float side) {
  AidButton& mode = status.Child(name)
                        .At(side * 112, 0)
                        .Sized(kModeSize, kModeSize)
                        .Add<AidButton>(icon, Action{}, theme::kCream);
  mode.Icon()->color = kWhite;
  mode.Icon()->object().Sized(34, 34);
  return mode;
}

// The field on a slab of darker grass.
MinefieldView& AddField(GameScreen& screen) {
  // The frame adds 7 on every side, 350 by 518 in all, and the insets below take it off again, so
  // the field keeps its 336 by 504.
  Object& board = screen.AddBoard(MinefieldView::kSize + Vec2{2, 2} * kFrame);
  board.Add<Slab>(Color::Hex(0x3E8E3A), 14.f);
  return board.Child("Field")
      .Stretch(Insets::All(kFrame))
      .At(0, theme::kLip / 2)
      .Add<MinefieldView>();
}

}  // namespace

void BuildScene(Object& root) {
  auto& fields = root.Add<TutorialFields>();
  const std::vector<TutorialPage> pages = Tutorial(fields);
  GameScreen& screen = root.Add<GameScreen>(
      GameScreenLook{.title = "game_minesweeper",
                     .backdrop = {.top = Color::Hex(0x2E6B3A), .bottom = Color::Hex(0x173D2A)},
                     .tutorial = pages,
                     .status_height = kModeSize + 4});
  // The counter between the two modes, so that the header keeps its room on a short screen.
  Object& status = screen.Status();
  StatBox& counter = status.Child("Mines")
                         .Sized(132, StatBox::kHeight)
                         .Add<StatBox>("minesweeper_mines", Color::Hex(0x173D2A));
  AidButton& shovel = AddMode(status, "Shovel", "minesweeper/shovel", -1);
  AidButton& flag = AddMode(status, "Flag", "minesweeper/flag", 1);
  // The order of the levels matters: SetDificultad uses the choice as an index into
  // `lMinasDificultad`, so easy must come first.
  auto& difficulty =
      root.Child("Difficulty")
          .Add<LevelWindow>("minesweeper_choose",
                            std::vector<LevelChoice>{{"Level0", "minesweeper_easy"},
                                                     {"Level1", "minesweeper_medium"},
                                                     {"Level2", "minesweeper_hard"}});
  auto& game = root.Add<Ctr_GameBuscaminas>(Ctr_GameBuscaminas::Parts{.board = AddField(screen),
                                                                      .counter = counter,
                                                                      .botShovel = shovel,
                                                                      .botFlag = flag,
                                                                      .vDificultad = difficulty});
  // The panel sets its own Instance, through which the controller finds it, so no reference is
  // passed back.
  root.Child("RewardedPanel").Add<BuscaminasRewardedPanel>(game);
  screen.AddHomeButton({&game, &Ctr_GameBuscaminas::ClickHome});
  screen.AddRestartButton({&game, &Ctr_GameBuscaminas::ClickReiniciar});
  // The scene's own pager of the same pages, which nothing here opens; closing only hides it.
  root.Child("Pager").Add<Ctrl_TutorialBuscaminas>(pages);
}

}  // namespace merivalo::minesweeper
