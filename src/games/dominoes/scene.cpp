/*
 * Builds the whole dominoes scene as one tree of objects under the root and wires its parts
 * together. The manager comes first, then the screen with the table and its windows, and last the
 * game itself, which is handed references to them. Control returns the other way: buttons made
 * earlier are connected at the end to methods of the game, because only then does it exist.
 */
#include "games/dominoes/scene.h"

#include "games/dominoes/controller.h"
#include "games/dominoes/scene_manager.h"
#include "games/dominoes/table_view.h"
#include "games/dominoes/tutorial.h"
#include "games/dominoes/windows.h"
#include "shell/frame/game_screen.h"
#include "shell/kit/header_bar.h"
#include "shell/kit/slab_button.h"

namespace merivalo::dominoes {
namespace {

const DO_Game::Settings kSettings{.placeClip = "dominoes/place",
                                  .winRoundClip = "dominoes/win_round",
                                  .loseRoundClip = "dominoes/lose_round",
                                  .scoreToWin = 100,
                                  .mode = DO_GameMode::CLASSIC,
                                  .rewardedKey = "PP_dominoREwardeds"};

}  // namespace

void BuildScene(Object& root) {
  DO_GameManager& manager = root.Add<DO_GameManager>();
  GameScreen& screen =
      root.Add<GameScreen>(GameScreenLook{.title = "game_dominoes",
                                          .backdrop = {Color::Hex(0x14584B), Color::Hex(0x0A302F)},
                                          .tutorial = Tutorial(),
                                          .status_height = TurnMark::kHeight});
  // The table, the boneyard window and the end-of-round window hang from the play area, while the
  // other windows are children of the root.
  Object& area = screen.BoardArea().Child("PlayArea").Stretch();
  DO_Table& table = area.Add<DO_Table>();
  auto& boneyard = area.Child("RemainingPiecesWindow")
                       .Add<DO_RemainingPiecesWindow>(table.PiecesArea(), kSettings.rewardedKey);
  // The action is left empty because the game is not built yet; the Continue button gets its
  // handler further down.
  auto& end_round = area.Child("EndRoundWindow").Add<DO_EndRoundWindow>(Action{});
  auto& options =
      root.Child("OptionsWindow")
          .Add<DO_OptionsWindow>(HowToPlayPages(), kSettings.mode, Action{}, [&manager](int index) {
            // The choice is kept in the manager even when no game exists to apply it.
            manager.themeIndex_ = index;
            if (DO_Game::Instance) DO_Game::Instance->ApplyTheme();
          });
  // Windows of the game's own that the match does not open: the end of a match, the pages of
  // both games behind a choice between them, and a pop-up of praise or help.
  auto& end_game = root.Child("EndGameWindow").Add<DO_EndGameWindow>();
  auto& menu_window = root.Child("HowToPlayMenu")
                          .Add<PopUpWindow>(WindowLook{.size = {theme::kWindowWidth, 400},
                                                       .title = "DO_howToPlay"});
  menu_window.AddCloseButton({&menu_window, [&menu_window] { menu_window.Hide(); }});
  menu_window.Card()
      .Child("Body")
      .Stretch({PopUpWindow::kTitleHeight - 16, PopUpWindow::kPadding, PopUpWindow::kPadding,
                PopUpWindow::kPadding})
      .Add<DO_HowToPlayMenu>(HowToPlayPages(), BlockedPages());
  root.Child("PopUp").Add<DO_PopUp>();
  auto& game = root.Add<DO_Game>(
      DO_Game::Parts{
          .table = table,
          .turns = TurnMarks(screen.Status(), "dominoes/tile_icon", "dominoes/back_icon"),
          .remainingPiecesWindow = boneyard,
          .endRoundWindow = end_round,
          .optionsWindow = options,
          .endGameWindow = end_game,
          .manager = manager},
      kSettings);
  // The path is made of object names inside the window and its result is used unchecked, so
  // renaming one of those children means changing the path here too.
  end_round.object()
      .Find("Window/Continue")
      ->Get<SlabButton>()
      ->OnClick.Add(&game, &DO_Game::PressContinueWithNextRound);
  options.Card()
      .Find("Body/Menu/Restart")
      ->Get<SlabButton>()
      ->OnClick.Add(&game, &DO_Game::PressRestartButton);
  screen.AddHomeButton({&game, &DO_Game::PressHomeButton});
  screen.Header().AddRight("Options", "icons/settings", {&game, &DO_Game::PressOptionsButton});
}

}  // namespace merivalo::dominoes
