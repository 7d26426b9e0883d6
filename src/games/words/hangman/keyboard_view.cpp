/*
 * Builds the on-screen keyboard and fits it to the space it is given. Build replaces the rows and
 * keys, links each key's click to the shared OnKey event and lays everything out; LateUpdate
 * repeats the layout when the size of the area changes. A press only reports its letter: the key
 * does not mark itself, so the listener has to find it with KeyOf and call SetUsed with the
 * result. Pointers from KeyOf or Keys hold until the next Build.
 */
#include "games/words/hangman/keyboard_view.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/core/unicode.h"
#include "engine/render/shape.h"

namespace merivalo::hangman {
namespace {

constexpr float kMinKey = theme::kSmallButton;
constexpr float kMaxKeyHeight = 54;
constexpr float kKeyRadius = 12;
constexpr Color kUsedFace = Color::Hex(0xC9C2E6);
constexpr Color kRightFace = Color::Hex(0xD4F5E3);
constexpr Color kRightInk = Color::Hex(0x137A4A);
constexpr Color kWrongInk = Color::Hex(0x6E6890);
constexpr float kMarkSeconds = 0.2f;

// A cross of two strokes over the letter.
void DrawCross(Object& cross) {
  constexpr float kArm = 10;
  // The sign flips the slope: 1 draws from (-10, -10) to (10, 10), and -1 draws from (-10, 10) to
  // (10, -10).
  for (const float sign : {1.f, -1.f}) {
    cross.Child("Stroke").Add<Line>(theme::kCoral.WithAlpha(0.85f), 3.5f,
                                    std::vector<Vec2>{{-kArm, -kArm * sign}, {kArm, kArm * sign}});
  }
}

}  // namespace

HM_LetterButton::HM_LetterButton(char32_t letter)
    : SlabButton({.face = theme::kCream, .radius = kKeyRadius, .silent = true}), letter_(letter) {}

void HM_LetterButton::OnCreate() {
  SlabButton::OnCreate();
  text_ = &Face().Child("Text").Stretch().Add<Label>(Unicode::Encode(letter_),
                                                     theme::Bold(22, theme::kInk));
  circulo_ = &Face().Child("Circulo").Sized(34, 34).Inactive();
  circulo_->Add<Shape>(kRightInk, Shape::kRound).stroke = 3;
  cruz_ = &Face().Child("Cruz").Inactive();
  DrawCross(*cruz_);
}

// There is no way back from here: a used key is turned fresh again only by building the keyboard
// anew. Both marks exist from OnCreate, inactive, and one of them is switched on.
void HM_LetterButton::SetUsed(bool isCorrect) {
  isUsed = true;
  interactable = false;
  Body().face = isCorrect ? kRightFace : kUsedFace;
  text_->style.color = isCorrect ? kRightInk : kWrongInk;
  Object& mark = isCorrect ? *circulo_ : *cruz_;
  mark.SetActive(true);
  tween::PopIn(mark, kMarkSeconds);
}

void KeyboardView::Build(const std::vector<std::u32string>& rows) {
  object().DestroyChildren();
  // Both lists hold plain pointers to the objects just destroyed, so they are emptied before new
  // ones go in.
  rows_.clear();
  keys_.clear();
  for (const std::u32string& letters : rows) {
    Object& row = *rows_.emplace_back(&object().Child("Row"));
    for (const char32_t letter : letters) {
      auto& key = row.Child(Unicode::Encode(letter)).Add<HM_LetterButton>(letter);
      // The letter is captured by value, as the loop variable is gone by the time of a click.
      key.OnClick.Add(this, [this, letter] { OnKey(letter); });
      keys_.push_back(&key);
    }
  }
  // Called directly, because new rows in an area of unchanged size would not make LateUpdate lay
  // them out.
  Arrange();
}

HM_LetterButton* KeyboardView::KeyOf(char32_t letter) const {
  const auto key = std::ranges::find(keys_, letter, &HM_LetterButton::getLetter);
  return key == keys_.end() ? nullptr : *key;
}

// Gaps lie between rows only: three rows need three times kMinKey plus 2 * 5 = 10.
float KeyboardView::MinHeight(int rows) { return rows * kMinKey + (rows - 1) * kGap; }

void KeyboardView::LateUpdate() {
  if (object().Size() != arranged_for_) Arrange();
}

// The keys of every row have one size, and a short row is centred.
void KeyboardView::Arrange() {
  // Stored before the early return, so an empty keyboard does not make LateUpdate call this again
  // on every frame.
  arranged_for_ = object().Size();
  const auto count = static_cast<float>(rows_.size());
  if (count == 0) return;
  // Starts at 1 so that the division below never meets zero, even when every row is empty.
  int columns = 1;
  for (const Object* row : rows_) columns = std::max(columns, row->ChildCount());
  // The longest row sets the width for all. With 600 across and 10 columns, a key gets (600 - 9 *
  // 5) / 10 = 55.5. In a narrow area kMinKey wins, and the rows then run wider than the area.
  const float width = std::max(kMinKey, (arranged_for_.x - (columns - 1) * kGap) / columns);
  const float height =
      std::clamp((arranged_for_.y - (count - 1) * kGap) / count, kMinKey, kMaxKeyHeight);
  // Half the height of the whole block, which centres it on y = 0. Three rows of height 50 give
  // (150 + 10) / 2 = 80, and so row centres at 55, 0 and -55.
  const float top = (count * height + (count - 1) * kGap) / 2;
  for (size_t r = 0; r < rows_.size(); ++r) {
    Object& row = *rows_[r];
    const float y = top - height / 2 - static_cast<float>(r) * (height + kGap);
    row.At(0, y).Sized(arranged_for_.x, height);
    const auto keys = static_cast<float>(row.ChildCount());
    for (int k = 0; k < row.ChildCount(); ++k) {
      // Counts key places from the middle of the row: four keys stand at -1.5, -0.5, 0.5 and 1.5
      // steps.
      const float x = (static_cast<float>(k) - (keys - 1) / 2) * (width + kGap);
      row.Children()[k]->At(x, 0).Sized(width, height);
    }
  }
}

}  // namespace merivalo::hangman
