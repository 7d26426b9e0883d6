#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "shell/kit/theme.h"

// The drawn man and the little scenes that end a word, in the units of the gallows.
namespace merivalo::hangman {

class HM_SonidosAnimaciones;

// Behind the gallows.
inline constexpr Color kSkyColor = Color::Hex(0xCDEBFF);
inline constexpr Color kGrass = theme::kGreen;
inline constexpr Color kWood = Color::Hex(0x9A6440);
inline constexpr Color kRope = Color::Hex(0xD9A55B);
inline constexpr Color kFigureInk = theme::kInk;

// A jointed stick figure. Each limb turns about its joint; at 0 degrees it points down.
struct Figure {
  Object* root = nullptr;
  Object* head = nullptr;
  Object* torso = nullptr;
  // Both arms, and both legs.
  Object* arms = nullptr;
  Object* legs = nullptr;
  Object* leftArm = nullptr;
  Object* rightArm = nullptr;
  Object* leftLeg = nullptr;
  Object* rightLeg = nullptr;
};

// With its hips at `hips`. Standing, its feet are 27 below them.
Figure AddFigure(Object& parent, Vec2 hips);

// `animation` is one of GallowsView's WinAnimations, or LoseAnimations.
void PlayWinScene(Object& stage, int animation, HM_SonidosAnimaciones& sounds);
void PlayFailScene(Object& stage, int animation, HM_SonidosAnimaciones& sounds);

}  // namespace merivalo::hangman
