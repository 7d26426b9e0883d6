/*
 * Stages the short scenes that end a word, from line figures, pictures, tweens and particles. The
 * two Play functions pick a scene by number; its builder adds objects to the given stage, starts
 * their motion and returns at once, while later sounds and effects wait inside sequences. Figures
 * are posed by turning limbs about their joints, and positions are relative to the stage. Endless
 * loops are not stopped here: GallowsView destroys the old stage before it plays another scene.
 */
#include "games/words/hangman/vignettes.h"

#include "engine/anim/particles.h"
#include "engine/anim/tween.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "engine/ui/canvas_group.h"
#include "games/words/hangman/gallows_view.h"
#include "games/words/hangman/scene_sounds.h"
#include "shell/kit/slab.h"
#include "shell/kit/theme.h"

namespace merivalo::hangman {
namespace {

constexpr float kLimbWidth = 5;
constexpr float kArmLength = 22;
constexpr float kLegLength = 28;
constexpr float kTorsoLength = 32;
constexpr float kShoulders = 26;
constexpr float kHeadSize = 28;
// The top of the hill, where a standing man's feet are.
constexpr float kGround = -59;
// The hips stand at -32. A leg of 28 turned by 22 degrees reaches about 26 down, so the feet end
// near -58, just above the ground.
constexpr float kStandingHips = kGround + 27;

using Sounds = HM_SonidosAnimaciones;

Object& AddLimb(Object& parent, std::string name, Vec2 joint, float length, float degrees) {
  Object& limb = parent.Child(std::move(name)).At(joint).Rotated(degrees);
  // The line starts at the limb's own origin and hangs down from it, so rotating the object turns
  // the limb about its joint.
  limb.Add<Line>(kFigureInk, kLimbWidth, std::vector<Vec2>{{0, 0}, {0, -length}});
  return limb;
}

// Binds one of the sound methods to its object, so that a sequence can call it when its moment
// comes.
Action Call(Sounds& sounds, void (Sounds::*play)()) { return {&sounds, play}; }

// Swings a limb between two angles for as long as the scene lasts.
void Swing(Object& limb, float from, float to, float seconds) {
  // Sets the starting angle first, since the tween runs from the current angle. One pass takes
  // `seconds`, so there and back takes twice that.
  limb.Rotated(from);
  tween::Rotate(limb, to, seconds).Eased(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
}

void Bounce(Object& object, float height, float seconds) {
  // The height is added to the present position, so the object must be in its place before this is
  // called.
  tween::MoveY(object, object.position.y + height, seconds)
      .Eased(Ease::OutQuad)
      .Loops(kForever, Loop::Yoyo);
}

Object& AddPicture(Object& stage, std::string name, Vec2 at, Vec2 size) {
  // The name serves twice, for the child and for the picture file under "hangman/", so it is
  // copied here and not moved.
  Object& picture = stage.Child(name).At(at).Sized(size);
  picture.Add<Image>("hangman/" + name);
  return picture;
}

// A white veil that flashes over the whole scene at `at`.
void Flash(Object& stage, float at, Action sound) {
  Object& veil = stage.Child("Flash").Sized(GallowsView::kSize);
  Shape& light = veil.Add<Shape>(kWhite, 20.f);
  // Starts fully transparent, so the veil does not hide the scene during the wait.
  light.color.a = 0;
  tween::Sequence(light)
      .AppendInterval(at)
      .AppendCallback(std::move(sound))
      .Append(tween::Fade(light, 0.9f, 0.06f))
      .Append(tween::Fade(light, 0, 0.4f));
}

void Hammock(Object& stage, Sounds& sounds) {
  sounds.PlayPlaya();
  Object& sun = stage.Child("Sun").At(88, 52).Sized(30, 30);
  sun.Add<Shape>(theme::kGold, Shape::kRound);
  tween::Scale(sun, 1.12f, 0.8f).Eased(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
  AddPicture(stage, "palm", {-84, -12}, {58, 96});
  // The negative x scale mirrors the same picture, so the two palms face each other.
  AddPicture(stage, "palm", {84, -12}, {58, 96}).scale.x = -1;
  // It swings from the trees' tops.
  Object& swing = stage.Child("Hammock").At(0, 22);
  std::vector<Vec2> cloth;
  for (int i = 0; i <= 8; ++i) {
    const float x = -72 + 18.f * i;
    // A parabola through nine points: 0 at both ends, x = -72 and 72, and -26 in the middle. At x
    // = -36 it gives -26 * (1 - 0.25) = -19.5.
    cloth.push_back({x, -26 * (1 - (x / 72) * (x / 72))});
  }
  swing.Child("Cloth").Add<Line>(theme::kCoral, 6.f, cloth);
  // The man is a child of the swing, so he rocks with the cloth; the turn by -90 lays him down in
  // it.
  const Figure man = AddFigure(swing, {-16, -14});
  man.root->Rotated(-90);
  man.leftArm->Rotated(170);
  man.rightArm->Rotated(150);
  Swing(*man.leftLeg, -10, 4, 0.9f);
  // Starts at one end of the arc, so that the loop rocks evenly between -4 and 4 degrees.
  swing.Rotated(-4);
  tween::Rotate(swing, 4, 1.1f).Eased(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
}

void Dance(Object& stage, Sounds& sounds) {
  sounds.PlayBaile();
  const Figure man = AddFigure(stage, {0, kStandingHips});
  // The bounce and the legs share a time of 0.25, which keeps them in step; the arms take 0.5 and
  // move at half that pace.
  Bounce(*man.root, 7, 0.25f);
  Swing(*man.leftArm, -150, -40, 0.5f);
  Swing(*man.rightArm, 40, 150, 0.5f);
  Swing(*man.leftLeg, -30, -8, 0.25f);
  Swing(*man.rightLeg, 8, 30, 0.25f);
  // No opening burst, just a steady three notes a second for as long as the scene lasts.
  ParticleStyle notes{.colors = {theme::kViolet, theme::kIndigo, theme::kCoral},
                      .sprite = "hangman/note",
                      .burst = 0,
                      .rate = 3,
                      .lifetime = {1.2f, 1.6f},
                      .size = {16, 20},
                      .speed = {25, 40},
                      .direction = {60, 120},
                      .spin = {-40, 40}};
  stage.Child("Notes").At(0, 30).Sized(90, 20).Add<Particles>(notes);
}

void Selfie(Object& stage, Sounds& sounds) {
  const Figure man = AddFigure(stage, {-8, kStandingHips});
  man.rightArm->Rotated(140);
  man.leftArm->Rotated(-60);
  // The phone hangs from the arm at -26, four beyond its end, so it stays in the hand however the
  // arm is turned.
  Object& phone = man.rightArm->Child("Phone").At(0, -kArmLength - 4).Sized(16, 26);
  phone.Add<Image>("hangman/phone");
  tween::PunchRotation(*man.root, 6, 0.5f);
  Flash(stage, 0.7f, Call(sounds, &Sounds::PlayFlash));
  // Each flash has its own veil. The first is over at 0.7 + 0.06 + 0.4 = 1.16 seconds, well before
  // the second begins.
  Flash(stage, 1.6f, Call(sounds, &Sounds::PlayFlash));
}

void Trophy(Object& stage, Sounds& sounds) {
  const Figure man = AddFigure(stage, {0, kStandingHips});
  man.leftArm->Rotated(-165);
  man.rightArm->Rotated(165);
  Object& cup = AddPicture(stage, "trophy", {0, 40}, {40, 44});
  // The steps run one after another: the cup pops in, the flash sound plays at 0.4 seconds, and
  // the cup rises from 40 to 50. No veil is used here, just the sound.
  tween::Sequence(cup)
      .Append(tween::PopIn(cup, 0.4f))
      .AppendCallback(Call(sounds, &Sounds::PlayFlash))
      .Append(tween::MoveY(cup, 50, 0.3f).Eased(Ease::OutBack));
  Bounce(*man.root, 4, 0.4f);
  ParticleStyle glints = ParticleStyle::Sparks(theme::kGold);
  glints.rate = 6;
  stage.Child("Glints").At(0, 52).Sized(60, 50).Add<Particles>(glints);
}

void Fireworks(Object& stage, Sounds& sounds) {
  sounds.PlayCohetes();
  // He stands far to the left, as the bursts spread from x = 10 to 72.
  const Figure man = AddFigure(stage, {-70, kStandingHips});
  Swing(*man.rightArm, 120, 170, 0.3f);
  constexpr Vec2 kBursts[] = {{10, 30}, {72, 40}, {42, 14}};
  constexpr Color kColors[] = {theme::kCoral, theme::kGold, theme::kSky};
  for (int i = 0; i < 3; ++i) {
    // Each rocket waits on the ground, inactive, and is switched on only at its launch.
    Object& rocket = stage.Child("Rocket").At(kBursts[i].x, kGround).Sized(5, 14).Inactive();
    rocket.Add<Shape>(kColors[i], Shape::kRound);
    // The callbacks run long after this loop has ended, so they take copies of the place and
    // colour and a pointer to the stage.
    const Vec2 burst = kBursts[i];
    const Color color = kColors[i];
    Object* where = &stage;
    tween::Sequence(rocket)
        .AppendInterval(0.15f + 0.55f * i)
        .AppendCallback({&rocket, [&rocket] { rocket.SetActive(true); }})
        .Append(tween::MoveY(rocket, burst.y, 0.45f).Eased(Ease::OutQuad))
        .AppendCallback({&rocket, [&rocket, where, burst, color] {
                           rocket.SetActive(false);
                           ParticleStyle sparks = ParticleStyle::Sparks(color);
                           sparks.burst = 22;
                           sparks.speed = {40, 90};
                           // The sparks go on the stage and not on the rocket, which was
                           // deactivated just above and would hide them.
                           Particles::PlayOnce(*where, burst, sparks);
                         }});
  }
}

void PianoFalls(Object& stage, Sounds& sounds) {
  sounds.PlayPianoSound();
  const Figure man = AddFigure(stage, {0, kStandingHips});
  man.leftArm->Rotated(-150);
  man.rightArm->Rotated(150);
  Object& piano = AddPicture(stage, "piano", {0, 62}, {72, 52});
  // The piano appears in 0.2 seconds, hangs for 0.35 and drops for 0.45, so it lands at 1.0. Its
  // centre stops at -35, which puts its lower edge at about the ground.
  tween::Sequence(piano)
      .Append(tween::PopIn(piano, 0.2f))
      .AppendInterval(0.35f)
      .Append(tween::MoveY(piano, kGround + 24, 0.45f).Eased(Ease::InQuad))
      .AppendCallback(Call(sounds, &Sounds::PlayHombreCaeSound))
      .AppendCallback({man.root,
                       [man] {
                         man.root->scale = {1.4f, 0.2f};
                         // Flattening to 0.2 shrinks the legs' reach from 26 to about 5, so the
                         // hips drop from -32 to -55 to keep the feet near the ground.
                         man.root->position.y = kGround + 4;
                       }})
      .Append(tween::PunchPosition(piano, {0, 6}, 0.4f));
  // Runs beside the sequence from the start and ends at 0.5 seconds, just before the piano begins
  // to drop at 0.55.
  tween::ShakeRotation(*man.head, 0.5f, 12);
}

void Fall(Object& stage, Sounds& sounds) {
  AddPicture(stage, "cloud", {-30, 56}, {84, 52});
  Flash(stage, 0.25f, Call(sounds, &Sounds::PlayRayoSound));
  // The man stands on two planks, which give way under him.
  Object& left = stage.Child("LeftPlank").At(-42, -44);
  left.Child("Wood").At(21, 0).Sized(42, 9).Add<Slab>(kWood, 3.f, 3.f);
  Object& right = stage.Child("RightPlank").At(42, -44);
  right.Child("Wood").At(-21, 0).Sized(42, 9).Add<Slab>(kWood, 3.f, 3.f);
  // Adds up the plank's centre, half its thickness of 9, and the 27 from feet to hips used for
  // kStandingHips, which gives -12.5.
  const Figure man = AddFigure(stage, {0, -44 + 4.5f + 27});
  auto& group = man.root->Add<CanvasGroup>();
  tween::Sequence(left)
      .AppendInterval(0.7f)
      .AppendCallback(Call(sounds, &Sounds::PlayCaidaSound))
      .Append(tween::Rotate(left, -70, 0.35f).Eased(Ease::OutBounce))
      .Join(tween::Rotate(right, 70, 0.35f).Eased(Ease::OutBounce));
  man.leftArm->Rotated(-40);
  man.rightArm->Rotated(40);
  // He starts to drop at 0.75 seconds, just after the planks begin to turn at 0.7. At -90 his hips
  // are below the view's lower edge of -85, and by then he has faded out.
  tween::Sequence(*man.root)
      .AppendInterval(0.75f)
      .Append(tween::MoveY(*man.root, -90, 0.6f).Eased(Ease::InQuad))
      .Join(tween::Fade(group, 0, 0.6f).Eased(Ease::InQuad))
      .Join(tween::Rotate(*man.leftArm, -170, 0.3f))
      .Join(tween::Rotate(*man.rightArm, 170, 0.3f));
}

}  // namespace

// Builds a man whose origin is at the hips, so turning or scaling the root acts about that point.
// The returned pointers refer to children of `parent` and last no longer than they do.
Figure AddFigure(Object& parent, Vec2 hips) {
  Figure figure;
  figure.root = &parent.Child("Man").At(hips);
  Object& man = *figure.root;
  // Both legs share one holder, and so do the arms. The gallows can show a pair as a single part,
  // while the scenes turn each limb alone.
  figure.legs = &man.Child("Legs");
  figure.leftLeg = &AddLimb(*figure.legs, "LeftLeg", {0, 0}, kLegLength, -22);
  figure.rightLeg = &AddLimb(*figure.legs, "RightLeg", {0, 0}, kLegLength, 22);
  figure.torso = &man.Child("Torso");
  figure.torso->Add<Line>(kFigureInk, kLimbWidth + 1, std::vector<Vec2>{{0, 0}, {0, kTorsoLength}});
  figure.arms = &man.Child("Arms");
  figure.leftArm = &AddLimb(*figure.arms, "LeftArm", {0, kShoulders}, kArmLength, -32);
  figure.rightArm = &AddLimb(*figure.arms, "RightArm", {0, kShoulders}, kArmLength, 32);
  figure.head =
      &man.Child("Head").At(0, kTorsoLength + kHeadSize / 2 - 2).Sized(kHeadSize, kHeadSize);
  figure.head->Add<Image>("hangman/head");
  return figure;
}

void PlayWinScene(Object& stage, int animation, HM_SonidosAnimaciones& sounds) {
  switch (animation) {
    case GallowsView::Hamaca:
      return Hammock(stage, sounds);
    case GallowsView::Baile:
      return Dance(stage, sounds);
    case GallowsView::Selfie:
      return Selfie(stage, sounds);
    case GallowsView::Trofeo:
      return Trophy(stage, sounds);
    // Fireworks also answer for any number without a case of its own, so a new win scene needs its
    // case here.
    default:
      return Fireworks(stage, sounds);
  }
}

void PlayFailScene(Object& stage, int animation, HM_SonidosAnimaciones& sounds) {
  // Every value other than Piano plays the fall, so a third losing scene would need its own
  // branch.
  animation == GallowsView::Piano ? PianoFalls(stage, sounds) : Fall(stage, sounds);
}

}  // namespace merivalo::hangman
