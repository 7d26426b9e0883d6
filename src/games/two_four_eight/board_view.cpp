/*
 * Shows the board as fixed cells with tiles that glide between them. A cell points to the tile it
 * holds, and each tile has a target that Update moves it towards. Play changes links, numbers and
 * targets at once, and the tiles catch up over the next frames. A tile that merges into another
 * waits in `lBorrar` until EndMove destroys it, so EndMove has to follow Play once the glide is
 * over.
 */
#include "games/two_four_eight/board_view.h"

#include <bit>

#include "engine/anim/tween.h"
#include "engine/core/time.h"
#include "engine/render/label.h"
#include "engine/render/shape.h"
#include "shell/kit/slab.h"

namespace merivalo::two_four_eight {
namespace {

constexpr float kCellPitch = 81;
constexpr float kTileRadius = 14;
constexpr float kBoardLip = 6;
// Fast enough for the longest glide to take kMoveSeconds; with 4 cells to a side that is 3 * 81 =
// 243 units. Shorter glides arrive earlier.
constexpr float vel = (numCuadrados - 1) * kCellPitch / kMoveSeconds;
constexpr float kPopSeconds = 0.18f;
constexpr float kMergeSeconds = 0.25f;

constexpr Color kBoardColor = Color::Hex(0x5B3A8C);

// From 2 upwards; larger tiles keep the last one.
constexpr std::array kTileColors{theme::kCream,        Color::Hex(0xFFE3B0), Color::Hex(0xFFC078),
                                 theme::kOrange,       theme::kCoral,        Color::Hex(0xF783C4),
                                 Color::Hex(0xB69CFF), theme::kSky,          Color::Hex(0x3FD9CC),
                                 theme::kGreen,        theme::kGold,         theme::kMidnight};

Vec2 CenterOf(int cell) {
  return kBoard.CenterOf(kBoard.CellAt(cell), kCellPitch) + Vec2{0, kBoardLip / 2};
}

}  // namespace

// `num` must be a power of two from 2 up: 8 has 3 trailing zeros, so its index is 2, and 2 << 2 is
// 8 again.
Ctrl_CuadradoNum::Ctrl_CuadradoNum(int num)
    : indexNum(std::countr_zero(static_cast<unsigned>(num)) - 1) {}

void Ctrl_CuadradoNum::OnCreate() {
  // The target starts at the tile's own place, so that Update does not move it before it is told
  // to.
  posObj = object().position;
  face_ = &object().Sized(kSize, kSize).Add<Slab>(kWhite, kTileRadius);
  txtNum =
      &object().Child("Number").Stretch({0, 6, theme::kLip, 6}).Add<Label>("", theme::Bold(34));
  SetNumIndex(indexNum);
}

void Ctrl_CuadradoNum::Update() {
  object().position = MoveTowards(object().position, posObj, vel * Time::Delta());
}

void Ctrl_CuadradoNum::SetNumIndex(int numIndex) {
  indexNum = numIndex;
  // Index 11, the number 4096, has the last of the 12 colours; 8192 and up share it.
  face_->face = kTileColors[std::min<size_t>(indexNum, kTileColors.size() - 1)];
  txtNum->style.color = theme::InkOn(face_->face);
  txtNum->SetNumber(2 << indexNum);
}

// It grows only once the gliding tiles have mostly left its cell.
void Ctrl_CuadradoNum::Appear() { tween::PopIn(object(), kPopSeconds).Delay(kMoveSeconds / 2); }

void Ctrl_CuadradoNum::Double() {
  SetNumIndex(indexNum + 1);
  tween::PunchScale(object(), 0.22f, kMergeSeconds);
}

void Ctrl_CuadradoFondo::OnCreate() {
  constexpr float kSize = Ctrl_CuadradoNum::kSize;
  object().Sized(kSize, kSize).Add<Shape>(kBoardColor.Darker(0.35f), kTileRadius);
}

void Ctrl_CuadradoFondo::SetCuadradoNum(Ctrl_CuadradoNum& tile) {
  cuadradoNum = &tile;
  tile.SetPosObj(object().position);
}

void Ctrl_CuadradoFondo::SetTextDebug(std::string text) {
  if (!txtDebug) txtDebug = &object().Add<Label>("", theme::Plain(12));
  txtDebug->SetText(std::move(text));
}

void BoardView::OnCreate() {
  object().Sized(kSize).Add<Slab>(kBoardColor, 22.f, kBoardLip);
  for (int cell = 0; cell < kCellCount; ++cell) {
    cells_[cell] = &object().Child("Cell").At(CenterOf(cell)).Add<Ctrl_CuadradoFondo>();
  }
}

Ctrl_CuadradoNum& BoardView::Place(NewTile tile) {
  auto& placed = object().Child("Tile").At(CenterOf(tile.cell)).Add<Ctrl_CuadradoNum>(tile.value);
  ObtCuadradoFondo(tile.cell).SetCuadradoNum(placed);
  return placed;
}

void BoardView::Add(NewTile tile) { Place(tile).Appear(); }

void BoardView::Show(const Board& board) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (board[cell] != 0) Place({cell, board[cell]});
  }
}

void BoardView::Play(const std::vector<Glide>& glides) {
  for (const auto& [from, to, merges] : glides) {
    Ctrl_CuadradoNum& tile = ObtCuadradoFondo(from).DesvincularCuadradoNum();
    // The tile that stays must already be in `to`, so its own glide comes first. With 2s in cells
    // 1 and 2 going to cell 0, the first glide puts one there; the second doubles it to 4 and
    // queues the other.
    if (merges) {
      ObtCuadradoFondo(to).Tile()->Double();
      tile.SetPosObj(CenterOf(to));
      tile.object().BringToFront();
      lBorrar.push_back(&tile);
    } else {
      ObtCuadradoFondo(to).SetCuadradoNum(tile);
    }
  }
}

void BoardView::EndMove() {
  // The list is emptied before the tiles go, so it keeps no pointer to a destroyed tile.
  for (Ctrl_CuadradoNum* tile : std::exchange(lBorrar, {})) tile->object().DestroyAtOnce();
}

}  // namespace merivalo::two_four_eight
