#include "games/carrom/scene.h"

#include "engine/input/pointer_area.h"
#include "engine/physics/physics_world.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/render/mask.h"
#include "engine/render/shape.h"
#include "games/carrom/board_view.h"
#include "games/carrom/controller.h"
#include "games/carrom/rules.h"
#include "shell/frame/game_screen.h"
#include "shell/frame/tutorial_page.h"

namespace merivalo::carrom {
namespace {

constexpr float kUnitsPerMetre = 40;
constexpr float kInfoHeight = 36;
constexpr Vec2 kTableSize{2 * (kHalf + BoardView::kFrame) + 8,
                          2 * (kHalf + BoardView::kFrame) + 12 + kInfoHeight};

// The tutorial's pictures look at a part of the board, drawn as in the game: the player's end, or
// its middle from closer.
constexpr float kEndScale = 1.1f;
constexpr float kMiddleScale = 1.5f;
// Where the board's middle lies in a picture of the player's end, which puts the baseline a little
// below the picture's middle.
constexpr float kEndCentreY = kBaseline * kEndScale - 20;
constexpr Vec2 kEndCentre{0, kEndCentreY};
constexpr Vec2 kTableInset{12, 12};

// A point of the board in a picture of the player's end.
Vec2 AtEnd(Vec2 on_board) { return kEndCentre + on_board * kEndScale; }

Object& AddTable(Object& picture, Vec2 centre, float scale) {
  // Square, and inside the picture's round corners: a round mask would cut each of the board's
  // triangles along it in every frame.
  Object& window = picture.Child("Table").Sized(TutorialPage::kPictureSize - kTableInset);
  window.Add<Mask>();
  Object& board = window.Child("Board").At(centre).Scaled(scale).Sized(2 * kHalf, 2 * kHalf);
  board.Add<BoardView>();
  return board;
}

void AddToken(Object& board, Sprite sprite, Vec2 at, float radius = kTokenRadius) {
  board.Child("Token").At(at).Sized(2 * radius, 2 * radius).Add<Image>(sprite);
}

std::vector<TutorialPage> Tutorial() {
  return {
      {"carrom_tutorial_place",
       [](Object& picture) {
         Object& board = AddTable(picture, kEndCentre, kEndScale);
         AddToken(board, "carrom/orange", {-45, -62});
         AddToken(board, "carrom/blue", {50, -48});
         AddToken(board, "carrom/striker", {-50, -kBaseline}, kStrikerRadius);
         AddTutorialSwipe(picture, AtEnd({-70, -kBaseline}), AtEnd({45, -kBaseline}));
       }},
      {"carrom_tutorial_shoot",
       [](Object& picture) {
         Object& board = AddTable(picture, kEndCentre, kEndScale);
         AddToken(board, "carrom/orange", {-8, -60});
         AddToken(board, "carrom/blue", {55, -45});
         AddToken(board, "carrom/striker", {0, -kBaseline}, kStrikerRadius);
         // Pulled back from the striker, away from the piece that it is to hit.
         AddTutorialSwipe(picture, AtEnd({0, -kBaseline}), AtEnd({6, -kBaseline - 20}));
       }},
      {"carrom_tutorial_queen",
       [](Object& picture) {
         Object& board = AddTable(picture, {}, kMiddleScale);
         AddToken(board, "carrom/queen", {0, 0});
         AddToken(board, "carrom/orange", {-2 * kTokenRadius, 0});
         AddToken(board, "carrom/orange", {2 * kTokenRadius + 12, -22});
         AddToken(board, "carrom/blue", {-34, 30});
         AddToken(board, "carrom/blue", {30, 36});
       }},
  };
}

}  // namespace

void BuildScene(Object& root) {
  GameScreen& screen = root.Add<GameScreen>(GameScreenLook{
      .title = "game_carrom", .tutorial = Tutorial(), .status_height = TurnMark::kHeight});
  Object& table = screen.AddBoard(kTableSize);
  Object& info = table.Child("Info").DockTop(kInfoHeight - 4);
  Shape& panel = info.Add<Shape>(theme::kGold, Shape::kRound);
  Label& text =
      info.Child("Text").Stretch(Insets::Sides(12)).Add<Label>("", theme::Bold(15, theme::kInk));
  Object& field = table.Child("Field").At(0, -kInfoHeight / 2).Sized(2 * kHalf, 2 * kHalf);
  field.Add<BoardView>();
  PhysicsWorld& world = field.Add<PhysicsWorld>(kUnitsPerMetre);
  Object& zone = field.Child("Zone").At(0, -kBaseline).Sized(2 * kBaselineHalf + 24, 30);
  Shape& zone_image = zone.Add<Shape>(Color::Hex(0xFFC53D, 0), Shape::kRound);
  Line& front = field.Child("FrontLine").Add<Line>(kWhite.WithAlpha(0.85f), 3.f);
  Line& back = field.Child("BackLine").Add<Line>(theme::kCoral.WithAlpha(0.85f), 3.f);
  // The pointer is taken over the whole table, so that a pull may reach past the board.
  PointerArea& drag = table.Child("DragArea").Stretch(Insets::All(-20)).Add<PointerArea>();
  auto& game = root.Add<Carrom_Gamemanager>(Carrom_Gamemanager::Parts{
      .field = field,
      .world = world,
      .dragArea = drag,
      ._infoText = text,
      ._infoPanel = panel,
      ._zone0Image = zone_image,
      ._frontLine = front,
      ._backLine = back,
      .turns = TurnMarks(screen.Status(), "carrom/orange", "carrom/blue")});
  screen.AddHomeButton({&game, &Carrom_Gamemanager::ClickHome});
  screen.AddRestartButton({&game, &Carrom_Gamemanager::ClickReplay});
}

}  // namespace merivalo::carrom
