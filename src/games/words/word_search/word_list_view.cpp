#include "games/words/word_search/word_list_view.h"

#include "engine/anim/tween.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "shell/kit/theme.h"

namespace merivalo::word_search {
namespace {

constexpr int kColumns = 3;
constexpr int kRows = 3;
constexpr float kCrownSize = 16;
constexpr float kStrikeSeconds = 0.25f;

constexpr Color kWaiting = kWhite.WithAlpha(0.14f);
constexpr Color kDone = theme::kMidnight.WithAlpha(0.55f);

}  // namespace

void WS_CrownWord::OnCreate() {
  object().Add<Shape>(kWaiting, 11.f);
  txt1 = &object().Child("Text").Stretch(Insets::Sides(5)).Add<Label>(word_, theme::Bold(15));
  imgLinea = &txt1->object().Child("Image").Inactive();
  goCrown = &object().Child("Crown").Anchor(anchor::kLeft).At(4, 0).Inactive();
  goCrown->Sized(kCrownSize, kCrownSize).Add<Image>("kit/crown");
}

void WS_CrownWord::SetCrown() {
  crown = true;
  goCrown->SetActive(true);
  txt1->object().Stretch({.right = 3, .left = kCrownSize + 5});
}

void WS_CrownWord::Strike(Color color) {
  txt1->style.color = color;
  object().Get<Shape>()->color = kDone;
  goCrown->Get<Image>()->color.a = 0.3f;
  imgLinea->SetActive(true);
  const Vec2 half{txt1->TextRect().Width() / 2 + 2, 0};
  Line& stroke = imgLinea->Add<Line>(color, 1.6f, std::vector{-half, -half});
  tween::To(stroke, stroke.points.back(), half, kStrikeSeconds).RealTime();
  tween::PunchScale(object(), 0.12f, kStrikeSeconds, 4).RealTime();
}

void WordListView::Show(const std::vector<wordAndPosition>& words, bool with_crowns) {
  for (WS_CrownWord* entry : std::exchange(entries_, {})) entry->object().DestroyAtOnce();
  const int count = static_cast<int>(words.size());
  const int rows = (count + kColumns - 1) / kColumns;
  const Vec2 share{1.f / kColumns, 1.f / kRows};
  for (int index = 0; index < count; ++index) {
    // Short rows, and a short list, are centred.
    const int row = index / kColumns;
    const int in_row = std::min(kColumns, count - row * kColumns);
    const Vec2 corner =
        Vec2{index % kColumns + (kColumns - in_row) / 2.f, (kRows + rows) / 2.f - row - 1} * share;
    Object& entry = object().Child("Word").Span(corner, corner + share, Insets::Sides(2.5f, 2));
    entries_.push_back(&entry.Add<WS_CrownWord>(Unicode::Encode(words[index].word_.word_)));
    if (with_crowns) entries_.back()->SetCrown();
  }
}

std::vector<bool> WordListView::Found() const {
  std::vector<bool> found;
  for (const WS_CrownWord* entry : entries_) found.push_back(entry->Struck());
  return found;
}

}  // namespace merivalo::word_search
