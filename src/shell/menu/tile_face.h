#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace merivalo {

class GameIcon;
class SetText;

// The look that all tiles of the grid share: an icon that gives under the finger, over a name.
class TileFace : public Component {
 public:
  static constexpr Vec2 kSize{104, 134};

  explicit TileFace(Action on_click) : on_click_(std::move(on_click)) {}

  void Show(Sprite logo, Color face, std::string name_code);
  GameIcon& Icon() const { return *IMG_gameIcon; }

 private:
  void OnCreate() override;

  Action on_click_;
  GameIcon* IMG_gameIcon = nullptr;
  SetText* TXT_gameText = nullptr;
};

}  // namespace merivalo
