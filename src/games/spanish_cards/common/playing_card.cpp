/*
 * Moves a played card from the hand to the table and then off it. During the flight only the
 * content moves, stepped by Update, while the object keeps its place in the hand. LandOn transfers
 * what the content shows to the object under its new parent, and SweepTowards leaves the last
 * movement to an animator clip.
 */
#include "games/spanish_cards/common/playing_card.h"

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "games/spanish_cards/common/shell_game.h"
#include "shell/kit/theme.h"

namespace merivalo::spanish_cards {
namespace {

constexpr float kSweepSeconds = 0.35f;
constexpr float kSweepDistance = 3 * kTableUnit;
// A small card of the computer's grows to this as it is played, so that it can be read.
constexpr float kMinPlayedScale = 0.75f;
constexpr float kStraightenPerFrame = 0.35f;

// Moves, turns and fades the content together. A direction of +1 adds to the world y and -1
// subtracts from it, and the sign also sets the way it turns.
Tween Sweep(Object& content, float direction) {
  content.draw_order = theme::layer::kDragged;
  const Vec2 away = content.WorldPosition() + Vec2{0, direction * kSweepDistance};
  return tween::Sequence(content)
      .Append(tween::MoveInWorld(content, away, kSweepSeconds).Eased(Ease::InBack))
      .Join(tween::Rotate(content, 25 * direction, kSweepSeconds).Eased(Ease::InQuad))
      .Join(tween::Fade(content.GetOrAdd<CanvasGroup>(), 0, kSweepSeconds).Eased(Ease::InQuart));
}

}  // namespace

void PlayingCard::OnCreate() {
  Ctrl_Carta::OnCreate();
  Anim().Define("arriba", [this] { return Sweep(Content(), +1); });
  Anim().Define("abajo", [this] { return Sweep(Content(), -1); });
}

void PlayingCard::MoverCentro(Vec2 vPos) {
  // The animator is off during the flight, so that its clips and Update do not both move the
  // content.
  Anim().SetEnabled(false);
  Content().draw_order = theme::layer::kDragged;
  vPosObj = vPos;
  moviendo = true;
}

float PlayingCard::PlayedHeight() const {
  // An object at scale 0.5 is grown by 0.75 / 0.5 = 1.5 and is seen at 0.75. One at scale 1 keeps
  // its size.
  const float grown = std::max(1.f, kMinPlayedScale / object().scale.x);
  return object().ToWorld().Scale().y * object().size.y * grown;
}

void PlayingCard::Update() {
  if (!moviendo || !GameRuns()) return;
  Object& content = Content();
  // The speed is 20 * 72 = 1440 dp a second, so kPlaySeconds covers up to 216 dp.
  content.SetWorldPosition(MoveTowards(content.WorldPosition(), vPosObj, velMov * Time::Delta()));
  const float t = Time::FrameFraction(kStraightenPerFrame);
  // The content turns towards the opposite of its object's tilt, so the two cancel out and the
  // card looks straight.
  content.Rotated(Lerp(content.rotation, -object().rotation, t))
      .Scaled(Lerp(content.scale.x, std::max(1.f, kMinPlayedScale / object().scale.x), t));
}

void PlayingCard::ReiniciarPos() {
  moviendo = false;
  Content().At({}).Rotated(0).Scaled(1).draw_order.reset();
  Anim().SetEnabled(true);
}

void PlayingCard::LandOn(Object& area) {
  Object& card = object();
  // The position is read before the change of parent, which can move the content on the screen.
  // Rotation and scale are then folded into the object, for example 0.5 * 1.5 = 0.75, before
  // ReiniciarPos clears them from the content. In another order the card would jump.
  const Vec2 seen_at = Content().WorldPosition();
  card.SetParent(area);
  card.Rotated(card.rotation + Content().rotation).Scaled(card.scale.x * Content().scale.x);
  card.SetWorldPosition(seen_at);
  ReiniciarPos();
  Content().SetActive(true);
  MostrarCarta();
}

void PlayingCard::SweepTowards(int player) {
  // Update would otherwise keep pulling the content back to vPosObj during the sweep.
  moviendo = false;
  Anim().SetEnabled(true);
  Anim().Trigger(player == kComputer ? "arriba" : "abajo");
}

void PlayingCard::Tapped() {
  // A card with no ShellGame above it ignores the tap.
  if (auto* game = object().GetInParents<ShellGame>()) game->CardTapped(*this);
}

}  // namespace merivalo::spanish_cards
