#include "games/carrom/scene.h"

#include "engine/input/pointer_area.h"
#include "engine/physics/physics_world.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/render/shape.h"
#include "games/carrom/board_view.h"
#include "games/carrom/controller.h"
#include "shell/frame/game_screen.h"

namespace merivalo::carrom {
namespace {

constexpr float kUnitsPerMetre = 40;
constexpr float kInfoHeight = 36;
constexpr Vec2 kTableSize{2 * (kHalf + BoardView::kFrame) + 8,
                          2 * (kHalf + BoardView::kFrame) + 12 + kInfoHeight};

void AddToken(Object& picture, Sprite sprite, Vec2 at, float size) {
  picture.Child("Token").At(at).Sized(size, size).Add<Image>(sprite);
}

std::vector<TutorialPage> Tutorial() {
  return {
      {"carrom_tutorial_place",
       [](Object& picture) {
         AddToken(picture, "carrom/striker", {-40, -30}, 30);
         AddTutorialSwipe(picture, {-60, -30}, {40, -30});
       }},
      {"carrom_tutorial_shoot",
       [](Object& picture) {
         AddToken(picture, "carrom/striker", {0, -20}, 30);
         AddToken(picture, "carrom/orange", {0, 56}, 24);
         AddTutorialSwipe(picture, {0, -20}, {0, -70});
       }},
      {"carrom_tutorial_queen",
       [](Object& picture) {
         AddToken(picture, "carrom/queen", {-36, 10}, 30);
         AddToken(picture, "carrom/orange", {36, 10}, 30);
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
