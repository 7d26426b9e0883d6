/*
 * Builds the bottles game: the screen with its tutorial, the board of bottles, the aids, the
 * window for a board without moves, and the manager that runs them. The manager takes references
 * to the other pieces, so it is added after them, and the buttons that call it come last. Its list
 * of bottles follows the index order of the loop in BuildScene, which also decides each bottle's
 * place and contents.
 */
#include "games/bottles/scene.h"

#include "engine/render/image.h"
#include "engine/ui/canvas_group.h"
#include "games/bottles/bottle_view.h"
#include "games/bottles/controller.h"
#include "shell/frame/game_screen.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/pop_up_window.h"
#include "shell/kit/row.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"

namespace merivalo::bottles {
namespace {

constexpr Vec2 kBoardSize{336, 384};
constexpr float kPitch = 66;
constexpr float kTopRow = 92;
constexpr float kBottomRow = -96;
// Ten bottles fill two rows: 0 to 4 above, 5 to 9 below, with the two extra ones at the right end
// of the lower row.
constexpr int kPerRow = 5;

Vec2 PlaceOf(int index) {
  const int column = index % kPerRow;
  // Columns are centred on 0: column 0 lies at (0 - 2) * 66 = -132 and column 4 at 132. Each index
  // from 5 up gets the lower row, so an index of 10 would land on the place of 5.
  return {(static_cast<float>(column) - (kPerRow - 1) / 2.f) * kPitch,
          index < kPerRow ? kTopRow : kBottomRow};
}

// A bottle holding `layers` of colours, bottom first, for the tutorial's pictures.
Bottle& AddExample(Object& picture, Vec2 at, std::initializer_list<int> layers) {
  Bottle& bottle = picture.Child("Bottle").At(at).Scaled(0.7f).Add<Bottle>(kColours, 0);
  // Each colour goes on top of the one before, so the last in the list is the top layer.
  for (const int colour : layers) bottle.PourInInmediatly(colour);
  return bottle;
}

std::vector<TutorialPage> Tutorial() {
  return {
      {"bottles_tutorial_pour",
       [](Object& picture) {
         // The two layers of colour 2 on the left match the top on the right, which has two free
         // slots, so one pour would move both.
         AddExample(picture, {-40, -6}, {1, 0, 2, 2});
         AddExample(picture, {40, -6}, {3, 2});
         AddTutorialHand(picture, {-40, 30});
       }},
      {"bottles_tutorial_colour",
       [](Object& picture) {
         // A board that counts as sorted: each bottle is full of one colour or empty.
         AddExample(picture, {-60, -6}, {0, 0, 0, 0});
         AddExample(picture, {0, -6}, {1, 1, 1, 1});
         AddExample(picture, {60, -6}, {});
       }},
      {"bottles_tutorial_aids",
       [](Object& picture) {
         // These are the sprites of the aid buttons in BuildScene; a change to one belongs in the
         // other.
         picture.Child("Undo").At(-44, 0).Sized(56, 56).Add<Image>("icons/undo", theme::kSky);
         picture.Child("Extra").At(44, 0).Sized(56, 56).Add<Image>("bottles/add_bottle",
                                                                   theme::kGold);
       }},
  };
}

// The window is made without its buttons, since the manager needs the window and the buttons need
// the manager. AddNoMovesButtons completes it.
PopUpWindow& AddNoMovesWindow(Object& root) {
  PopUpWindow& window = root.Child("NoMoves").Add<PopUpWindow>(
      WindowLook{.size = {theme::kWindowWidth, 236}, .title = "bottles_no_moves"});
  AddText(window.Card().Child("Text").Stretch(
              {.top = PopUpWindow::kTitleHeight, .right = 24, .bottom = 84, .left = 24}),
          "bottles_no_moves_text", theme::Paragraph(16, theme::kInk));
  return window;
}

void AddNoMovesButtons(PopUpWindow& window, Bottles_Gamemanager& game) {
  Object& row = ShareWidth(window.AddBottomRow("Ways"));
  row.Child("NoMovesUndo")
      .Add<SlabButton>(
          ButtonLook{.face = theme::kSky, .text = "bottles_undo", .icon = "icons/undo"},
          Action{&game, &Bottles_Gamemanager::Undo});
  row.Child("NoMovesBottle")
      .Add<SlabButton>(
          ButtonLook{.face = theme::kGold, .text = "bottles_extra", .icon = "icons/ad"},
          Action{&game, &Bottles_Gamemanager::WatchAdBottle});
}

}  // namespace

void BuildScene(Object& root) {
  GameScreen& screen =
      root.Add<GameScreen>(GameScreenLook{.title = "game_bottles", .tutorial = Tutorial()});
  Object& board = screen.AddBoard(kBoardSize);
  CanvasGroup& group = board.Add<CanvasGroup>();
  std::vector<Bottle*> bottles;
  std::vector<Object*> fakes;
  for (int index = 0; index < kBaseBottles + Bottles_Gamemanager::_maxAdditionalBottles; ++index) {
    // Indices 0 to 5 are full, 6 and 7 empty, 8 and 9 extra.
    const bool extra = index >= kBaseBottles;
    if (extra) {
      // The picture that marks a place for an extra bottle. It sits exactly where the hidden
      // bottle does, and the list keeps the same order as the extra bottles.
      Object& fake = board.Child("ExtraPlace").At(PlaceOf(index)).Sized(Bottle::kSize);
      fake.Add<Image>("bottles/extra");
      fakes.push_back(&fake);
    }
    Object& place = board.Child("Bottle" + std::to_string(index)).At(PlaceOf(index));
    // The index serves as the colour too, which is why the full bottles must come first.
    bottles.push_back(&place.Add<Bottle>(index, index < kColours ? kLayers : 0));
    if (extra) place.SetActive(false);
  }
  AidButton& undo = screen.AddAid("Undo", "icons/undo");
  AidButton& extra = screen.AddAid("AddBottle", "bottles/add_bottle", theme::kGold);
  PopUpWindow& no_moves = AddNoMovesWindow(root);
  // The vectors are moved out here and are empty from now on.
  auto& game =
      root.Add<Bottles_Gamemanager>(Bottles_Gamemanager::Parts{._board = group,
                                                               ._boardBottles = std::move(bottles),
                                                               ._fakeBottles = std::move(fakes),
                                                               .undo = undo,
                                                               ._additionalBottleButton = extra,
                                                               ._noMovementsCanvas = no_moves});
  AddNoMovesButtons(no_moves, game);
  screen.AddHomeButton({&game, &Bottles_Gamemanager::ClickHome});
  screen.AddRestartButton({&game, &Bottles_Gamemanager::ClickReplay});
}

}  // namespace merivalo::bottles
