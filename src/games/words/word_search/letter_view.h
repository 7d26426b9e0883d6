#pragma once

#include "engine/input/pointer_area.h"
#include "engine/render/label.h"
#include "games/words/word_search/rules.h"

namespace merivalo::word_search {

class GridView;

// One square of the grid: its letter, which hops when a line reaches it. It passes the pointer on
// to the grid's events.
class WS_WordSearchLetter : public PointerArea {
 public:
  WS_WordSearchLetter(GridView& grid, WS_Square square) : grid_(grid), square_(square) {}

  // It is shown without the accents that the alphabet lacks.
  void SetLetter(char32_t letter, const Dictionary& dictionary);
  // The letter of a found word keeps its colour.
  void ColorearTexto(Color color);
  // At most once in two seconds.
  void AnimarLetra();

  const Label& Text() const { return *textComponent_; }

  bool usadoEnPalabra = false;

 private:
  void OnCreate() override;
  void PressLetter();
  void PointerEnter();
  void PointerRelease();

  GridView& grid_;
  WS_Square square_;
  Label* textComponent_ = nullptr;
  float fUltimoAnim = -2;
};

// A plainer square, which lights a disc behind its letter when it is pressed.
class WS_Letter : public PointerArea {
 public:
  explicit WS_Letter(Callback<WS_Square> on_press) : on_press_(std::move(on_press)) {}

  void Initialize(char32_t letter, WS_Square square);
  void SetLetter(char32_t letter);
  char32_t GetLetter() const { return letter_; }
  void PressLetter();

 private:
  void OnCreate() override;

  Callback<WS_Square> on_press_;
  char32_t letter_ = 0;
  WS_Square square_;
  Object* imageComponent_ = nullptr;
  Label* textComponent_ = nullptr;
};

}  // namespace merivalo::word_search
