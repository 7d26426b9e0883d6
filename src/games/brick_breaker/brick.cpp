/*
 * Runs one brick from its creation to its end: its looks, the hits it takes, its steps down and
 * its greying at game over. A hit from a ball or a shot sends the score, may drop a power-up, and
 * then either weakens the brick by one state or breaks it. The kind's record supplies the states,
 * while the game's events drive the steps, pauses and the end. Movement and flinch are tweens on
 * the object, the star's shimmer is one on the view, and each group is stopped separately.
 */
#include "games/brick_breaker/brick.h"

#include "engine/anim/particles.h"
#include "engine/anim/tween.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "games/brick_breaker/controller.h"
#include "games/brick_breaker/drifters.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/theme.h"
#include "shell/rush/crown_rush_manager.h"

namespace merivalo::brick_breaker {
namespace {

constexpr int kCrownsInAHundred = 4;
constexpr float kStarCycleSeconds = 1;
constexpr float kDeathDelayPerRow = 0.02f;
constexpr float kFlinchSeconds = 0.2f;

}  // namespace

void Brick::OnCreate() {
  view_ = &object().Add<BrickView>();
  // Needs view_, which SetState writes to, and the object's position, from which a start brick
  // takes its colour.
  SetState(BrickData_.StartingState(Game().CurrentDificulty()));
  // Draws of 96 to 99 give a crown, 4 in 100. Outside crown rush no number is drawn.
  if (InCrownRush() && Random().Range(0, 100) >= 100 - kCrownsInAHundred) {
    goCorona = &object().Child("Crown").Sized(27, 17);
    // On a dark plate, or it would be lost on the gold and orange rows.
    goCorona->Add<Shape>(theme::kMidnight, Shape::kRound);
    goCorona->Child("Picture").Sized(18, 18).Add<Image>("kit/crown");
  }

  auto& box = object().Add<BoxCollider>(kCellSize);
  box.layer = layer::kBrick;
  box.touches = layer::kBall | layer::kShot;
  box.OnCollision.Add(this, [this](const Collision&) { CheckBallCollision(); });
  // A superball's solid collider ignores bricks and its trigger reports here instead, so a touch
  // still counts as one hit.
  box.OnTriggerEnter.Add(this, [this](Collider&) { CheckBallCollision(); });
}

void Brick::OnEnable() {
  Events().BringAllBrickDown.Add(this, &Brick::MoveDown);
  Events().Pause.Add(this, [this] { descent_.Pause(); });
  Events().Unpause.Add(this, [this] { descent_.Play(); });
  Events().AddGameOver({this, &Brick::GameOver});
}

int Brick::Row() const { return RowAt(object().position.y); }

void Brick::SetState(int state) {
  _currenState = state;
  view_->face = State().Sprite;
  switch (BrickData_.Type) {
    case ScriptableBrick::BrickType::normal:
      return SetCurrentStateColor();
    case ScriptableBrick::BrickType::StartBrick:
      return SetStartBlockColor();
    case ScriptableBrick::BrickType::PowerBrick:
      return SetStarGradientAnimation();
  }
}

void Brick::SetStartBlockColor() {
  const int height = Game().tuning.maxHeight;
  // With a maxHeight of 12, row 3 gives 0.25. The start kind has a single state, so the colour is
  // set once and stays as the brick descends.
  view_->tint = State().Gradient.Evaluate(height == 0 ? 0 : static_cast<float>(Row()) / height);
}

void Brick::SetStarGradientAnimation() {
  const auto shimmer = [this](float t) { view_->tint = State().Gradient.Evaluate(t); };
  // Sets the first colour at once, without waiting for the tween.
  shimmer(0);
  tween::Progress(*view_, kStarCycleSeconds, shimmer).Eased(Ease::Linear).Loops(kForever);
}

void Brick::CheckBallCollision() {
  bool dropped = false;
  // A static brick skips the score and the drop but still breaks.
  if (!State().Static) {
    Events().BrickBroken(State().Score);
    dropped = SpawnPowerUp();
  }
  // A drop has a sound of its own. At once, as the hit that passes crown rush stops the time.
  if (!dropped) PlaySoundAtOnce(_currenState > 0 ? "brick_breaker/crack" : "brick_breaker/break");
  if (_currenState == 0) return Break();
  // A game brick that starts in state 2 sends scores of 5, 4 and 4 over its three hits.
  SetState(_currenState - 1);
  tween::PunchScale(object(), -0.2f, kFlinchSeconds);
}

bool Brick::SpawnPowerUp() {
  const Arkanoid_GameManager& game = Game();
  // A star always drops the superball; for the others the draw may come up empty.
  const std::optional<PowerUpKind> kind =
      IsStar()
          ? PowerUpKind::SuperBall
          : DrawPowerUp(game.tuning, game.PowerUpsFalling(), game.CurrentBallsInGame(), Random());
  if (kind) PowerUp::Drop(*kind, object().position);
  return kind.has_value();
}

// Only its crumbs stay, so that a step which is under way cannot end the game.
void Brick::Break() {
  if (IsStar()) --Game().currentPowerBlocks;
  if (HasCrown()) CollectCrown(object());
  // Uses the tint of this moment, so a star's crumbs take whatever colour its shimmer had reached.
  ParticleStyle crumbs = ParticleStyle::Burst(view_->tint);
  crumbs.shape = ParticleShape::Strip;
  crumbs.spin = {-400, 400};
  Particles::PlayOnce(Game().field.Effects(), object().position, std::move(crumbs));
  tween::KillAll(object());
  RemoveAtOnce();
}

void Brick::MoveDown() {
  if (State().Static) return;
  const int row = Row();
  descent_ =
      tween::MoveY(object(), CellCenter(0, row - 1).y, Game().tuning.GoingDownAnimationTime())
          .Delay(std::max(row, 0) * kStepDelayPerRow)
          .Eased(Ease::InCirc)
          .OnComplete({this, [this] {
                         // Asked on landing, when the position gives the new row.
                         if (Row() <= Game().tuning.gameOverHeight) Events().BrickArrivedDown();
                       }});
}

void Brick::GameOver() {
  Invoke(Seconds(std::max(Row(), 0) * kDeathDelayPerRow), [this] { DeathColor(); });
}

void Brick::DeathColor() {
  // The shimmer would otherwise paint over the white.
  tween::KillAll(*view_);
  view_->tint = kWhite;
  view_->face = "brick_breaker/face_dead";
}

}  // namespace merivalo::brick_breaker
