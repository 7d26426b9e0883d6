/*
 * Builds the rummy screen from the constants below and ties its parts together. GameManager comes
 * last because it takes references to the piles, hands, drop targets and veils made before it.
 * Places on the board are measured from its centre with y upwards, unless an anchor is set. The
 * space left between the two hands becomes the table's drop target.
 */
#include "games/rummy/scene.h"

#include "games/common/cards/card_art.h"
#include "games/common/cards/felt.h"
#include "games/rummy/controller.h"
#include "games/rummy/hand_view.h"
#include "games/rummy/piles_view.h"
#include "games/rummy/table_view.h"
#include "games/rummy/tutorial.h"
#include "shell/frame/game_screen.h"
#include "shell/kit/drag_drop.h"

namespace merivalo::rummy {
namespace {

constexpr Vec2 kBoardSize{344, 440};
constexpr float kPileScale = 0.78f;
constexpr float kPilesY = 36;
constexpr float kStockX = -112;
constexpr float kDiscardsX = -22;
constexpr Vec2 kCloseArea{112, 117};
constexpr float kCloseX = 104;
constexpr float kBotRowHeight = 84;
constexpr float kPlayerRowHeight = 160;
constexpr float kEdge = 12;

}  // namespace

void BuildScene(Object& root) {
  GameScreen& screen = root.Add<GameScreen>(GameScreenLook{.title = "game_rummy",
                                                           .backdrop = kFeltBackdrop,
                                                           .tutorial = Tutorial(),
                                                           .status_height = TurnMark::kHeight});
  Object& board = screen.AddBoard(kBoardSize);
  AddFeltTable(board);

  auto& bot = board.Child("BotHand")
                  .Anchor(anchor::kTop)
                  .At(0, -kEdge)
                  .Sized(kBoardSize.x - 4 * kEdge, kBotRowHeight)
                  .Add<BotHand>(SpreadOptions{.max_scale = 0.5f, .gap = 3, .fan = -5});

  // On a board 440 high the player's row ends at -220 + 12 + 160 = -48, and the computer's row
  // starts at 220 - 12 - 84 = 124. The table between them is 172 high around y = 38, and follows
  // when a row height changes.
  const float player_top = -kBoardSize.y / 2 + kEdge + kPlayerRowHeight;
  const float bot_bottom = kBoardSize.y / 2 - kEdge - kBotRowHeight;
  auto& table = board.Child("Table")
                    .At(0, (player_top + bot_bottom) / 2)
                    .Sized(kBoardSize.x, bot_bottom - player_top)
                    .Add<DropTarget>();

  // The parent stands midway between the piles, at x = -67, so that one veil can cover both. Its
  // children are placed relative to it: the stock at -45, the discards at 45.
  Object& piles = board.Child("Piles").At((kStockX + kDiscardsX) / 2, kPilesY);
  auto& stock =
      piles.Child("Stock").At(kStockX - piles.position.x, 0).Scaled(kPileScale).Add<MainPile>();
  auto& discards = piles.Child("Discards")
                       .At(kDiscardsX - piles.position.x, 0)
                       .Scaled(kPileScale)
                       .Add<DiscardPile>();
  // The distance between the piles plus one scaled card, with 8 to spare on each side and 6 above
  // and below.
  piles.Sized(kDiscardsX - kStockX + kCardSize.x * kPileScale + 16, kCardSize.y * kPileScale + 12);

  auto& close_area =
      board.Child("CloseArea").At(kCloseX, kPilesY).Sized(kCloseArea).Add<CloseGameArea>();

  Object& row = board.Child("PlayerHand")
                    .Anchor(anchor::kBottom)
                    .At(0, kEdge)
                    .Sized(kBoardSize.x - 2 * kEdge, kPlayerRowHeight);
  auto& player = row.Add<PlayerHand>(SpreadOptions{.max_scale = 0.82f, .gap = 4});
  auto& row_target = row.Add<DropTarget>();
  // It repeats the row's anchor and offset, so a row that is moved needs the same change here.
  Object& pick_area = board.Child("PickVeil").Anchor(anchor::kBottom).At(0, kEdge).Sized(row.size);
  auto& veils = root.Add<FocusVeils>(pick_area, piles);

  root.Add<GameManager>(
      GameManager::Parts{.stock = stock,
                         .discards = discards,
                         .player = player,
                         .bot = bot,
                         .close_area = close_area,
                         .veils = veils,
                         .table = table,
                         .row = row_target,
                         .reorder = screen.AddAid("Reorder", "rummy/sort"),
                         .turns = TurnMarks(screen.Status(), "rummy/you", "rummy/computer")});
}

}  // namespace merivalo::rummy
