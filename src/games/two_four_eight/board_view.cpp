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
constexpr float vel = (numCuadrados - 1) * kCellPitch / kMoveSeconds;
constexpr float kPopSeconds = 0.18f;

constexpr Color kBoardColor = Color::Hex(0x5B3A8C);

// From 2 upwards; larger tiles keep the last one.
constexpr std::array kTileColors{theme::kCream,        Color::Hex(0xFFE3B0), Color::Hex(0xFFC078),
                                 theme::kOrange,       theme::kCoral,        Color::Hex(0xF783C4),
                                 Color::Hex(0xB69CFF), theme::kSky,          Color::Hex(0x3FD9CC),
                                 theme::kGreen,        theme::kGold,         theme::kMidnight};

Vec2 CenterOf(int cell) {
  constexpr float kMiddle = (numCuadrados - 1) / 2.f;
  const int column = cell % numCuadrados, row = cell / numCuadrados;
  return Vec2{column - kMiddle, kMiddle - row} * kCellPitch + Vec2{0, kBoardLip / 2};
}

}  // namespace

void Ctrl_CuadradoNum::OnCreate() {
  posObj = object().position;
  face_ = &object().Sized(kSize, kSize).Add<Slab>(kWhite, kTileRadius);
  txtNum =
      &object().Child("Number").Stretch({0, 6, theme::kLip, 6}).Add<Label>("", theme::Bold(34));
  ShowNum();
}

void Ctrl_CuadradoNum::Update() {
  object().position = MoveTowards(object().position, posObj, vel * Time::Delta());
}

void Ctrl_CuadradoNum::Double() {
  num *= 2;
  ShowNum();
  tween::PunchScale(object(), 0.22f, 0.25f);
}

void Ctrl_CuadradoNum::ShowNum() {
  const size_t indexNum = std::countr_zero(static_cast<unsigned>(num)) - 1;
  face_->face = kTileColors[std::min(indexNum, kTileColors.size() - 1)];
  txtNum->style.color = theme::InkOn(face_->face);
  txtNum->SetNumber(num);
}

void BoardView::OnCreate() {
  constexpr float kCell = Ctrl_CuadradoNum::kSize;
  object().Sized(kSize).Add<Slab>(kBoardColor, 22.f, kBoardLip);
  for (int cell = 0; cell < kCellCount; ++cell) {
    Object& hollow = object().Child("Cell").At(CenterOf(cell)).Sized(kCell, kCell);
    hollow.Add<Shape>(kBoardColor.Darker(0.35f), kTileRadius);
  }
}

Ctrl_CuadradoNum& BoardView::Place(NewTile tile) {
  tiles_[tile.cell] =
      &object().Child("Tile").At(CenterOf(tile.cell)).Add<Ctrl_CuadradoNum>(tile.value);
  return *tiles_[tile.cell];
}

// It grows only once the gliding tiles have mostly left its cell.
void BoardView::Add(NewTile tile) {
  Object& added = Place(tile).object().Scaled(0);
  tween::Scale(added, 1, kPopSeconds).Eased(Ease::OutBack).Delay(kMoveSeconds / 2);
}

void BoardView::Show(const Board& board) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (board[cell] != 0) Place({cell, board[cell]});
  }
}

void BoardView::Play(const std::vector<Glide>& glides) {
  for (const auto& [from, to, merges] : glides) {
    Ctrl_CuadradoNum* tile = std::exchange(tiles_[from], nullptr);
    tile->SetPosObj(CenterOf(to));
    if (merges) {
      tiles_[to]->Double();
      tile->object().BringToFront();
      lBorrar.push_back(tile);
    } else {
      tiles_[to] = tile;
    }
  }
}

void BoardView::EndMove() {
  for (Ctrl_CuadradoNum* tile : std::exchange(lBorrar, {})) tile->object().DestroyAtOnce();
}

}  // namespace merivalo::two_four_eight
