#include "games/snake/rules.h"

#include <algorithm>

namespace merivalo::snake {
namespace {

// About four cells a second.
constexpr float kStartSpeed = 105;
constexpr float kSpeedGain = 2;
// The scale that a bulge loses in a second.
constexpr float velReduccion = 0.5f;

constexpr float kEatDistance = 0.5f * kCellSize;
// Small enough that following the tail round a corner is safe, even while it unfolds.
constexpr float kBiteDistance = 0.45f * kCellSize;
constexpr int kFirstBitableSegment = 3;
// How far the trail reaches past the tail, for the curve that the tail is in.
constexpr int kSpareTrail = 2;

constexpr int kPointsForExtraItem = 3;
constexpr float maxPuntos = 20;

}  // namespace

Ctrl_SnakeCasillaController::Ctrl_SnakeCasillaController(int size)
    : cells_(size + 1, kStartCell), vel(kStartSpeed), length_(static_cast<float>(size)) {
  for (int i = 0; i <= size + kSpareTrail; ++i) trail_.push_back(kStartCell + Cell{0, -i});
}

bool Ctrl_SnakeCasillaController::EstaCasillaOcupada(Cell cell) const {
  return std::ranges::find(cells_, cell) != cells_.end();
}

bool Ctrl_SnakeCasillaController::Turn(Cell direction) {
  if (!puedoCambiarDireccion || direction == dirActV2 || direction == -dirActV2) return false;
  dirActV2 = direction;
  puedoCambiarDireccion = false;
  return true;
}

void Ctrl_SnakeCasillaController::Glide(float seconds) {
  const float travel = std::min(vel * seconds / kCellSize, to_go_);
  to_go_ -= travel;
  length_ = std::min(length_ + travel, static_cast<float>(Size()));
  for (Ctrl_TripaLlena& bulge : bulges_) {
    bulge.along += travel;
    bulge.scale -= velReduccion * seconds;
  }
  std::erase_if(bulges_, [this](const Ctrl_TripaLlena& bulge) { return Spent(bulge); });
}

bool Ctrl_SnakeCasillaController::ActualizarObjetivo() {
  puedoCambiarDireccion = true;
  const Cell next = Next();
  if (!kBoard.Contains(next)) return false;
  // The body moves on first, so the cell that the tail leaves is free.
  cells_.pop_back();
  const bool free = !EstaCasillaOcupada(next);
  cells_.push_front(next);
  trail_.push_front(next);
  if (trail_.size() > cells_.size() + kSpareTrail) trail_.pop_back();
  to_go_ = 1;
  return free;
}

void Ctrl_SnakeCasillaController::AumentarVelocidad() { vel += kSpeedGain; }

void Ctrl_SnakeCasillaController::CrearTripaLlena() {
  if (!Spent({})) bulges_.emplace_back();
}

bool Ctrl_SnakeCasillaController::Spent(const Ctrl_TripaLlena& bulge) const {
  return bulge.scale <= 0 || bulge.along >= static_cast<float>(Size());
}

bool Ctrl_SnakeCasillaController::Touches(Cell cell) const {
  for (int segment = 0; segment <= Size(); ++segment) {
    if (Distance(SegmentPosition(segment), CenterOf(cell)) < kEatDistance) return true;
  }
  return false;
}

bool Ctrl_SnakeCasillaController::BitesItself() const {
  const Vec2 head = PointAt(0);
  for (int segment = kFirstBitableSegment; segment <= Size(); ++segment) {
    if (Distance(SegmentPosition(segment), head) < kBiteDistance) return true;
  }
  return false;
}

Vec2 Ctrl_SnakeCasillaController::SegmentPosition(int index) const {
  return PointAt(std::min(static_cast<float>(index), length_));
}

Vec2 Ctrl_SnakeCasillaController::TrailAt(int index) const {
  return CenterOf(trail_[std::clamp(index, 0, static_cast<int>(trail_.size()) - 1)]);
}

Vec2 Ctrl_SnakeCasillaController::PointAt(float along) const {
  const float on_trail = along + to_go_;
  const int index = static_cast<int>(on_trail);
  return Lerp(TrailAt(index), TrailAt(index + 1), on_trail - static_cast<float>(index));
}

Vec2 Ctrl_SnakeCasillaController::CurveAt(float along) const {
  // A parabola from one edge of the nearest cell to the other, drawn towards its centre.
  const float from_edge = along + to_go_ + 0.5f;
  const int index = static_cast<int>(from_edge);
  const float t = from_edge - static_cast<float>(index);
  const Vec2 center = TrailAt(index);
  const Vec2 front = (TrailAt(index - 1) + center) / 2, back = (TrailAt(index + 1) + center) / 2;
  const Vec2 rounded = Lerp(Lerp(front, center, t), Lerp(center, back, t), t);
  // The head goes through the very centre, so a corner rounds off only behind it.
  return Lerp(PointAt(along), rounded, Clamp01(along));
}

float Ctrl_SnakeCasillaController::Angle() const { return (TrailAt(0) - TrailAt(1)).Angle() + 90; }

std::optional<Cell> GetRandomPosSinSnake(const Ctrl_SnakeCasillaController& snake, Rng& rng) {
  std::vector<Cell> free = kBoard.Cells();
  std::erase_if(free, [&](Cell cell) { return snake.EstaCasillaOcupada(cell); });
  if (free.empty()) return std::nullopt;
  return rng.Pick(free);
}

bool DrawExtraItem(int points, Rng& rng) {
  return rng.Range(0, 101) > 80 && points >= kPointsForExtraItem;
}

int PizzaPoints(float seconds_left) {
  return RoundToEven(maxPuntos * (seconds_left / tiempoTotal)) + 1;
}

}  // namespace merivalo::snake
