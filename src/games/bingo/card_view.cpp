/*
 * Shows one bingo card and keeps its marks. OnCreate builds the cells once, and SetCarton fills
 * them with numbers and clears the old state, so it can deal a new card into the same objects.
 * Taps, automatic play and corrections all change marks through ClickNumero, while prizes go
 * through SetPremiado; both end in ShowCell, which derives a cell's look from the card, the marks
 * and the prizes.
 */
#include "games/bingo/card_view.h"

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "games/bingo/colours.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/cell_board.h"
#include "shell/kit/slab.h"

namespace merivalo::bingo {
namespace {

constexpr float kDaubSeconds = 0.2f;
constexpr float kBetweenCorrections = 0.1f;
constexpr std::array<std::string_view, 5> kLetters{"B", "I", "N", "G", "O"};

const Clip kDaubClip = "bingo/daub";

}  // namespace

void Ctrl_Carton::OnCreate() {
  object().Sized(kSize).Add<Slab>(theme::kCream, 22.f, 5.f);
  const float grid_top = kSize.y / 2 - kPadding - kHeading;
  for (int column = 0; column < 5; ++column) {
    // Counted from the middle column: column 0 lies two cell widths to the left, column 4 two to
    // the right.
    const float x = (column - 2) * kCellWidth;
    Object& letter = object().Child("Letter").At(x, grid_top + kHeading / 2).Sized(24, 24);
    letter.Add<Image>("bingo/ball_shell", ColumnColour(column));
    if (!lettered_) continue;
    letter.Child("Text").Stretch().Add<Label>(std::string(kLetters[column]),
                                              theme::Bold(15, kWhite));
  }
  Object& grid = object()
                     .Child("Cells")
                     .At(0, grid_top - 5 * kCellHeight / 2)
                     .Sized(5 * kCellWidth, 5 * kCellHeight);
  for (const Cell cell : kCard.Cells()) {
    const int index = kCard.IndexOf(cell);
    // The centres are taken for cells of size 1 and then scaled on each axis, because these cells
    // need not be square.
    Object& place = grid.Child("Cell")
                        .At(kCard.CenterOf(cell, 1) * Vec2{kCellWidth, kCellHeight})
                        .Sized(kCellWidth - 4, kCellHeight - 4);
    // One picture that all the plain squares share.
    place
        .Add<Image>(
            SlabPicture(place.Size(), cell == kFreeCell ? theme::kGold : theme::kPaleLilac, 12, 2))
        .options.keep_aspect = false;
    daubs_[index] = &place.Child("Daub").Sized(38, 38).At(0, 1).Inactive().Add<Image>("bingo/daub",
                                                                                      kDaubColour);
    if (cell == kFreeCell) {
      place.Child("Free").Sized(26, 26).Add<Image>("icons/star", kWhite);
    }
    numbers_[index] = &place.Child("Number").Stretch().Add<Label>("", theme::Bold(22, theme::kInk));
  }
  cells_ = &grid.Child("Taps").Stretch().Add<CellBoard>(kCard);
  cells_->OnCellTapped.Add(this, [this](Cell cell) {
    // Only the player's taps ask may_tap; automatic play and corrections call ClickNumero directly
    // and are not held back by it.
    if (!may_tap || may_tap()) ClickNumero(cell);
  });
}

Vec2 Ctrl_Carton::CenterOf(Cell cell) const {
  return cells_->object().position + cells_->CenterOf(cell);
}

Vec2 Ctrl_Carton::WorldCenterOf(Cell cell) const { return cells_->WorldCenterOf(cell); }

void Ctrl_Carton::SetCarton(const Carton& card) {
  carton_ = card;
  // Cleared before the loop, as ShowCell reads the prizes too.
  premiado_.Fill(false);
  for (const Cell cell : kCard.Cells()) {
    // The free cell starts marked, with no mark shown.
    tachado_[cell] = card.At(cell) == 0;
    const int index = kCard.IndexOf(cell);
    numbers_[index]->SetText(card.At(cell) == 0 ? "" : std::to_string(card.At(cell)));
    ShowCell(cell);
  }
}

void Ctrl_Carton::ShowCell(Cell cell) {
  const int index = kCard.IndexOf(cell);
  // A prize cell shows its daub even if the player never marked it. The free cell, whose number is
  // 0, shows none in either case.
  const bool shown = carton_.At(cell) != 0 && (tachado_[cell] || premiado_[cell]);
  daubs_[index]->object().SetActive(shown);
  daubs_[index]->color = premiado_[cell] ? kPrizeColour : kDaubColour;
  numbers_[index]->style.color = shown && !premiado_[cell] ? kWhite : theme::kInk;
}

void Ctrl_Carton::ClickNumero(Cell cell) {
  Log(">ClickNumero");
  // Prize cells are locked, and the free cell has no mark to change.
  if (premiado_[cell] || carton_.At(cell) == 0) return;
  tachado_[cell] = !tachado_[cell];
  ShowCell(cell);
  // Comes after ShowCell, which has made the daub active by now. Taking a mark off has no
  // animation.
  if (tachado_[cell]) tween::PopIn(daubs_[kCard.IndexOf(cell)]->object(), kDaubSeconds);
  if (!silent) PlaySound(kDaubClip);
}

void Ctrl_Carton::SetPremiado(Cell cell) {
  premiado_[cell] = true;
  ShowCell(cell);
}

void Ctrl_Carton::MarkPrize(const Bingo& drum, ePremio prize) {
  // A card that has not won the prize is left as it is.
  if (!carton_.SeCumplePremio(drum, prize)) return;
  for (const Cell cell : carton_.ObtListaCasillasPremio(drum, prize)) SetPremiado(cell);
}

void Ctrl_Carton::AutoJugarBola(int number) {
  for (const Cell cell : kCard.Cells()) {
    // ClickNumero flips the mark, so a number the player has already daubed must be passed over or
    // it would be cleared.
    if (carton_.At(cell) == number && !tachado_[cell]) ClickNumero(cell);
  }
}

bool Ctrl_Carton::HayAlgunError(const Bingo& drum) const {
  return !WrongMarks(carton_, tachado_, drum).empty();
}

// Puts the marks right one by one, with a pause between them. The routine holds `drum` by
// reference across its waits, so the drum must outlive it.
Routine Ctrl_Carton::Corregir(const Bingo& drum, std::function<bool()> moving) {
  co_await Seconds(kBetweenCorrections);
  for (const Cell cell : kCard.Cells()) {
    // A cell is right when marked and called agree. Where they differ, one flip mends either case:
    // a missed number gains its mark, and a number not yet called loses it.
    if (carton_.At(cell) == 0 || Tachado(cell) == drum.BolaSalida(carton_.At(cell))) continue;
    co_await Until(moving);
    ClickNumero(cell);
    co_await Seconds(kBetweenCorrections);
  }
}

}  // namespace merivalo::bingo
