/*
 * Builds one side of the table and shows its highlights and scores. Both sides share one layout,
 * mirrored by towards_middle, which is 1 for the human's side and -1 for the computer's. OnCreate
 * fills the arrays of columns, slabs, targets and counters, so highlighting and scores need it to
 * have run first. The dice themselves are not kept here: PlaceWorld merely says where they go.
 */
#include "games/knucklebones/board_view.h"

#include "engine/input/pointer_area.h"
#include "engine/render/label.h"
#include "shell/kit/die_view.h"
#include "shell/kit/drag_drop.h"
#include "shell/kit/slab.h"
#include "shell/kit/theme.h"

namespace merivalo::knucklebones {
namespace {

constexpr float kColumnPitch = 110;
constexpr Vec2 kColumnSize{96, 206};
constexpr float kPlacePitch = 66;
constexpr Color kColumnFace = Color::Hex(0x2C2768);
constexpr Color kColumnLit = Color::Hex(0x5546C8);

}  // namespace

void SideBoard::OnCreate() {
  object().Sized(kSize);
  const float towards_middle = _playerBoard ? 1.f : -1.f;
  for (int column = 0; column < kColumns; ++column) {
    // The columns stand at x -110, 0 and 110, shifted 12 away from the middle to leave room for
    // the counter on the inner edge.
    Object& slab = object()
                       .Child("Column" + std::to_string(column))
                       .At((static_cast<float>(column) - 1) * kColumnPitch, -towards_middle * 12)
                       .Sized(kColumnSize);
    slabs_[column] = &slab.Add<Slab>(kColumnFace, 16.f);
    targets_[column] = &slab.Add<DropTarget>();
    slab.Add<PointerArea>().OnTap.Add(
        this, [this, column](const PointerEvent&) { OnColumnTapped(column); });
    for (int place = 0; place < kPlaces; ++place) {
      Object& hole = slab.Child("Place").At(PlaceWorld(column, place) - slab.WorldPosition());
      // Relative to the slab the places lie at 66, 0 and -66 times towards_middle, so place 0 is
      // nearest the middle on both sides.
      hole.At(0, towards_middle * (kPlacePitch - static_cast<float>(place) * kPlacePitch))
          .Sized(60, 60);
      hole.Add<Slab>(theme::kNight, 12.f, 0.f);
    }
    Object& counter =
        object().Child("Counter").At(slab.position + Vec2{0, towards_middle * 116}).Sized(90, 30);
    counters_[column] = &counter.Add<Label>("0", theme::Bold(24, theme::kMist));
    columns_[column] = &slab;
  }
}

Vec2 SideBoard::PlaceWorld(int column, int place) const {
  const float towards_middle = _playerBoard ? 1.f : -1.f;
  // Must agree with the layout in OnCreate, or dice land beside their holes. On the human's side
  // place 0 gives -12 + 66 = 54 and place 2 gives -78.
  const Vec2 local{(static_cast<float>(column) - 1) * kColumnPitch,
                   -towards_middle * 12 +
                       towards_middle * (kPlacePitch - static_cast<float>(place) * kPlacePitch)};
  return object().ToWorld()(local);
}

void SideBoard::SetHighlight(int column, bool lit) {
  slabs_[column]->face = lit ? kColumnLit : kColumnFace;
}

void SideBoard::ShowScores(const DiceBoard& board) {
  for (int column = 0; column < kColumns; ++column) {
    counters_[column]->SetText(std::to_string(board[column].ColumnValue()));
  }
}

void ColourDie(DieView& die, Repeats repeats, float seconds) {
  switch (repeats) {
    case Repeats::Single:
      return die.SetColors(theme::kCream, theme::kInk, seconds);
    case Repeats::Twice:
      return die.SetColors(theme::kGold, theme::kInk, seconds);
    case Repeats::Thrice:
      return die.SetColors(theme::kSky, kWhite, seconds);
    case Repeats::Cross:
      return die.SetColors(theme::kCoral, kWhite, seconds);
  }
}

}  // namespace merivalo::knucklebones
