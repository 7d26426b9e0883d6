#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite.h"

// The pages of tutorials, and what their pictures have in common.
namespace merivalo {

struct TutorialPage {
  // The size of the object that `draw` gets.
  static constexpr Vec2 kPictureSize{268, 176};

  // A text code: one or two short sentences.
  std::string text;
  // Fills the page's picture, best with the game's own pieces.
  std::function<void(Object& picture)> draw;
};

// The pointing hand of tutorial pictures, bobbing, with its fingertip at `point`.
Object& AddTutorialHand(Object& picture, Vec2 point);

// That hand at the end of a trail from `from` to `to`.
void AddTutorialSwipe(Object& picture, Vec2 from, Vec2 to);
// The likeness of a gold aid button.
void AddTutorialAid(Object& picture, Vec2 point, Sprite icon);

}  // namespace merivalo
