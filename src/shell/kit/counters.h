#pragma once

#include <string>

#include "engine/render/label.h"
#include "shell/kit/theme.h"

namespace merivalo {

// A crown and a number on a dark pill. About 104 by 44 suits it.
class PillCounter : public Component {
 public:
  explicit PillCounter(Color face = theme::kPanel) : face_(face) {}

  Label& Number() const { return *number_; }
  // Where things that fly to the counter land.
  Object& Icon() const { return *icon_; }
  void Bump();

 protected:
  void OnCreate() override;

 private:
  Color face_;
  Object* icon_ = nullptr;
  Label* number_ = nullptr;
};

// A small caption over a large value, such as a score.
class StatBox : public Component {
 public:
  // The usual height, and the least that it needs.
  static constexpr float kHeight = 48;
  static constexpr float kRadius = 14;

  // `caption` is a text code. The texts take the colours that suit `face`.
  explicit StatBox(std::string caption, Color face = theme::kPanel)
      : caption_(std::move(caption)), face_(face) {}

  Label& Value() const { return *value_; }
  // Shows `number`, with a little pop when it differs from the one shown.
  void Show(int number);
  // Likewise, as "7/20".
  void ShowOutOf(int number, int target);

 protected:
  void OnCreate() override;

 private:
  void ShowText(std::string text);

  std::string caption_;
  Color face_;
  Label* value_ = nullptr;
};

// Makes `plate` look like a StatBox for a label that holds caption and value in one text, such as
// "Best: 12". Its last word is shown as the value. The label is a child of `plate`.
Label& AddStatLine(Object& plate, Color face, float value_size = 24);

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
