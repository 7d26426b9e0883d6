/*
 * Builds the front and the back of a domino from tinted images. A face creates its fourteen pips
 * once; afterwards a new value switches slots on and off, and a new theme only changes colours.
 * The first theme comes from the scene manager by way of CurrentTheme, later ones through
 * SetTheme.
 */
#include "games/dominoes/tile_view.h"

#include "engine/render/image.h"
#include "engine/ui/canvas_group.h"
#include "games/dominoes/scene_manager.h"
#include "games/dominoes/themes.h"

namespace merivalo::dominoes {
namespace {

constexpr float kPipSize = 21;
// Centre to centre, so pips of 21 stand 5 apart in a row or a column.
constexpr float kPipStep = 26;
// Slot 3 in the middle, the pairs 0 and 6, 1 and 5, 2 and 4 opposite through it.
constexpr std::array<Vec2, 7> kSlots{{{-1, 1}, {1, 1}, {-1, 0}, {0, 0}, {1, 0}, {-1, -1}, {1, -1}}};

}  // namespace

int CurrentTheme() {
  const int index = DO_GameManager::Instance ? DO_GameManager::Instance->themeIndex_ : 0;
  // The upper bound is the last entry: with eight sets an index of 9 gives set 7 and not a read
  // past the end.
  return std::clamp(index, 0, static_cast<int>(Themes().size()) - 1);
}

void TileFace::OnCreate() {
  object().Sized(kTileSize);
  group_ = &object().Add<CanvasGroup>();
  face_ = &object().Child("Face").Stretch().Add<Image>("dominoes/face");
  for (int half = 0; half < 2; ++half) {
    Object& root = object().Child(half == 0 ? "A" : "B").At(0, half == 0 ? 50 : -50);
    root.Sized(PIECE_SHORT, PIECE_SHORT);
    for (int slot = 0; slot < 7; ++slot) {
      Object& pip = root.Child("Pip").At(kSlots[slot] * kPipStep).Sized(kPipSize, kPipSize);
      pip.Add<Image>("dominoes/pip");
      pointsAB_[half][slot] = &pip;
    }
  }
  // Both calls walk pointsAB_, so they come after the loop that fills it.
  SetPoints();
  SetTheme(CurrentTheme());
}

void TileFace::Initialize(Tile values) {
  values_ = values;
  SetPoints();
  // The pips are tinted again as well, since in the coloured set their colour depends on the
  // value.
  SetTheme(CurrentTheme());
}

void TileFace::SetPoints() {
  for (int half = 0; half < 2; ++half) {
    const std::array<bool, 7> shown = GetValuePointsSettings(values_[half]);
    for (int slot = 0; slot < 7; ++slot) pointsAB_[half][slot]->SetActive(shown[slot]);
  }
}

void TileFace::SetTheme(int index) {
  face_->color = Themes()[index].piece;
  for (int half = 0; half < 2; ++half) {
    const Color pip = GetDotColor(values_[half], index);
    for (Object* slot : pointsAB_[half]) slot->Get<Image>()->color = pip;
  }
}

void TileBack::OnCreate() {
  object().Sized(quarter_ ? kQuarterSize : kTileSize);
  image_ =
      &object().Child("Back").Stretch().Add<Image>(quarter_ ? "dominoes/quarter" : "dominoes/back");
  SetTheme(CurrentTheme());
}

void TileBack::SetTheme(int index) { image_->color = Themes()[index].back; }

}  // namespace merivalo::dominoes
