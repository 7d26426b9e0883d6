/*
 * Draws the four tutorial pages from the views and brick records that the game itself uses, so the
 * pictures follow its looks. Small helpers place bricks, a paddle and a ball with its path, and
 * each page function combines them at fixed places. Tutorial pairs every text key with its drawing
 * function.
 */
#include "games/brick_breaker/tutorial.h"

#include "engine/render/shape.h"
#include "games/brick_breaker/brick_records.h"
#include "games/brick_breaker/field.h"
#include "games/brick_breaker/views.h"
#include "shell/kit/theme.h"

namespace merivalo::brick_breaker {
namespace {

// One character a cell: a digit for the hits that a later brick takes, '*' for the star block, and
// 'a' to 'f' for the shades of the starting wall.
void AddBricks(Object& picture, float top, std::initializer_list<std::string_view> rows) {
  const BrickRecords records;
  float y = top;
  for (const std::string_view row : rows) {
    for (size_t i = 0; i < row.size(); ++i) {
      if (row[i] == ' ') continue;
      // Digits and '*' come before 'a' in the character set, so this holds for letters only.
      const bool star = row[i] == '*', shaded = row[i] >= 'a';
      // The digits count from 1 and the states from 0: '3' takes States[2]. Any character other
      // than those described above would index out of range.
      const auto& state = star     ? records._starBrick.States[0]
                          : shaded ? records._startBrick.States[0]
                                   : records._gameBrick.States[row[i] - '1'];
      // The letters step through the gradient in sixths: 'a' is 0, 'c' a third, 'f' five sixths.
      const Color tint =
          star || shaded ? state.Gradient.Evaluate((row[i] - 'a') / 6.f) : state.color;
      // Centres the row: with seven characters the first cell lies at -111 and the last at 111.
      // Spaces count, so gaps keep their width.
      picture.Child("Brick")
          .At((i - (row.size() - 1) / 2.f) * kCellSize.x, y)
          .Add<BrickView>(tint, state.Sprite);
    }
    // The y axis points up, so the rows run from top to bottom in the order given.
    y -= kCellSize.y;
  }
}

void AddPaddle(Object& picture, Vec2 place, float units, bool armed = false) {
  // The guns come with every drawn paddle and are switched off unless the page wants them.
  for (Object* gun : DrawPaddle(picture.Child("Paddle").At(place).Sized(units * kUnit, kUnit))) {
    gun->SetActive(armed);
  }
}

// A ball at the end of `path`.
void AddFlight(Object& picture, std::vector<Vec2> path, bool blazing = false) {
  // Copied before the path is moved into the line below.
  const Vec2 end = path.back();
  const Color streak = blazing ? theme::kOrange.WithAlpha(0.7f) : theme::kSky.WithAlpha(0.4f);
  picture.Child("Path").Add<Line>(streak, blazing ? 8.f : 3.f, std::move(path));
  picture.Child("Ball").At(end).Add<BallView>().blazing = blazing;
}

void DrawSteering(Object& picture) {
  AddBricks(picture, 68, {"ccccccc", "bbbb bb"});
  AddFlight(picture, {{-30, -22}, {18, 22}});
  AddPaddle(picture, {-44, -38}, 3);
  AddTutorialHand(picture, {-44, -42});
}

void DrawWall(Object& picture) {
  // The digits are later bricks above, the letters the starting wall beneath them, with gaps where
  // bricks are gone.
  AddBricks(picture, 68, {"3333333", "2212 22", "f ff  f", "ee    e"});
  picture.Child("Line").At(0, -24).Sized(260, 0).Add<DangerLine>();
  AddFlight(picture, {{-4, -48}, {30, 14}});
  AddPaddle(picture, {-16, -58}, 3);
}

void DrawPowerUps(Object& picture) {
  const Tuning tuning;
  // Four kinds, 62 apart, land at -93, -31, 31 and 93, which is centred. A different number in the
  // tuning would need another start.
  float x = -93;
  for (const PowerUpKind kind : tuning.powerUps) {
    AddPowerUpView(picture, kind, {x, 44}).Scaled(1.4f);
    x += 62;
  }
  // The shots fly 50 dp from the middle, inside the ends of the 125 dp paddle drawn below.
  for (const float side : {-2 * kUnit, 2 * kUnit}) AddShotView(picture, {side, -12});
  AddPaddle(picture, {0, -58}, tuning.bigPlayerSize, true);
}

void DrawSuperball(Object& picture) {
  AddBricks(picture, 68, {"ddddd d", "c*cc  c", "bbbb bb"});
  // The default list of drops lacks this kind, so the page before does not show it.
  AddPowerUpView(picture, PowerUpKind::SuperBall, {-74, -16}).Scaled(1.2f);
  AddFlight(picture, {{-6, -46}, {72, 62}}, true);
  AddPaddle(picture, {-24, -58}, 3);
}

}  // namespace

std::vector<TutorialPage> Tutorial() {
  // The order here is the order of the pages in the list.
  return {{"bricks_tutorial_steer", DrawSteering},
          {"bricks_tutorial_wall", DrawWall},
          {"bricks_tutorial_power_ups", DrawPowerUps},
          {"bricks_tutorial_star", DrawSuperball}};
}

}  // namespace merivalo::brick_breaker
