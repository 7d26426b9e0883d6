/*
 * Builds the strip beside the board from small jointed pictures and moves them with tweens.
 * BeachView lays out the sea, the two figures, the two helicopters and the time bar, and hands
 * figures and helicopters out by seat, 0 on the left and 1 on the right. The figures change clips
 * when Play is called, and a helicopter stays inactive until FlyIn. The shark needs no caller: its
 * wait triggers a crossing, and the end of the crossing starts the next wait.
 */
#include "games/sos/beach_view.h"

#include "engine/anim/animator.h"
#include "engine/anim/particles.h"
#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "shell/kit/counters.h"
#include "shell/kit/theme.h"

namespace merivalo::sos {
namespace {

constexpr Vec2 kFigureSize{34, 52};
constexpr float kBobSeconds = 0.45f;
constexpr float kBreathSeconds = 1.3f;
constexpr float kJumpSeconds = 0.55f;
constexpr float kJumpHeight = 14;
constexpr float kSadSeconds = 0.6f;
constexpr float kFlightSeconds = 1.1f;
constexpr float kRotorSeconds = 0.12f;
constexpr float kMinSharkWait = 5;
constexpr float kMaxSharkWait = 10;
constexpr float kSharkSeconds = 4;
constexpr float kFinFadeSeconds = 0.4f;
constexpr float kTimeBarHeight = 8;

Image& AddPart(Object& parent, std::string name, Sprite sprite, Color color, Vec2 at, Vec2 size) {
  return parent.Child(std::move(name)).At(at).Sized(size).Add<Image>(sprite, color);
}

}  // namespace

void Personaje::OnCreate() {
  Object& figure = object().Child("Figure").Sized(kFigureSize);
  // The limbs, torso and head all hang from body_, so a clip that moves or scales it carries the
  // whole figure and leaves the object that BeachView placed where it is.
  body_ = &figure.Child("Body").Sized(kFigureSize);
  for (const float side : {-1.f, 1.f}) {
    AddPart(*body_, "Leg", "sos/limb", color_, {side * 6, -17}, {9, 20});
  }
  for (int side = 0; side < 2; ++side) {
    Object& arm = body_->Child("Arm").At(side == 0 ? -12.f : 12.f, 6).Sized(8, 18);
    // The pivot at the top edge makes the arm swing from the shoulder. arms_[0] is the arm at
    // negative x, and the clips turn the pair by opposite angles to keep the figure symmetrical.
    arm.pivot = {0.5f, 1};
    arm.Add<Image>("sos/limb", color_);
    arms_[side] = &arm;
  }
  AddPart(*body_, "Torso", "sos/body", color_, {0, -1}, {24, 24});
  head_ = &body_->Child("Head").At(0, 18).Sized(24, 24);
  face_ = &head_->Add<Image>("sos/head");
  AddPart(*head_, "Cap", "sos/cap", color_, {0, 9}, {22, 13});

  clips_ = &object().Add<Animator>();
  clips_->Define("iddle-1", [this] {
    Pose(false);
    return tween::Sequence(*this)
        .Append(tween::MoveY(*body_, 3, kBobSeconds).Eased(Ease::InOutSine))
        .Join(tween::Rotate(*arms_[0], -25, kBobSeconds).Eased(Ease::InOutSine))
        .Join(tween::Rotate(*arms_[1], 25, kBobSeconds).Eased(Ease::InOutSine))
        .Loops(kForever, Loop::Yoyo);
  });
  clips_->Define("iddle-2", [this] {
    Pose(false);
    return tween::Scale(*body_, Vec2{1.04f, 0.97f}, kBreathSeconds)
        .Eased(Ease::InOutSine)
        .Loops(kForever, Loop::Yoyo);
  });
  // One jump takes 0.275 s up and 0.275 s down, so two last 1.1 s. The arms swing up to 150
  // degrees with the rise and come back to 20 with the fall; each Join runs beside the Append
  // before it.
  const auto jump = [this](int times) {
    Pose(false);
    return tween::Sequence(*this)
        .Append(tween::MoveY(*body_, kJumpHeight, kJumpSeconds / 2).Eased(Ease::OutQuad))
        .Join(tween::Rotate(*arms_[0], -150, kJumpSeconds / 2))
        .Join(tween::Rotate(*arms_[1], 150, kJumpSeconds / 2))
        .Append(tween::MoveY(*body_, 0, kJumpSeconds / 2).Eased(Ease::InQuad))
        .Join(tween::Rotate(*arms_[0], -20, kJumpSeconds / 2))
        .Join(tween::Rotate(*arms_[1], 20, kJumpSeconds / 2))
        .Loops(times);
  };
  // `jump` is captured by copy because the local one is gone once OnCreate returns, while the
  // clips are built later.
  clips_->Define("saltar2", [jump] { return jump(2); }, "iddle-1");
  clips_->Define("saltar2 loop", [jump] { return jump(kForever); });
  // Without Loops this runs once, for 0.6 s, and ends in the drooping pose.
  clips_->Define("sad-1", [this] {
    Pose(true);
    return tween::Sequence(*this)
        .Append(tween::MoveY(*body_, -3, kSadSeconds).Eased(Ease::OutQuad))
        .Join(tween::Rotate(*head_, -12, kSadSeconds))
        .Join(tween::Rotate(*arms_[0], 8, kSadSeconds))
        .Join(tween::Rotate(*arms_[1], -8, kSadSeconds));
  });
  clips_->SetDefault("iddle-2");
}

// Puts back every joint that a clip may have moved and picks the face. Each clip calls it before
// building its tweens, since they start from the present values: a jump cut short would otherwise
// leave the next clip with raised arms. A new clip that moves another part needs that part reset
// here too.
void Personaje::Pose(bool sad) {
  face_->sprite = sad ? "sos/head_sad" : "sos/head";
  body_->At(0, 0);
  body_->scale = {1, 1};
  head_->rotation = 0;
  for (Object* arm : arms_) arm->rotation = 0;
}

// `loop` matters only for "saltar2", which has a separate endless clip. The other clips carry
// their own repetition, so for them the flag changes nothing.
void Personaje::Play(std::string_view clip, bool loop) {
  clips_->Trigger(loop && clip == "saltar2" ? "saltar2 loop" : clip);
}

const std::string& Personaje::Current() const { return clips_->Current(); }

void Helicoptero::OnCreate() {
  object().Sized(60, 40).SetActive(false);
  Object& body = object().Child("Body").Stretch();
  body.Add<Image>("sos/helicopter", color_).options.flip_x = !from_left_;
  rotor_ = &object().Child("Rotor").At(from_left_ ? 6 : -6, 19).Sized(44, 5);
  rotor_->Add<Image>("sos/rotor");
}

// The place where the object stands on entry becomes the hover point, so it must be at rest there:
// a call during the flight would take a point on the way instead.
void Helicoptero::FlyIn() {
  const Vec2 hover = object().position;
  object().SetActive(true);
  object().At(hover + Vec2{from_left_ ? -140.f : 140.f, 60});
  tween::Move(object(), hover, kFlightSeconds).Eased(Ease::OutCubic);
  tween::Scale(*rotor_, Vec2{0.2f, 1}, kRotorSeconds).Loops(kForever, Loop::Yoyo);
  // The bobbing waits until the flight is over, because both tweens drive the object's height.
  tween::MoveY(object(), hover.y + 4, 0.8f)
      .Delay(kFlightSeconds)
      .Eased(Ease::InOutSine)
      .Loops(kForever, Loop::Yoyo);
}

void Ctrl_TiburonJuego::OnCreate() {
  object().Sized(26, 16);
  Image& fin = object().Add<Image>("sos/fin", kWhite.WithAlpha(0));
  animator_ = &object().Add<Animator>();
  // The fin rises at one end of the sea, crosses it and sinks at the other.
  animator_->Define("animacion1", [this, &fin] {
    // Half the sea less half the fin keeps the whole fin inside: in a sea 200 wide, the 26 wide
    // fin travels between -87 and 87. The width is read anew for each crossing.
    const float half = object().Parent()->Size().x / 2 - object().Size().x / 2;
    const bool rightwards = EffectsRandom().Chance(0.5f);
    object().At(rightwards ? -half : half, object().position.y);
    fin.options.flip_x = !rightwards;
    // The fade out starts at 4 - 0.4 = 3.6 s, so the fin disappears just as it reaches the far
    // end.
    return tween::Sequence(*this)
        .Append(tween::Fade(fin, 1, kFinFadeSeconds))
        .Join(
            tween::MoveX(object(), rightwards ? half : -half, kSharkSeconds).Eased(Ease::InOutSine))
        .Insert(kSharkSeconds - kFinFadeSeconds, tween::Fade(fin, 0, kFinFadeSeconds))
        .OnComplete({this, &Ctrl_TiburonJuego::realizarMovimientoTiburon});
  });
}

void Ctrl_TiburonJuego::Start() { StartRoutine(Wait()); }

void Ctrl_TiburonJuego::realizarMovimientoTiburon() { StartRoutine(Wait()); }

Routine Ctrl_TiburonJuego::Wait() {
  co_await Seconds(EffectsRandom().Range(kMinSharkWait, kMaxSharkWait));
  animator_->Trigger("animacion1");
}

void BeachView::OnCreate() {
  Object& sea =
      object().Child("Sea").Span({0.18f, 0}, {0.82f, 1}, {.top = 22, .bottom = kTimeBarHeight + 6});
  sea.Add<Image>("sos/sea").options.keep_aspect = false;
  sea.Child("Shark").Anchor({0.5f, 0.35f}).Add<Ctrl_TiburonJuego>();
  for (int seat = 0; seat < 2; ++seat) {
    // The sea leaves 18 percent of the width free on each side, and 0.09 and 0.91 are the middles
    // of those margins.
    const float x = seat == 0 ? 0.09f : 0.91f;
    Object& place = object()
                        .Child(seat == 0 ? "Figure1" : "Figure2")
                        .Anchor({x, 0.5f})
                        .At(0, 4)
                        .Sized(kFigureSize);
    figures_[seat] = &place.Add<Personaje>(colors_[seat]);
    Object& sky = object()
                      .Child(seat == 0 ? "Helicopter1" : "Helicopter2")
                      .Anchor({seat == 0 ? 0.3f : 0.7f, 1})
                      .At(0, -14);
    helicopters_[seat] = &sky.Add<Helicoptero>(colors_[seat], seat == 0);
  }
  Object& bar = object().Child("TurnTime").DockBottom(kTimeBarHeight, {.right = 8, .left = 8});
  time_ = &bar.Add<ProgressBar>(colors_[0]);
  time_->value = 1;
}

void BeachView::ShowTime(float left, Color color) {
  time_->value = left;
  time_->fill = color;
}

void BeachView::Celebrate(int seat) {
  Particles::PlayOnce(object(), figures_[seat]->object().position,
                      ParticleStyle::Confetti({theme::kGold, colors_[seat], kWhite}));
}

}  // namespace merivalo::sos
