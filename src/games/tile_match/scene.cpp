/*
 * Assembles the game's scene and draws its tutorial pages. BuildScene makes the manager, the
 * screen and the play area first, because ON_Game takes them, or parts of them, when it is made.
 * The pages are functions that get an object to draw under; they reuse the game's own tile and
 * line components and place both through ExamplePlace, so that lines end on tiles.
 */
#include "games/tile_match/scene.h"

#include "engine/ui/canvas_group.h"
#include "games/tile_match/clue_button.h"
#include "games/tile_match/controller.h"
#include "games/tile_match/geometry.h"
#include "games/tile_match/line_view.h"
#include "games/tile_match/palette.h"
#include "games/tile_match/piece_view.h"
#include "games/tile_match/play_area.h"
#include "games/tile_match/scene_manager.h"
#include "shell/frame/game_screen.h"
#include "shell/kit/header_bar.h"
#include "shell/kit/slab_button.h"

namespace merivalo::tile_match {
namespace {

// Rows of four pictures, with null for a gap. A name that begins with '*' is shown as selected.
using Example = std::vector<std::array<const char*, 4>>;

// Fractions lie between the places, and so on the ring.
Vec2 ExamplePlace(float col, float row) {
  // Column 1.5 is the middle and row 0 lies half a place above it: column 0, row 0 gives (-1.5,
  // 0.5) places.
  return Vec2{col - 1.5f, 0.5f - row} * (kDesign.cell + kDesign.spacing);
}

Object& AddExample(Object& picture, const Example& rows) {
  Object& example = picture.Child("Example").Scaled(1.15f);
  for (size_t row = 0; row < rows.size(); ++row) {
    for (size_t col = 0; col < rows[row].size(); ++col) {
      // Has to come first, since a std::string cannot be made from null.
      if (!rows[row][col]) continue;
      const std::string name = rows[row][col];
      const bool selected = name.starts_with('*');
      auto& piece = example.Child("ExampleTile")
                        .At(ExamplePlace(static_cast<float>(col), static_cast<float>(row)))
                        .Add<ON_Piece>();
      // A tile in a picture must not answer taps.
      piece.SetEnabled(false);
      // Drops the mark: "*apple" becomes "OnetImages/apple".
      piece.SetPicture("OnetImages/" + name.substr(selected ? 1 : 0));
      piece.SetMarked(selected);
    }
  }
  return example;
}

// It runs under the tiles, so that it hides no picture.
void AddExampleLine(Object& example, std::vector<Vec2> corners) {
  example.Child("Line").Add<LineView>(std::move(corners)).object().SetSiblingIndex(0);
}

void DrawPairPage(Object& picture) {
  Object& example = AddExample(
      picture, {{"*apple", nullptr, nullptr, "*apple"}, {"fish", "banana", "grapes", "frog"}});
  AddExampleLine(example, {ExamplePlace(0, 0), ExamplePlace(3, 0)});
  AddTutorialHand(picture, {92, 16});
}

void DrawTurnsPage(Object& picture) {
  constexpr float kRing = -0.85f;
  Object& example = AddExample(
      picture, {{"*fish", "carrot", "flower", nullptr}, {"grapes", "frog", "banana", "*fish"}});
  // Out to the ring, along it and back down are three segments, the most a line may have. At row
  // -0.85 it runs 1.35 places above the middle of the example.
  AddExampleLine(example.At(0, -10), {ExamplePlace(0, 0), ExamplePlace(0, kRing),
                                      ExamplePlace(3, kRing), ExamplePlace(3, 1)});
}

void DrawCluePage(Object& picture) {
  AddExample(picture, {{"penguin", "*star", "*star", "cherries"}});
  AddTutorialAid(picture, {0, -42}, "icons/hint");
}

}  // namespace

void BuildScene(Object& root) {
  auto& manager = root.Child("Manager").Add<ON_GameManager>();
  auto& screen =
      root.Add<GameScreen>(GameScreenLook{.title = "game_tile_match",
                                          .backdrop = {kBackdropTop, kBackdropBottom},
                                          .tutorial = {{"onet_tutorial_pair", DrawPairPage},
                                                       {"onet_tutorial_turns", DrawTurnsPage},
                                                       {"onet_tutorial_clue", DrawCluePage}}});
  auto& area = screen.BoardArea().Child("PlayArea").Stretch().Add<PlayArea>();
  // Both buttons start without an action, since the game that handles them is made below.
  SlabButton& home = screen.AddHomeButton({});
  SlabButton& help = screen.Header().AddRight("Help", "icons/help", {});
  // `area.Clue()` can be used here because PlayArea's OnCreate has already made the button.
  auto& game =
      root.Add<ON_Game>(ON_Game::Parts{.manager = manager,
                                       .area = area,
                                       .clueButton_ = area.object().Add<ON_ClueButton>(area.Clue()),
                                       .helpButtonCG = help.object().GetOrAdd<CanvasGroup>(),
                                       ._tutorial = *screen.Tutorial()});
  help.OnClick.Add(&game, &ON_Game::PressHelpButton);
  home.OnClick.Add(&game, &ON_Game::PressHomeButton);
}

}  // namespace merivalo::tile_match
