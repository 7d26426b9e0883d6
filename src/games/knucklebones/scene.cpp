/*
 * Builds a match's objects under one root: the shell's game screen first, then the table on it
 * with the two side boards, the spawn points and the badge. The game manager is added once those
 * exist, because it is handed references to them. The home and restart buttons come last, since
 * they are bound to the manager. The tutorial's pictures are made by callbacks that place real
 * dice views in a picture object.
 */
#include "games/knucklebones/scene.h"

#include "engine/render/image.h"
#include "games/knucklebones/board_view.h"
#include "games/knucklebones/controller.h"
#include "games/knucklebones/end_game_up.h"
#include "shell/frame/game_screen.h"
#include "shell/kit/die_view.h"

namespace merivalo::knucklebones {
namespace {

constexpr Vec2 kTableSize{336, 596};
constexpr float kBoardY = 180;
constexpr float kSpawnX = 118;

// A column of faces for the tutorial's pictures, coloured by how often each occurs.
void AddColumn(Object& picture, float x, std::initializer_list<int> faces, bool cross = false) {
  // Faces run downwards from y = 44 in steps of 44, so three of them sit at 44, 0 and -44 with a
  // gap of 4 between dice 40 high.
  float y = 44;
  for (const int face : faces) {
    DieView& die = picture.Child("Die").At(x, y).Sized(40, 40).Add<DieView>();
    die.SetFace(face);
    // Counted over the whole column for each die: in {2, 2, 5} both twos come out as Twice and the
    // five as Single. With `cross` set the count is ignored.
    const auto count = std::ranges::count(faces, face);
    ColourDie(die,
              cross        ? Repeats::Cross
              : count == 3 ? Repeats::Thrice
              : count == 2 ? Repeats::Twice
                           : Repeats::Single,
              0);
    y -= 44;
  }
}

std::vector<TutorialPage> Tutorial() {
  return {
      {"knucklebones_tutorial_place",
       [](Object& picture) {
         picture.Child("Die").At(-60, 20).Sized(52, 52).Add<DieView>().SetFace(4);
         AddTutorialSwipe(picture, {-60, 20}, {40, -30});
       }},
      {"knucklebones_tutorial_score",
       [](Object& picture) {
         AddColumn(picture, -60, {4, 4, 4});
         AddColumn(picture, 0, {2, 2, 5});
         AddColumn(picture, 60, {6, 1, 3});
       }},
      {"knucklebones_tutorial_destroy",
       [](Object& picture) {
         // The crossed pair of threes stands beside a column holding a single three, so the two
         // columns share a face.
         AddColumn(picture, -40, {3, 3}, true);
         AddColumn(picture, 40, {3});
       }},
  };
}

}  // namespace

void BuildScene(Object& root) {
  GameScreen& screen = root.Add<GameScreen>(GameScreenLook{
      .title = "game_knucklebones", .tutorial = Tutorial(), .status_height = TurnMark::kHeight});
  Object& table = screen.AddBoard(kTableSize);
  // Y grows upwards, so the rival's side takes the upper half of the table and the player's the
  // lower.
  SideBoard& rival = table.Child("Rival").At(0, kBoardY).Add<SideBoard>(false);
  SideBoard& player = table.Child("Player").At(0, -kBoardY).Add<SideBoard>(true);
  Object& rival_spawn = table.Child("RivalSpawn").At(-kSpawnX, 0).Sized(56, 56);
  Object& player_spawn = table.Child("PlayerSpawn").At(kSpawnX, 0).Sized(56, 56);
  Object& record = table.Child("Record").At(0, 0).Sized(46, 46);
  record.Add<Image>("knucklebones/badge");
  auto& game = root.Add<KNB_GameManager>(KNB_GameManager::Parts{
      .rival = rival,
      .player = player,
      ._rivalSpawnPoint = rival_spawn,
      ._playerSpawnPoint = player_spawn,
      ._refreshDice = screen.AddAid("Refresh", "icons/shuffle"),
      ._record = record,
      .turns = TurnMarks(screen.Status(), "knucklebones/seat", "knucklebones/seat")});
  // A result panel of the game's own, which the match leaves hidden: the shell's pop-up shows the
  // result.
  table.Child("EndGameUp")
      .At(0, -kTableSize.y)
      .Sized(kTableSize.x - 36, 160)
      .Inactive()
      .Add<EndGameUp>(0.f);
  screen.AddHomeButton({&game, &KNB_GameManager::ClickHome});
  screen.AddRestartButton({&game, &KNB_GameManager::ClickReplay});
}

}  // namespace merivalo::knucklebones
