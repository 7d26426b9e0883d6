#pragma once

#include <optional>
#include <vector>

#include "engine/input/pointer_area.h"
#include "engine/render/graphic.h"
#include "engine/render/label.h"
#include "games/words/word_search/rules.h"

namespace merivalo::word_search {

// The colour of the line, and the strike, of the word that is found after `found` others.
Color LineColor(int found);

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

// A selection line: a rounded band that stretches from its first square to its last.
class WS_LineBehavior : public Graphic {
 public:
  WS_LineBehavior(const GridView& grid, WS_Square start)
      : grid_(grid), startPointPosition_(start) {}

  WS_Square StartSquare() const { return startPointPosition_; }
  // Absent until the first move.
  std::optional<Run> Extent() const;
  void SetEndPos(WS_Square end) { endPointPosition_ = end; }

  // Gives the letters under it the highlight, with `blanco`, or their normal colour.
  void PintarLetras(bool blanco);
  // Those letters keep their colour from now on.
  void MarcarEnPalabra();
  void Sparkle();

  void Draw(Painter& painter) const override;

 private:
  void OnCreate() override;
  void Update() override;

  std::vector<WS_WordSearchLetter*> Letters() const;

  const GridView& grid_;
  WS_Square startPointPosition_;
  std::optional<WS_Square> endPointPosition_;
  // As drawn: both ease towards their goals.
  Vec2 tip_;
  float width_ = 0;
};

// The card of letters, with the selection lines beneath them.
class GridView : public Component {
 public:
  static constexpr Vec2 kSize{344, 350};

  Event<WS_Square> OnPress, OnEnter;
  Event<> OnRelease;

  // Replaces the letters and removes every line.
  void Show(const Puzzle& puzzle, const Dictionary& dictionary);
  // The letters pop up in a wave.
  void PlayEntrance();
  // It lies above the lines before it.
  WS_LineBehavior& AddLine(WS_Square start, Color color);

  WS_WordSearchLetter& Letter(WS_Square square) const { return *letters_[square.GetIndex(size_)]; }
  Vec2 CenterOf(WS_Square square) const;
  float CellSize() const { return cellSize2_; }

 private:
  void OnCreate() override;

  Object* linesPanel = nullptr;
  Object* gamePanel2 = nullptr;
  int size_ = 0;
  float cellSize2_ = 0;
  std::vector<WS_WordSearchLetter*> letters_;
};

}  // namespace merivalo::word_search
