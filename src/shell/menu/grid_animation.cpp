/*
 * Ripples tiles by scaling them between 0 and 1. GetElementsArray lays the grid's children out as
 * a matrix, Ring picks the tiles at each distance from the centre, and Play joins their tweens in
 * one sequence, with each ring starting later than the one before.
 */
#include "shell/menu/grid_animation.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/ui/layout.h"

namespace merivalo {
namespace {

constexpr int kMaxRings = 99;

// The tiles `distance` steps along rows and columns from a cell.
std::vector<Object*> Ring(const GridAnimation::Matrix& matrix, int x, int y, int distance) {
  std::vector<Object*> ring;
  // Walks the four sides of a diamond, each stopping short of the next corner, so no tile comes
  // twice. Distance 1 gives the offsets (1, 0), (0, 1), (-1, 0) and (0, -1).
  for (int k = 0; k < distance; ++k) {
    const int rest = distance - k;
    for (const auto& [dx, dy] : {std::pair{rest, k}, {-k, rest}, {-rest, -k}, {k, -rest}}) {
      if (Object* tile = matrix.At(x + dx, y + dy)) ring.push_back(tile);
    }
  }
  return ring;
}

}  // namespace

Object* GridAnimation::Matrix::At(int x, int y) const {
  return x >= 0 && x < width && y >= 0 && y < height ? tiles[y * width + x] : nullptr;
}

void GridAnimation::OnCreate() { _grid = object().Get<GridLayout>(); }

GridAnimation::Matrix GridAnimation::GetElementsArray(const GridLayout* grid) const {
  if (!grid) grid = _grid;
  const GridOptions& options = grid->options;
  const std::vector<Object*>& children = grid->object().Children();
  const int fixed = options.columns > 0 ? options.columns : options.rows;
  if (fixed <= 0) return {};
  // Integer division drops an incomplete line: 11 tiles in 4 columns give 2 lines, made of the
  // first 8 children.
  const int lines = grid->object().ChildCount() / fixed;
  Matrix matrix{fixed, lines, {children.begin(), children.begin() + fixed * lines}};
  // When only the rows are fixed, the fixed count is the height.
  if (options.columns <= 0) std::swap(matrix.width, matrix.height);
  return matrix;
}

void GridAnimation::Play(int childCenter, bool fadeIn, Action endAnimation) {
  // An empty matrix has width 0, which must not reach the divisions below. With a width of 4,
  // child 6 lies at x = 2, y = 1.
  const int width = std::max(GetElementsArray().width, 1);
  const int x = childCenter % width;
  const int y = childCenter / width;
  if (childCenter != 0) Log("childCenter : {} xCenter: {} yCenter: {}", childCenter, x, y);
  Play(x, y, fadeIn, std::move(endAnimation));
}

void GridAnimation::Play(int xCenter, int yCenter, bool fadeIn, Action endAnimation) {
  // Two ripples would pull at the same tiles.
  fade_in_.Complete();

  const Matrix matrix = GetElementsArray();
  const Tween ripple = tween::Sequence(*this);
  const int center = yCenter * std::max(matrix.width, 1) + xCenter;
  // Checked against all children, not the matrix, so that a tile in an incomplete last row can
  // still be the centre.
  if (center >= 0 && center < object().ChildCount()) {
    ripple.Insert(0, FadeElement(*object().Children()[center], fadeIn, !fadeIn));
  }
  for (int distance = 1; distance <= kMaxRings; ++distance) {
    const std::vector<Object*> ring = Ring(matrix, xCenter, yCenter, distance);
    if (ring.empty()) break;
    const float at = _timeInterval * static_cast<float>(distance) / _speed;
    for (Object* tile : ring) ripple.Insert(at, FadeElement(*tile, fadeIn, false));
  }
  ripple.OnComplete(std::move(endAnimation));
  if (fadeIn) fade_in_ = ripple.Delay(_delay / _speed);
}

Tween GridAnimation::FadeElement(Object& tile, bool fadeIn, bool selected) const {
  const float seconds = _elementFadeTime / _speed;
  // The scale drops to 0 while the sequence is being built, so tiles stay unseen until their
  // ring's turn.
  if (fadeIn) return tween::Scale(tile.Scaled(0), 1, seconds);
  const Tween shrink = tween::Scale(tile, 0, seconds);
  return selected ? shrink.Eased(Ease::InBack) : shrink;
}

}  // namespace merivalo
