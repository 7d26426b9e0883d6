/*
 * Builds a bottle from liquid layers, two streams and a glass, and shows changes of its model.
 * Slots count from the mouth down, so LiquidLayers() is both the number of empty slots and the
 * index of the topmost liquid. SetLiquids redraws at once, while PourOut and PourIn change the
 * model and let tweens catch up. The liquid's parent turns against the bottle, which keeps layers
 * and streams level while the glass tilts.
 */
#include "games/bottles/bottle_view.h"

#include <cmath>

#include "engine/anim/particles.h"
#include "engine/input/pointer_area.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "shell/audio/audio_manager.h"

namespace merivalo::bottles {
namespace {

// The tilt and the stream's length, by the empty slots before the layer leaves.
constexpr std::array<float, kLayers> _inclines{58, 68, 78, 88};
// A full bottle pours from slot 0, at 58 degrees with a stream of 150; the last layer leaves from
// slot 3, at 88 degrees with 96.
constexpr std::array<float, kLayers> _heights{150, 130, 112, 96};

constexpr float kMoveSeconds = 0.1f;
constexpr float kTargetSeconds = 0.15f;
constexpr float kTiltSeconds = 0.15f;
constexpr float kBackSeconds = 0.25f;
constexpr float kStreamSeconds = 0.125f;
constexpr float kShakeSeconds = 0.25f;
// Three tenths of the raise.
constexpr float kShakeStrength = 0.3f * Bottle::kRaise;
constexpr Vec2 kOverTarget{34, 104};
constexpr float kStreamWidth = 7;

// The liquid's room inside the glass: four layers from the bottom up.
constexpr float kLayerHeight = 26;
constexpr float kLayerWidth = 38;
constexpr float kBottom = -66;
constexpr float kBottomRadius = 9;

const Clip _selectedClip = "bottles/select";
const Clip _pourClip = "bottles/pour";
const Clip _completedClip = "bottles/completed";
const Clip _shake = "bottles/shake";

}  // namespace

void Bottle::OnCreate() {
  object().Sized(kSize);
  // The resting place is kept from the start, because moves are aimed at it and not at where the
  // bottle happens to be.
  _deselected = object().position;
  placed_ = true;
  _liquidsParent = &object().Child("Liquids").Sized(kSize);
  for (int slot = 0; slot < kLayers; ++slot) {
    // Slot 3 is the bottom layer.
    const float bottom = kBottom + kLayerHeight * static_cast<float>(kLayers - 1 - slot);
    // Slot 3 starts at -66 and slot 0 at -66 + 3 * 26 = 12. The extra half unit overlaps the layer
    // above and hides the seam.
    Object& layer =
        _liquidsParent->Child("Layer").At(0, bottom).Sized(kLayerWidth, kLayerHeight + 0.5f);
    // With the pivot at its foot, a layer scaled in height drains downward and fills upward.
    layer.pivot = {0.5f, 0};
    _liquidsRend[slot] = &layer.Add<Shape>(kWhite, slot == kLayers - 1 ? kBottomRadius : 0.f);
    // The bottom layer is round below only.
    if (slot == kLayers - 1) {
      // This square half covers the upper round corners. It is a child of the layer, so SetColour
      // has to colour it too.
      layer.Child("Top").Span({0, 0.5f}, {1, 1}).Add<Shape>(kWhite);
    }
  }
  // The streams hang from the mouth, in the liquid's level frame.
  for (const float side : {1.f, -1.f}) {
    Object& stream = _liquidsParent->Child("Stream").Sized(kStreamWidth, 0);
    // The pivot is at the top, so the stream grows down from the mouth.
    stream.pivot = {0.5f, 1};
    (side > 0 ? _rightStream : _leftStream) = &stream.Add<Shape>(kWhite, Shape::kRound);
    stream.scale = {1, 0};
  }
  object().Child("Glass").Stretch().Add<Image>("bottles/glass");
  auto& area = object().Add<PointerArea>();
  area.padding = 6;
  area.OnTap.Add(this, [this](const PointerEvent&) { OnTapped(*this); });
  SetLiquids();
}

void Bottle::ShowLayer(int slot, float fill) {
  const int value = model_.Slot(slot);
  // A value outside the palette falls back to white instead of reading past the array.
  SetColour(slot, value >= 0 && value < kColours ? _colors[value] : kWhite);
  _liquidsRend[slot]->object().scale = {1, fill};
}

void Bottle::SetColour(int slot, Color color) {
  _liquidsRend[slot]->color = color;
  // Anything added under a layer needs a Shape of its own, as its colour is set here.
  for (Object* part : _liquidsRend[slot]->object().Children()) part->Get<Shape>()->color = color;
}

void Bottle::SetLiquids() {
  // With LiquidLayers() at 2, slots 0 and 1 shrink to nothing and slots 2 and 3 stand full.
  for (int slot = 0; slot < kLayers; ++slot) ShowLayer(slot, slot >= model_.LiquidLayers() ? 1 : 0);
}

void Bottle::Reset() {
  _selectedState = false;
  model_.Reset();
  SetLiquids();
}

void Bottle::PourOutInmediatly() {
  model_.PourOutInmediatly();
  SetLiquids();
}

void Bottle::PourInInmediatly(int color) {
  model_.PourInInmediatly(color);
  SetLiquids();
}

void Bottle::CheckCompleted(bool first, bool particles) {
  // The model is asked before the flags are looked at, so completion is registered even when sound
  // and confetti are held back.
  if (!model_.CheckCompleted() || first || !particles) return;
  PlaySound(_completedClip);
  Particles::PlayOnce(
      object(), {0, kSize.y / 2},
      ParticleStyle::Confetti({_colors[std::max(0, TopColor()) % kColours], kWhite}));
}

void Bottle::Select() {
  PlaySound(_selectedClip);
  _selectedState = true;
  move_.Kill();
  // The goal is measured from the resting place, so repeated taps never add up to a higher raise.
  move_ = tween::Move(object(), _deselected + Vec2{0, kRaise}, kMoveSeconds).RealTime();
}

void Bottle::Deselect(bool shake) {
  _selectedState = false;
  move_.Kill();
  move_ = tween::Move(object(), _deselected, kMoveSeconds)
              .RealTime()
              .OnComplete({this, [this, shake] {
                             // The shake waits until the bottle is down, since both tweens move
                             // the same object.
                             if (!shake) return;
                             tween::Shake(object(), kShakeSeconds, kShakeStrength, 25).RealTime();
                             PlaySound(_shake);
                           }});
}

float Bottle::MoveToTarget(const Bottle& target) {
  const bool target_left = target.object().WorldPosition().x < object().WorldPosition().x;
  // A target to the left is approached from its right, at +34, and one to the right at -34; the
  // mouth then tips toward it.
  const Vec2 offset{target_left ? kOverTarget.x : -kOverTarget.x, kOverTarget.y};
  move_.Kill();
  // The bottles may have different parents, so the target's resting place goes through world space
  // into this bottle's parent.
  const Vec2 over =
      object().Parent()->WorldToLocal(target.object().Parent()->ToWorld()(target._deselected));
  move_ = tween::Move(object(), over + offset, kTargetSeconds).RealTime();
  return kTargetSeconds;
}

void Bottle::ResetPos(int backOrder) {
  // This only turns the bottle upright; the way home is Deselect's. The drawing order changes at
  // the end, so the returning bottle keeps its order while it turns.
  tween::Rotate(object(), 0, kBackSeconds).RealTime().OnComplete({this, [this, backOrder] {
                                                                    SetCanvasOrder(backOrder);
                                                                  }});
  tween::Rotate(*_liquidsParent, 0, kBackSeconds).RealTime();
}

void Bottle::SetCanvasOrder(int order) {
  // Zero stands for no order of its own.
  object().draw_order = order == 0 ? std::optional<int>() : std::optional<int>(order);
}

void Bottle::PourOut(bool inverse) {
  if (!HasContent()) return;
  PlaySound(_pourClip);
  // The slot has to be read before the model loses its top layer at the end, or the tweens would
  // drain the layer beneath.
  const int slot = model_.LiquidLayers();
  const float sign = inverse ? -1.f : 1.f;
  const float angle = _inclines[slot];
  tween::Rotate(object(), -sign * angle, kTiltSeconds).RealTime();
  // Where the mouth comes to rest, seen from the level frame.
  const float radians = Radians(-sign * angle);
  // The mouth is half the height, 75, from the centre. For slot 1, tilted to the right by 68
  // degrees, it rests at about (69.5, 28.1).
  const Vec2 mouth{-std::sin(radians) * kSize.y / 2, std::cos(radians) * kSize.y / 2};
  for (Shape* stream : {_rightStream, _leftStream}) {
    stream->object().At(mouth).Sized(kStreamWidth, _heights[slot]);
  }
  // The opposite turn over the same time cancels the bottle's own.
  tween::Rotate(*_liquidsParent, sign * angle, kTiltSeconds).RealTime();
  tween::Scale(_liquidsRend[slot]->object(), Vec2{1, 0}, kTiltSeconds)
      .Eased(Ease::Linear)
      .RealTime();
  // SetLiquids is not called here, because it would empty the layer at once and cut the drain
  // short.
  model_.PourOutInmediatly();
}

void Bottle::StreamEffect(int color, bool exit, bool inverse) {
  Shape& stream = inverse ? *_leftStream : *_rightStream;
  stream.color = color >= 0 && color < kColours ? _colors[color] : kWhite;
  tween::Scale(stream.object(), Vec2{1, exit ? 0.f : 1.f}, kStreamSeconds).RealTime();
}

void Bottle::PourIn(int color) {
  if (!HasRoom()) return;
  // The model is filled first, so the count read next names the new layer. With slots 2 and 3 full
  // it goes from 2 to 1, and slot 1 grows from nothing.
  const bool completed = model_.PourIn(color);
  const int slot = model_.LiquidLayers();
  SetColour(slot, _colors[std::clamp(color, 0, kColours - 1)]);
  _liquidsRend[slot]->object().scale = {1, 0};
  tween::Scale(_liquidsRend[slot]->object(), Vec2{1, 1}, kTiltSeconds)
      .Eased(Ease::Linear)
      .RealTime();
  if (completed) CheckCompleted(false, true);
}

}  // namespace merivalo::bottles
