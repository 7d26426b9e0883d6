#pragma once

#include <string>

#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "shell/kit/theme.h"

namespace merivalo {

// An icon and a number on a dark pill, such as the crowns held. About 104 by 44 suits it.
class PillCounter : public Component {
 public:
  explicit PillCounter(Sprite icon = "kit/crown", Color icon_tint = kWhite)
      : sprite_(icon), tint_(icon_tint) {}

  Label& Number() const { return *number_; }
  // Where things that fly to the counter land.
  Object& Icon() const { return *icon_; }
  void Bump();

 protected:
  void OnCreate() override;

 private:
  Sprite sprite_;
  Color tint_;
  Object* icon_ = nullptr;
  Label* number_ = nullptr;
};

// A small caption over a large value, such as a score. It needs a height of 46 or more.
class StatBox : public Component {
 public:
  // `caption` is a text code. The texts take the colours that suit `face`.
  explicit StatBox(std::string caption, Color face = theme::kPanel)
      : caption_(std::move(caption)), face_(face) {}

  Label& Value() const { return *value_; }
  // Shows `number`, with a little pop when it differs from the one shown.
  void Show(int number);

 protected:
  void OnCreate() override;

 private:
  std::string caption_;
  Color face_;
  Label* value_ = nullptr;
};

// A track that fills from the left.
class ProgressBar : public Graphic {
 public:
  explicit ProgressBar(Color fill = theme::kGold, Color track = theme::kMidnight)
      : fill(fill), track(track) {}

  Color fill;
  Color track;
  // From 0 to 1.
  float value = 0;

  void Draw(Painter& painter) const override;
};

}  // namespace merivalo
