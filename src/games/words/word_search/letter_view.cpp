#include "games/words/word_search/letter_view.h"

#include "engine/anim/tween.h"
#include "engine/core/time.h"
#include "engine/render/shape.h"
#include "games/words/word_search/grid_view.h"
#include "games/words/word_search/palette.h"

namespace merivalo::word_search {
namespace {

// A part of a square's side.
constexpr float kTypeSize = 0.6f;
constexpr float kHopSeconds = 0.3f;
constexpr float kHopRestSeconds = 2;

}  // namespace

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

}  // namespace merivalo::word_search
