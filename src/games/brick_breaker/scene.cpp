#include "games/brick_breaker/scene.h"

#include "engine/ui/fit_box.h"
#include "games/brick_breaker/controller.h"
#include "games/brick_breaker/paddle.h"
#include "games/brick_breaker/score.h"
#include "games/brick_breaker/spawner.h"
#include "games/brick_breaker/tutorial.h"
#include "shell/frame/game_screen.h"
#include "shell/kit/text.h"

namespace merivalo::Arkanoid {
namespace {

constexpr BackdropColors kBackdrop{Color::Hex(0x4A2A96), Color::Hex(0x1B1548)};
constexpr Vec2 kBoardSize = kFieldSize + Vec2{8, 8};

// The field is tall, so on a short canvas the scores stand beside it and not above it.
class ScorePlacer : public Component {
 public:
  ScorePlacer(Object& room, Object& score, Object& best)
      : room_(room), score_(score), best_(best) {}

 private:
  static constexpr float kBoxHeight = 48;
  static constexpr float kGap = 5;
  static constexpr float kSideBoxWidth = 68;
  // How far a box at the side reaches into the screen's margin.
  static constexpr float kOverhang = 4;

  void Start() override { LateUpdate(); }
  void LateUpdate() override {
    const Vec2 area = object().Size();
    const float strip = kBoxHeight + kGap;
    const float side = kSideBoxWidth + kGap - kOverhang;
    const Vec2 board = Fitted(area - Vec2{0, strip});
    if (const Vec2 between = Fitted(area - Vec2{2 * side, 0}); between.x > board.x) {
      room_.Stretch(Insets::Sides(side));
      return Place({kSideBoxWidth, kBoxHeight},
                   {(between.x + kSideBoxWidth) / 2 + kGap, (between.y - kBoxHeight) / 2});
    }
    room_.Stretch({.top = strip});
    Place({(board.x - kGap) / 2, kBoxHeight}, {(board.x + kGap) / 4, (board.y + kGap) / 2});
  }
  static Vec2 Fitted(Vec2 room) {
    return kBoardSize * std::min(room.x / kBoardSize.x, room.y / kBoardSize.y);
  }
  void Place(Vec2 size, Vec2 right_place) {
    score_.Sized(size).At(-right_place.x, right_place.y);
    best_.Sized(size).At(right_place);
  }

  Object& room_;
  Object& score_;
  Object& best_;
};

}  // namespace

void BuildScene(Object& root) {
  GameScreen& screen = root.Add<GameScreen>(
      GameScreenLook{.title = "game_brick_breaker", .backdrop = kBackdrop, .tutorial = Tutorial()});
  Object& area = screen.BoardArea();
  Object& room = area.Child("Room").Stretch();
  Object& fit = room.Child("Fit");
  fit.Add<FitBox>(kBoardSize);
  Object& inside = DrawCabinet(fit.Child("Board").Sized(kBoardSize));
  Object& danger_line = inside.Child("DangerLine").Sized(kFieldSize.x, 0);
  danger_line.Add<DangerLine>();
  Object& hint = inside.Child("Hint").At(0, -30).Sized(300, 64).Inactive();
  AddText(hint, "bricks_hint_launch", theme::Paragraph(20, theme::kMist));

  root.Add<EventsManager>();
  Field& field = inside.Add<Field>();
  const Tuning& tuning = root.Add<Arkanoid_GameManager>(field).tuning;
  danger_line.position.y = CellCenter(0, tuning.gameOverHeight).y + kCellSize.y / 2;
  field.Bricks().Add<BrickSpawner>();
  Object& paddle = inside.Child("Paddle");
  paddle.Add<Player>(hint);
  paddle.SetSiblingIndex(field.Balls().SiblingIndex());

  auto& score = area.Child("Score").Add<StatBox>("kit_score");
  auto& best = area.Child("Best").Add<StatBox>("kit_best");
  area.Add<ScorePlacer>(room, score.object(), best.object());
  root.Add<Score>(score, best);
}

}  // namespace merivalo::Arkanoid
