/*
 * Draws the picture for a win, a loss or a draw and keeps it moving. OnCreate builds the parts for
 * `type_` and stores pointers to those that move; Animate starts endless loops on them, so it must
 * come after OnCreate, with the same `type_`. The loops run in real time, whatever the time scale
 * is.
 */
#include "shell/frame/result_emblem.h"

#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/theme.h"

namespace merivalo {
namespace {

using Result = EndGamePopUpType;

Object& AddPicture(Object& parent, const char* name, Sprite sprite, Vec2 at, Vec2 size) {
  Object& picture = parent.Child(name).At(at).Sized(size);
  picture.Add<Image>(sprite);
  return picture;
}

Tween Swing(Object& sword, float side, Action on_clash) {
  // The sword starts at 45 * side, turns in to 10 * side, clashes and springs back to 45 * side,
  // so the next round begins without a jump. A round takes 0.5 + 0.1 + 0.2 + 1 = 1.8 s.
  return tween::Sequence(sword)
      .Append(tween::Rotate(sword, 10 * side, 0.5f).Eased(Ease::OutCubic))
      .AppendCallback(std::move(on_clash))
      .AppendInterval(0.1f)
      .Append(tween::Rotate(sword, 45 * side, 0.2f).Eased(Ease::OutBack))
      .AppendInterval(1)
      .Loops(kForever)
      .RealTime();
}

}  // namespace

void ResultEmblem::OnCreate() {
  Object& root = object();
  if (type_ == Result::win) {
    Object& rays = root.Child("Glow").Sized(150, 150);
    rays.Add<Image>("kit/glow", theme::kGold.WithAlpha(0.6f));
    _shakes = {&AddPicture(root, "Crown", "kit/crown", {0, 4}, {100, 84})};
    for (const Vec2 at : {Vec2{-68, 22}, Vec2{70, 30}}) {
      _shakes.push_back(&root.Child("Sparkle").At(at).Sized(20, 20));
      _shakes.back()->Add<Image>("icons/sparkle", theme::kGold);
    }
  } else if (type_ == Result::lose) {
    AddPicture(root, "Face", "kit/sad_face", {0, 2}, {80, 80});
    _angry = &AddPicture(root, "Angry", "kit/angry", {-44, 30}, {24, 24});
    // The parent carries the place and scale, so the drop's own y starts at 0, where its loop
    // returns it.
    _sweat =
        &AddPicture(root.Child("Brow").At(33, 22).Scaled(0.6f), "Sweat", "kit/sweat", {}, {28, 37});
  } else {
    root.Child("Disc").At(0, 2).Sized(80, 80).Add<Shape>(theme::kViolet, Shape::kRound);
    _leftSword = &AddPicture(root, "LeftSword", "kit/sword", {-20, -18}, {32, 88}).Rotated(-45);
    _rightSword = &AddPicture(root, "RightSword", "kit/sword", {20, -18}, {32, 88}).Rotated(45);
    // Off the centre, so a turn swings the long part of the sword.
    _leftSword->pivot = _rightSword->pivot = {0.5, 0.16};
  }
}

void ResultEmblem::Animate() {
  if (type_ == Result::win) {
    PlaySoundAtOnce("shell/win");
    for (Object* shaken : _shakes) tween::Shake(*shaken, 7, 4, 1).Loops(kForever).RealTime();
  } else if (type_ == Result::lose) {
    PlaySoundAtOnce("shell/lose");
    tween::Sequence(*this)
        .Append(tween::Shake(*_angry, 0.5f, 10))
        .AppendInterval(1)
        .Loops(kForever)
        .RealTime();
    tween::Sequence(*this)
        .Append(tween::MoveY(*_sweat, -45, 1).Eased(Ease::OutCubic))
        .AppendInterval(1.5f)
        .Append(tween::MoveY(*_sweat, 0, 0.1f).Eased(Ease::Linear))
        .AppendInterval(0.1f)
        .Loops(kForever)
        .RealTime();
  } else {
    // Both swords move in step, so one of them plays the sound for the pair.
    _swordsClashSequence = Swing(*_rightSword, +1, [] { PlaySoundAtOnce("shell/swords_clash"); });
    Swing(*_leftSword, -1, {});
  }
}

}  // namespace merivalo
