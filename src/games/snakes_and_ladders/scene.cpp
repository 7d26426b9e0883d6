/*
 * Puts the game's screen together: the board with its two tokens, the die on its sliding stand,
 * the hidden end window and the tutorial. BuildScene makes the parts first and hands them to
 * SS_GameManager as references, so they must live as long as it does. The manager then runs the
 * match, and the screen's home and restart buttons lead to the same methods as those of the end
 * window.
 */
#include "games/snakes_and_ladders/scene.h"

#include "engine/render/image.h"
#include "games/snakes_and_ladders/board_view.h"
#include "games/snakes_and_ladders/controller.h"
#include "games/snakes_and_ladders/end_window.h"
#include "shell/frame/game_screen.h"
#include "shell/kit/die_view.h"

namespace merivalo::snakes_and_ladders {
namespace {

constexpr Color kMine = theme::kSky;
constexpr Color kTheirs = theme::kCoral;
constexpr float kDiceStrip = 84;
constexpr Vec2 kTableSize{BoardView::kSize.x, BoardView::kSize.y + kDiceStrip};

Object& AddToken(Object& board, const char* name, Color color) {
  Object& token = board.Child(name).Sized(25, 33);
  // The pivot lies low in the picture, so the pawn stands on its place instead of being centred
  // over it.
  token.pivot = {0.5f, 0.2f};
  // SS_GameManager::Start reads the colour of this Image for the turn marks, so a token must have
  // one.
  token.Add<Image>("snakes_and_ladders/pawn", color);
  return token;
}

// A corner of the board with one token, for the tutorial's pictures.
void AddExample(Object& picture, int from, int to) {
  // Built at full size and then scaled, so that fixed measures such as the number size and rail
  // width shrink along with the squares.
  Object& board = picture.Child("Example").Sized(BoardView::kSize).Scaled(0.5f).At(0, 0);
  BoardView& view = board.Add<BoardView>();
  AddToken(board, "Mine", kMine).At(view.TokenPlace(from, true));
  // `to` is the square of the computer's token, not the goal of a move; below 0 leaves that token
  // out.
  if (to >= 0) AddToken(board, "Theirs", kTheirs).At(view.TokenPlace(to, false));
}

std::vector<TutorialPage> Tutorial() {
  // Examples take indices from 0. The 27 is square 28, at the foot of a ladder, and the 16 is
  // square 17, at the head of a snake; the 96 is square 97, three short of the end.
  return {
      {"snakes_tutorial_roll",
       [](Object& picture) {
         picture.Child("Die").At(-40, 0).Sized(64, 64).Add<DieView>().SetFace(5);
         AddTutorialHand(picture, {-30, -10});
         picture.Child("Pawn").At(48, -4).Sized(44, 58).Add<Image>("snakes_and_ladders/pawn",
                                                                   kMine);
       }},
      {"snakes_tutorial_jump", [](Object& picture) { AddExample(picture, 27, 16); }},
      {"snakes_tutorial_finish", [](Object& picture) { AddExample(picture, 96, 80); }},
  };
}

}  // namespace

void BuildScene(Object& root) {
  GameScreen& screen = root.Add<GameScreen>(GameScreenLook{.title = "game_snakes_and_ladders",
                                                           .tutorial = Tutorial(),
                                                           .status_height = TurnMark::kHeight});
  Object& table = screen.AddBoard(kTableSize);
  Object& board = table.Child("Board").Anchor(anchor::kTop).Sized(BoardView::kSize).At(0, -6);
  BoardView& view = board.Add<BoardView>();
  Object& strip = table.Child("Dice").DockBottom(kDiceStrip - 12);
  Object& stand = strip.Child("Stand").Sized(72, 72);
  // The Image goes on before SS_TurnBar, whose OnCreate looks it up to tint it.
  stand.Add<Image>("snakes_and_ladders/stand", kMine);
  auto& bar = stand.Add<SS_TurnBar>(kMine, kTheirs);
  // The die is a child of the stand, so it slides along as SS_TurnBar moves its object.
  DieView& dice = stand.Child("Die").Sized(52, 52).Add<DieView>();
  dice.object().name = "Die";
  // The end window waits at the lower of its two heights and inactive, the state from which
  // CR_EndAnimation brings it in. The turn marks go into the status strip, whose height was set
  // for them above.
  auto& game = root.Add<SS_GameManager>(SS_GameManager::Parts{
      .board = view,
      .myPoint = AddToken(board, "MyToken", kMine),
      .aiPoint = AddToken(board, "AiToken", kTheirs),
      .dice = dice,
      .turnBar = bar,
      .endWindow = root.Child("EndWindow")
                       .At(0, SS_GameManager::endWindowPositions.y)
                       .Inactive()
                       .Add<SS_EndWindow>(),
      .turns = TurnMarks(screen.Status(), "snakes_and_ladders/pawn", "snakes_and_ladders/pawn")});
  screen.AddHomeButton({&game, &SS_GameManager::ClickMenu});
  screen.AddRestartButton({&game, &SS_GameManager::ClickReiniciar});
}

}  // namespace merivalo::snakes_and_ladders
