/*
 * Draws the small pictures of the how-to-play pages from real tile components and lists which
 * picture goes with which text key. Each Draw function fills a picture object with a felt, tiles
 * at fixed places and, where needed, a marker, a hand or a label. The page lists hand out these
 * functions, and whoever shows a page calls its function with the object to fill. The tiles then
 * follow the theme by themselves.
 */
#include "games/dominoes/tutorial.h"

#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/render/shape.h"
#include "engine/ui/canvas_group.h"
#include "games/dominoes/tile_view.h"
#include "shell/kit/theme.h"

namespace merivalo::dominoes {
namespace {

// A picture tile: it follows the theme while it is shown.
class DO_TutoPiece : public Component {
 public:
  DO_TutoPiece(Tile values, bool reverse)
      : values_(reverse ? Tile{0, 0} : values), reverse_(reverse) {}

 private:
  void OnCreate() override {
    if (reverse_) {
      back_ = &object().Add<TileBack>(false);
    } else {
      face_ = &object().Add<TileFace>(values_);
    }
  }
  void Update() override {
    const int theme = CurrentTheme();
    // prevTheme starts at -1, which CurrentTheme cannot return, so the first Update paints in any
    // case and later ones only after a change.
    if (theme == prevTheme) return;
    prevTheme = theme;
    if (face_) face_->SetTheme(theme);
    if (back_) back_->SetTheme(theme);
  }

  Tile values_;
  bool reverse_;
  int prevTheme = -1;
  TileFace* face_ = nullptr;
  TileBack* back_ = nullptr;
};

constexpr float kScale = 0.26f;

Object& AddTile(Object& picture, Tile values, Vec2 at, float rotation = 0, bool reverse = false,
                float scale = kScale) {
  Object& tile = picture.Child("Tile").At(at).Rotated(rotation).Scaled(scale);
  tile.Add<DO_TutoPiece>(values, reverse);
  return tile;
}

void AddMarker(Object& picture, Vec2 at, float rotation = 0) {
  Object& mark = picture.Child("Mark").At(at).Rotated(rotation).Sized(22 * kScale, 100 * kScale);
  // The factor 1.25 comes on top of kScale: 22 by 100 units become 7.15 by 32.5 in the picture.
  mark.Scaled(1.25f).Add<Image>("dominoes/marker", Color{0, 1, 0, 1});
}

void AddFelt(Object& picture) {
  picture.Child("Felt").Stretch({8, 8, 8, 8}).Add<Shape>(Color::Hex(0x1C8660), 16.f);
}

// The line on the table and a tile of the hand that goes to its end.
void DrawLay(Object& picture) {
  AddFelt(picture);
  // A tile at kScale is 26 by 52, so the lying 3-5 spans -78 to -26, the double -26 to 0 and the
  // 5-2 0 to 52: edges touch and equal values meet. A new scale would need new places.
  AddTile(picture, {3, 5}, {-52, 30}, 90);
  AddTile(picture, {5, 5}, {-13, 30});
  AddTile(picture, {5, 2}, {26, 30}, 90);
  AddMarker(picture, {58, 30});
  AddTile(picture, {2, 6}, {60, -44});
  AddTutorialHand(picture, {64, -52});
}

void DrawBoneyard(Object& picture) {
  AddFelt(picture);
  for (int i = 0; i < 5; ++i) {
    AddTile(picture, {}, {-88 + i * 30.f, 20}, 0, true, 0.24f);
  }
  AddTile(picture, {4, 1}, {88, 20}, 0, false, 0.3f);
  AddTutorialHand(picture, {-28, 8});
}

void DrawScore(Object& picture) {
  AddFelt(picture);
  AddTile(picture, {6, 4}, {-70, 20});
  AddTile(picture, {2, 3}, {-36, 20});
  // The pips shown, 6 + 4 + 2 + 3, make the 15 of the label, which is fixed text and must change
  // with the tiles.
  Object& sum = picture.Child("Sum").At(50, 20).Sized(120, 40);
  sum.Add<Label>("= 15", theme::Bold(30, theme::kGold));
  picture.Child("Crown").At(50, -44).Sized(44, 44).Add<Image>("kit/crown");
}

// A double across the row, and the line climbing at the table's edge.
void DrawTurn(Object& picture) {
  AddFelt(picture);
  AddTile(picture, {1, 4}, {-60, -46}, 90);
  AddTile(picture, {4, 4}, {-21, -46});
  AddTile(picture, {4, 0}, {18, -46}, 90);
  // The x of 31 is the centre of the right half of the 4-0, at 18 + 13. Turned by 180 degrees, the
  // 0-6 has its 0 at the bottom, against the 0 below it.
  AddTile(picture, {0, 6}, {31, -7}, 180);
  AddTile(picture, {6, 3}, {31, 45}, 180);
  AddMarker(picture, {31, 75}, 90);
}

// Nothing in the hand fits either end: the turn goes over to the other side.
void DrawPass(Object& picture) {
  AddFelt(picture);
  AddTile(picture, {3, 5}, {-39, 36}, 90);
  AddTile(picture, {5, 1}, {0, 36}, 90);
  // The open ends are 3 and 1, and none of 2-6, 4-0 and 6-6 has either.
  for (int i = 0; i < 3; ++i) {
    const Tile tile = i == 0 ? Tile{2, 6} : i == 1 ? Tile{4, 0} : Tile{6, 6};
    Object& held = AddTile(picture, tile, {-44 + i * 30.f, -40});
    held.Add<CanvasGroup>(0.5f);
  }
  Object& pass = picture.Child("Pass").At(76, -40).Sized(44, 44);
  pass.Add<Shape>(theme::kGold, Shape::kRound);
  pass.Child("Arrow").Sized(26, 26).Add<Image>("icons/right", theme::kInk);
}

}  // namespace

std::vector<TutorialPage> Tutorial() {
  return {{"DO_tutorial_lay", DrawLay},
          {"DO_tutorial_draw", DrawBoneyard},
          {"DO_tutorial_score", DrawScore}};
}

std::vector<TutorialPage> HowToPlayPages() {
  return {{"DO_tuto_Classic_1", DrawLay},
          {"DO_tuto_Classic_2", DrawTurn},
          {"DO_tuto_Classic_3", DrawBoneyard},
          {"DO_tuto_Classic_4", DrawScore}};
}

std::vector<TutorialPage> BlockedPages() {
  return {{"DO_tuto_DO_Block_1", DrawLay},
          {"DO_tuto_DO_Block_2", DrawTurn},
          {"DO_tuto_DO_Block_3", DrawPass},
          {"DO_tuto_DO_Block_4", DrawScore}};
}

}  // namespace merivalo::dominoes
