/*
 * Builds the whole ludo screen under one root object and hands its pieces to LudoGameManager,
 * which runs the match. BuildScene lays out the board and the die, then AddSelection makes the
 * colour window and passes its buttons back through reference parameters. Only when all of them
 * exist is the manager created with them, and the header buttons come last because they call the
 * manager. The tutorial pages are functions that draw into an object given to them.
 */
#include "games/ludo/scene.h"

#include "engine/render/image.h"
#include "games/ludo/board_view.h"
#include "games/ludo/controller.h"
#include "shell/frame/game_screen.h"
#include "shell/kit/die_view.h"
#include "shell/kit/header_bar.h"
#include "shell/kit/pop_up_window.h"
#include "shell/kit/slab_button.h"

namespace merivalo::ludo {
namespace {

constexpr float kDiceStrip = 96;
// The table is taller than the board by the dice strip, so the die at the bottom gets space of its
// own.
constexpr Vec2 kTableSize{BoardView::kSize.x, BoardView::kSize.y + kDiceStrip};

// Draws a half-size board with one tinted pawn for each pair. The pawns are children of the scaled
// board, so they take board coordinates and shrink with it: 18 by 24 shows as 9 by 12.
void AddExample(Object& picture, std::initializer_list<std::pair<LudoColor, Cell>> pawns) {
  Object& board = picture.Child("Example").Sized(BoardView::kSize).Scaled(0.5f);
  BoardView& view = board.Add<BoardView>();
  for (const auto& [color, cell] : pawns) {
    board.Child("Pawn")
        .At(view.CenterOf(cell))
        .Sized(18, 24)
        .Add<Image>("ludo/pawn", ColorOf(color));
  }
}

std::vector<TutorialPage> Tutorial() {
  return {
      {"ludo_tutorial_roll",
       [](Object& picture) {
         picture.Child("Die")
             .At(-50, 0)
             .Sized(60, 60)
             .Add<DieView>(ColorOf(LudoColor::blue))
             .SetFace(6);
         AddTutorialHand(picture, {-40, -10});
         picture.Child("Pawn").At(46, -2).Sized(40, 54).Add<Image>("ludo/pawn",
                                                                   ColorOf(LudoColor::blue));
       }},
      {"ludo_tutorial_capture",
       [](Object& picture) {
         // All four cells come from green's path, whatever the pawn's colour, so that each pair
         // shares a square: green and red at index 4, yellow and blue at index 8.
         AddExample(picture, {{LudoColor::green, PathOf(LudoColor::green)[4]},
                              {LudoColor::red, PathOf(LudoColor::green)[4]},
                              {LudoColor::yellow, PathOf(LudoColor::green)[8]},
                              {LudoColor::blue, PathOf(LudoColor::green)[8]}});
       }},
      {"ludo_tutorial_finish",
       [](Object& picture) {
         // One pawn stands on the last cell of green's path and the other three cells short of it.
         AddExample(picture, {{LudoColor::green, PathOf(LudoColor::green)[kLastIndex]},
                              {LudoColor::green, PathOf(LudoColor::green)[kLastIndex - 3]}});
       }},
  };
}

// Builds the window for choosing a colour. It fills every entry of `tiles` and sets `play` before
// it returns, so the caller may dereference them afterwards.
PopUpWindow& AddSelection(Object& root, std::array<SlabButton*, kColors>& tiles,
                          SlabButton*& play) {
  PopUpWindow& window =
      root.Child("ColorSelection")
          .Add<PopUpWindow>(WindowLook{.size = {theme::kWindowWidth, 252}, .title = "ludo_choose"});
  Object& row = window.Card().Child("Colors").DockTop(
      88, {.top = PopUpWindow::kTitleHeight, .right = 18, .left = 18});
  for (int slot = 0; slot < kColors; ++slot) {
    // The cast keeps the division from truncating to 0. Each tile takes an equal share of the row,
    // and slot 1 runs from 1/kColors to 2/kColors.
    const float left = static_cast<float>(slot) / kColors;
    SlabButton& tile =
        row.Child("Color" + std::to_string(slot))
            .Span({left, 0}, {left + 1.f / kColors, 1}, {.right = 4, .left = 4})
            .Add<SlabButton>(ButtonLook{.face = ColorOf(static_cast<LudoColor>(slot)),
                                        .icon = "ludo/pawn",
                                        .icon_has_colors = true});
    tile.Icon()->object().Sized(40, 52);
    // The index is also the LudoColor value that tinted the tile, so the order of this array
    // carries meaning.
    tiles[slot] = &tile;
  }
  play = &window.AddBottomRow("Start").Child("Play").Stretch().Add<SlabButton>(
      ButtonLook{.face = theme::kGreen, .text = "ludo_play"});
  return window;
}

}  // namespace

void BuildScene(Object& root) {
  GameScreen& screen = root.Add<GameScreen>(GameScreenLook{
      .title = "game_ludo", .tutorial = Tutorial(), .status_height = TurnMark::kHeight});
  Object& table = screen.AddBoard(kTableSize);
  BoardView& board =
      table.Child("Board").Anchor(anchor::kTop).Sized(BoardView::kSize).At(0, -6).Add<BoardView>();
  DieView& dice =
      table.Child("Dice").Anchor(anchor::kBottom).At(0, 32).Sized(56, 56).Add<DieView>();
  dice.flip_sound = "ludo/shuffle";
  dice.flips_per_sound = 2;
  // Fifteen faces, each held a little longer than the last: about 1.2 s in all.
  dice.slowing = DieView::Slowing{.flips = 15, .first = 0.05f};
  std::array<SlabButton*, kColors> tiles{};
  SlabButton* play = nullptr;
  PopUpWindow& selection = AddSelection(root, tiles, play);
  // One entry per colour, all with the same pawn sprite.
  std::vector<Sprite> pieces(kColors, "ludo/pawn");
  auto& game = root.Add<LudoGameManager>(
      LudoGameManager::Parts{.board = board,
                             .dice = dice,
                             .reroll = screen.AddAid("ReRoll", "ludo/reroll", theme::kGold),
                             .selection = selection,
                             .tiles = tiles,
                             .play = *play,
                             .turns = TurnMarks(screen.Status(), pieces)});
  screen.AddHomeButton({&game, &LudoGameManager::ClickHome});
  screen.AddRestartButton({&game, &LudoGameManager::ClickReplay});
  screen.Header().AddRight("Help", "icons/help", {&game, &LudoGameManager::ClickHelp});
}

}  // namespace merivalo::ludo
