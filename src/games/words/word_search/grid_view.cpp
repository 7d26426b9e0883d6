#include "games/words/word_search/grid_view.h"

#include "engine/anim/particles.h"
#include "engine/anim/tween.h"
#include "engine/core/grid.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/painter.h"
#include "engine/render/shape.h"
#include "shell/kit/slab.h"

namespace merivalo::word_search {
namespace {

constexpr float kLip = 6;
// Parts of a square's side.
constexpr float kTypeSize = 0.6f;
constexpr float kLineWidth = 0.78f;
constexpr float kLineAlpha = 0.85f;

constexpr float kHopSeconds = 0.3f;
constexpr float kHopRestSeconds = 2;
constexpr float kEntranceSeconds = 0.25f;
constexpr float kEntranceLag = 0.02f;

// The letters under a line, and all others.
constexpr Color lColoresLetras[] = {theme::kMidnight, Color::Hex(0x463C86)};

constexpr Color lineColor[] = {theme::kGold,         Color::Hex(0x5CC0FF), Color::Hex(0xFF8585),
                               Color::Hex(0x4AD991), Color::Hex(0xB69DFF), theme::kOrange,
                               Color::Hex(0x45DCD4), Color::Hex(0xFF93D2), Color::Hex(0xB4DE45)};

float CellSizeOf(int grid_size, Texts::LanguageCode language) {
  constexpr float kDpPerUnit = 68;
  constexpr float kUsual[] = {0.68f, 0.59f, 0.53f, 0.475f};
  constexpr float kRussian[] = {0.66f, 0.58f, 0.52f, 0.46f};
  const int size = (grid_size >= VeryEasy && grid_size <= Hard ? grid_size : Medium) - VeryEasy;
  return kDpPerUnit * (language == Texts::LanguageCode::RU ? kRussian : kUsual)[size];
}

}  // namespace

Color LineColor(int found) { return lineColor[found % std::size(lineColor)]; }

void WS_WordSearchLetter::OnCreate() {
  textComponent_ = &object().Child("Text").Add<Label>(
      "", theme::Bold(grid_.CellSize() * kTypeSize, lColoresLetras[1]));
  OnDown.Add(this, [this](const PointerEvent&) { PressLetter(); });
  OnEnter.Add(this, [this](const PointerEvent&) { PointerEnter(); });
  OnUp.Add(this, [this](const PointerEvent&) { PointerRelease(); });
}

void WS_WordSearchLetter::SetLetter(char32_t letter, const Dictionary& dictionary) {
  textComponent_->SetText(dictionary.InAlphabet(letter));
}

void WS_WordSearchLetter::PressLetter() { grid_.OnPress(square_); }

void WS_WordSearchLetter::PointerEnter() { grid_.OnEnter(square_); }

void WS_WordSearchLetter::PointerRelease() { grid_.OnRelease(); }

void WS_WordSearchLetter::ColorearTexto(Color color) {
  if (!usadoEnPalabra) textComponent_->style.color = color;
}

void WS_WordSearchLetter::AnimarLetra() {
  if (Time::RealNow() <= fUltimoAnim + kHopRestSeconds) return;
  fUltimoAnim = Time::RealNow();
  tween::PunchScale(textComponent_->object(), 0.35f, kHopSeconds, 3).RealTime();
}

void WS_Letter::OnCreate() {
  imageComponent_ = &object().Child("Image").Stretch();
  imageComponent_->Add<Shape>(LineColor(0), Shape::kRound);
  textComponent_ = &object().Child("Text").Add<Label>(
      "", theme::Bold(object().Size().y * kTypeSize, lColoresLetras[1]));
  OnDown.Add(this, [this](const PointerEvent&) { PressLetter(); });
}

void WS_Letter::Initialize(char32_t letter, WS_Square square) {
  square_ = square;
  SetLetter(letter);
  imageComponent_->SetActive(false);
}

void WS_Letter::SetLetter(char32_t letter) {
  letter_ = letter;
  textComponent_->SetText(Unicode::Encode(letter));
}

void WS_Letter::PressLetter() {
  imageComponent_->SetActive(true);
  on_press_(square_);
}

void WS_LineBehavior::OnCreate() { tip_ = grid_.CenterOf(startPointPosition_); }

std::optional<Run> WS_LineBehavior::Extent() const {
  if (!endPointPosition_) return std::nullopt;
  return Run{startPointPosition_, *endPointPosition_};
}

std::vector<WS_WordSearchLetter*> WS_LineBehavior::Letters() const {
  const std::optional<Run> run = Extent();
  if (!run) return {};
  Log("<<<<<<<PintarLetras {} {} >>{} {}", run->start.row_, run->start.col_, run->end.row_,
      run->end.col_);
  std::vector<WS_WordSearchLetter*> letters;
  for (const WS_Square square : run->Squares()) letters.push_back(&grid_.Letter(square));
  return letters;
}

void WS_LineBehavior::PintarLetras(bool blanco) {
  for (WS_WordSearchLetter* letter : Letters()) {
    letter->ColorearTexto(lColoresLetras[blanco ? 0 : 1]);
    if (blanco) letter->AnimarLetra();
  }
}

void WS_LineBehavior::MarcarEnPalabra() {
  for (WS_WordSearchLetter* letter : Letters()) letter->usadoEnPalabra = true;
}

void WS_LineBehavior::Sparkle() {
  ParticleStyle sparks = ParticleStyle::Sparks(color.WithAlpha(1));
  sparks.burst = 5;
  sparks.real_time = true;
  for (const WS_Square square : Extent()->Squares()) {
    Particles::PlayOnce(object(), grid_.CenterOf(square), sparks);
  }
}

void WS_LineBehavior::Update() {
  const float ease = Time::FrameFraction(0.35f);
  tip_ = Lerp(tip_, grid_.CenterOf(endPointPosition_.value_or(startPointPosition_)), ease);
  width_ = Lerp(width_, grid_.CellSize() * kLineWidth, ease);
}

void WS_LineBehavior::Draw(Painter& painter) const {
  const Vec2 ends[] = {grid_.CenterOf(startPointPosition_), tip_};
  painter.StrokeLine(ends, width_, kWhite);
}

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
