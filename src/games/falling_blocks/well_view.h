#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/render/graphic.h"
#include "games/falling_blocks/rules.h"

namespace merivalo::falling_blocks {

inline constexpr float kCellSize = 25;
inline constexpr float kFrame = 6;
inline constexpr Vec2 kWellSize =
    Vec2{kWell.columns, kWell.rows} * kCellSize + Vec2{kFrame, kFrame} * 2;

Color ColorOf(int kind);
// The centre of a cell, from the middle of the well.
Vec2 CenterOf(Cell cell);

// The well and every block in it, in one graphic: the settled stack, the falling piece, a cleared
// row dissolving from left to right, and the stack shaking and dropping under the magnet. Its
// animations follow the time that it is given, so that they wait in a pause.
class WellView : public Graphic {
 public:
  void Show(const Well& well, const std::optional<FallingPiece>& piece);
  // `before` holds the rows as they were; each block of them takes `seconds` to vanish.
  void ShowClear(const Well& before, std::vector<int> rows, float seconds);
  // Likewise for the blocks of one column, which all vanish together.
  void ShowClearColumn(const Well& before, int column, float seconds);
  void ShowMagnet(const Well& before, const Grid<int>& counts, float cells_per_second);
  void ShowSettle(const FallingPiece& piece);
  void Advance(float seconds);
  // A clear or a fall is under way.
  bool Busy() const { return clear_ || magnet_; }

  void Draw(Painter& painter) const override;

 private:
  struct Clear {
    Well before;
    std::vector<int> rows;
    float seconds;
    std::vector<int> columns;
    float elapsed = 0;
    bool Clears(Cell cell) const {
      return std::ranges::find(rows, cell.row) != rows.end() ||
             std::ranges::find(columns, cell.column) != columns.end();
    }
    float Length() const { return seconds * (1 + 0.1f * (kWell.columns - 1)); }
  };
  struct Magnet {
    Well before;
    Grid<int> counts;
    float speed;
    float elapsed = 0;
    float Length() const;
  };

  void DrawBlock(Painter& painter, Vec2 center, float scale, int kind) const;

  Well well_ = EmptyWell();
  std::optional<FallingPiece> piece_;
  std::optional<Clear> clear_;
  std::optional<Magnet> magnet_;
  std::vector<Cell> settled_;
  float settle_elapsed_ = 1;
};

// A piece on its own, for the preview, the hold slot and the tutorial.
class PieceIcon : public Graphic {
 public:
  explicit PieceIcon(std::optional<int> kind = std::nullopt, float cell = 14)
      : kind_(kind), cell_(cell) {}
  void SetKind(std::optional<int> kind) { kind_ = kind; }
  std::optional<int> Kind() const { return kind_; }

  void Draw(Painter& painter) const override;

 private:
  std::optional<int> kind_;
  float cell_;
};

// Draws one block of `kind`, `size` across, centred on `center`.
void DrawBlock(Painter& painter, Vec2 center, float size, int kind, float alpha = 1);

}  // namespace merivalo::falling_blocks
