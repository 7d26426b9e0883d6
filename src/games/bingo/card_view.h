#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "games/bingo/rules.h"

namespace merivalo {
class CellBoard;
class Image;
class Label;
}  // namespace merivalo

namespace merivalo::bingo {

// The player's card: 25 cells under the column letters. A tap marks or unmarks a cell; the marks
// are the player's own aid and decide nothing.
class Ctrl_Carton : public Component {
 public:
  static constexpr float kCellWidth = 62;
  static constexpr float kCellHeight = 40;
  static constexpr float kHeading = 26;
  static constexpr float kPadding = 6;
  static constexpr Vec2 kSize{5 * kCellWidth + 2 * kPadding,
                              5 * kCellHeight + kHeading + 2 * kPadding};

  // A card for a picture is small: its column letters are only balls.
  explicit Ctrl_Carton(bool lettered = true) : lettered_(lettered) {}

  const Carton& carton() const { return carton_; }
  void SetCarton(const Carton& card);
  bool Tachado(Cell cell) const { return tachado_[cell] != 0; }
  const MarkGrid& Marks() const { return tachado_; }
  // Where a cell lies, for the bot's taps and the tutorial's hand.
  Vec2 WorldCenterOf(Cell cell) const;
  Vec2 CenterOf(Cell cell) const;

  // A tap: flips the mark, unless the cell belongs to a won prize.
  void ClickNumero(Cell cell);
  // Marks a cell as part of a won prize, in the prize colour.
  void SetPremiado(Cell cell);
  // Lights up the cells of a prize that the card meets.
  void MarkPrize(const Bingo& drum, ePremio prize);
  void AutoJugarBola(int number);
  bool HayAlgunError(const Bingo& drum) const;
  // Taps, one by one, every mark that is wrong. `holding` is asked between the taps, so that the
  // correction waits while the match stands still.
  Routine Corregir(const Bingo& drum, std::function<bool()> moving);

  // Taps reach the card only while this says yes.
  std::function<bool()> may_tap;
  // A silent card, for pictures.
  bool silent = false;

 private:
  void OnCreate() override;
  void ShowCell(Cell cell);

  bool lettered_;
  Carton carton_;
  MarkGrid tachado_{kCard, false};
  MarkGrid premiado_{kCard, false};
  std::array<Label*, 25> numbers_{};
  std::array<Image*, 25> daubs_{};
  CellBoard* cells_ = nullptr;
};

}  // namespace merivalo::bingo
