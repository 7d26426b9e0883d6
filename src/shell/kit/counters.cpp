/*
 * Puts scores and progress on plates, pills and bars. The counter and the stat box build their
 * children in OnCreate and keep pointers to them, so the calls that use those pointers must come
 * after it. A stat box turns its numbers into text and compares that with the label to decide
 * whether to pop. A stat line instead splits its label's text whenever it draws, and shares the
 * plate fractions with the stat box so that the two look alike.
 */
#include "shell/kit/counters.h"

#include "engine/anim/tween.h"
#include "engine/core/unicode.h"
#include "engine/render/image.h"
#include "engine/render/painter.h"
#include "engine/render/shape.h"
#include "shell/kit/slab.h"
#include "shell/kit/text.h"

namespace merivalo {
namespace {

constexpr Insets kPlateMargin = Insets::Sides(4);
// The parts of a plate that its two lines take, as fractions of it.
constexpr Rect kCaptionPart{{0, 0.58f}, {1, 0.94f}};
// Y grows upward, so the value lies below the caption, and their boxes share the band from 0.58 to
// 0.66. On a plate 48 high this box runs from about 1.9 to 31.7.
constexpr Rect kValuePart{{0, 0.04f}, {1, 0.66f}};

constexpr TextStyle CaptionStyle(Color face) {
  return theme::Bold(11, theme::InkOn(face) == kWhite ? theme::kMist : theme::kIndigo);
}

// Draws its last word large, below the words before it.
class StatLine : public Label {
 public:
  StatLine(Color face, float value_size)
      : Label("", CaptionStyle(face)), value_style_(theme::Bold(value_size, theme::InkOn(face))) {
    style.wrap = true;
  }

  void Draw(Painter& painter) const override {
    const std::string_view text = Text();
    // Without a space, all of it is the value.
    const size_t value_at = text.rfind(' ') + 1;
    // In "Best: 12" the last space is at 5, so the value starts at 6 and the caption is "Best: ",
    // trimmed below to "Best". When rfind finds no space, npos + 1 wraps to 0 and the caption is
    // empty.
    std::string_view caption = text.substr(0, value_at);
    caption = caption.substr(0, caption.find_last_not_of(": ") + 1);
    DrawLine(painter, caption_, Unicode::ToUpper(caption), style, kCaptionPart);
    DrawLine(painter, value_, text.substr(value_at), value_style_, kValuePart);
  }

 private:
  void DrawLine(Painter& painter, CachedLayout& layout, std::string_view text,
                const TextStyle& line_style, Rect part) const {
    const Rect plate = object().LocalRect();
    const Rect box{plate.At(part.min), plate.At(part.max)};
    painter.DrawText(layout.For(text, line_style, box.Size()), box, line_style);
  }

  TextStyle value_style_;
  mutable CachedLayout caption_;
  mutable CachedLayout value_;
};

}  // namespace

void PillCounter::OnCreate() {
  object().Add<Slab>(face_, Shape::kRound, 3.f);
  icon_ = &object().Child("Icon").Pin(anchor::kLeft).At(26, 2).Sized(30, 30);
  icon_->Add<Image>("kit/crown");
  number_ = &object()
                 .Child("Number")
                 .Stretch({.right = 10, .bottom = 3, .left = 47})
                 .Add<Label>("0", theme::Bold(20, kWhite, Align::Left));
}

void PillCounter::Bump() { tween::PunchScale(*icon_, 0.3f, 0.2f).RealTime(); }

void StatBox::OnCreate() {
  object().Add<Shape>(face_, kRadius);
  AddText(object().Child("Caption").Span(kCaptionPart.min, kCaptionPart.max, kPlateMargin),
          caption_, CaptionStyle(face_));
  value_ = &object()
                .Child("Value")
                .Span(kValuePart.min, kValuePart.max, kPlateMargin)
                .Add<Label>("0", theme::Bold(24, theme::InkOn(face_)));
}

void StatBox::Show(int number) { ShowText(std::to_string(number)); }

void StatBox::ShowOutOf(int number, int target) {
  ShowText(std::to_string(number) + "/" + std::to_string(target));
}

void StatBox::ShowText(std::string text) {
  // The label starts as "0", so a first Show(0) neither sets the text nor pops.
  if (value_->Text() == text) return;
  value_->SetText(std::move(text));
  tween::PunchScale(value_->object(), 0.15f, 0.2f);
}

Label& AddStatLine(Object& plate, Color face, float value_size) {
  plate.Add<Shape>(face, StatBox::kRadius);
  return plate.Child("Text").Stretch(kPlateMargin).Add<StatLine>(face, value_size);
}

void ProgressBar::Draw(Painter& painter) const {
  Rect bar = object().LocalRect();
  painter.FillRect(bar, Shape::kRound, track);
  if (value <= 0) return;
  // The fill starts one bar height wide, so that its round ends have room even at a tiny value. On
  // a bar 100 by 10, a value of 0.5 fills 10 + 0.5 * 90 = 55.
  bar.max.x = Lerp(bar.min.x + bar.Height(), bar.max.x, Clamp01(value));
  painter.FillRect(bar, Shape::kRound, fill);
}

}  // namespace merivalo
