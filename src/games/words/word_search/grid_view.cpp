#include "games/words/word_search/grid_view.h"

#include "engine/anim/tween.h"
#include "engine/core/grid.h"
#include "engine/render/shape.h"
#include "shell/kit/slab.h"
#include "shell/kit/theme.h"

namespace merivalo::word_search {
namespace {

constexpr float kLip = 6;
constexpr float kLineAlpha = 0.85f;

constexpr float kEntranceSeconds = 0.25f;
constexpr float kEntranceLag = 0.02f;

float CellSizeOf(int grid_size, Texts::LanguageCode language) {
  constexpr float kDpPerUnit = 68;
  constexpr float kUsual[] = {0.68f, 0.59f, 0.53f, 0.475f};
  constexpr float kRussian[] = {0.66f, 0.58f, 0.52f, 0.46f};
  const int size = (grid_size >= VeryEasy && grid_size <= Hard ? grid_size : Medium) - VeryEasy;
  return kDpPerUnit * (language == Texts::LanguageCode::RU ? kRussian : kUsual)[size];
}

}  // namespace

void GridView::OnCreate() {
  object().Sized(kSize).Add<Slab>(theme::kCream, theme::kCardRadius, kLip);
  Object& face = object().Child("Face").Stretch({.bottom = kLip});
  face.Child("Rim")
      .Stretch(Insets::All(5))
      .Add<Shape>(theme::kLilac, theme::kCardRadius - 5)
      .stroke = 1.5f;
  linesPanel = &face.Child("Lines");
  gamePanel2 = &face.Child("Letters");
}

void GridView::Show(const Puzzle& puzzle, const Dictionary& dictionary) {
  linesPanel->DestroyChildren();
  gamePanel2->DestroyChildren();
  size_ = puzzle.GRID_SIZE;
  cellSize2_ = CellSizeOf(size_, dictionary.language_);
  letters_.clear();
  for (int index = 0; index < size_ * size_; ++index) {
    const WS_Square square{index / size_, index % size_};
    Object& cell = gamePanel2->Child("Cell").At(CenterOf(square)).Sized(cellSize2_, cellSize2_);
    auto& letter = cell.Add<WS_WordSearchLetter>(*this, square);
    letter.SetLetter(puzzle.LetterAt(square), dictionary);
    letters_.push_back(&letter);
  }
}

void GridView::PlayEntrance() {
  for (int index = 0; index < size_ * size_; ++index) {
    tween::PopIn(letters_[index]->Text().object(), kEntranceSeconds)
        .Delay((index / size_ + index % size_) * kEntranceLag)
        .RealTime();
  }
}

WS_LineBehavior& GridView::AddLine(WS_Square start, Color color) {
  auto& line = linesPanel->Child("Line").Add<WS_LineBehavior>(*this, start);
  line.color = color.WithAlpha(kLineAlpha);
  return line;
}

Vec2 GridView::CenterOf(WS_Square square) const {
  return GridShape{size_, size_}.CenterOf({square.col_, square.row_}, cellSize2_);
}

}  // namespace merivalo::word_search
