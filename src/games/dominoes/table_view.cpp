/*
 * Lays out the table and keeps hands and chain fitted to it as they change. The table builds two
 * bands, the felt between them and the holders for flying tiles, then sizes them from the area's
 * height. Each frame the hand rows and the chain's container work out the scale that fits and move
 * part of the way towards it. The late update follows, redoing the layout after a resize and
 * matching the face-up copies to the hidden hand.
 */
#include "games/dominoes/table_view.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/render/shape.h"
#include "engine/ui/canvas_group.h"
#include "games/common/cards/felt.h"
#include "games/dominoes/themes.h"
#include "shell/kit/drag_drop.h"
#include "shell/kit/theme.h"

namespace merivalo::dominoes {
namespace {

// A step is the 100 units of a standing tile's short side plus the gap of 10.
constexpr float kHandStep = 110;
constexpr float kHandGap = 10;
constexpr float kHandRow = 200;
constexpr float kHiddenRow = 50;
constexpr float kHiddenRescale = 0.2f;
constexpr float kHandRescale = 0.7f;
// Shares of the area's height, within bounds in dp.
constexpr float kTopShare = 0.09f, kTopMin = 26, kTopMax = 40;
constexpr float kBottomShare = 0.22f, kBottomMin = 66, kBottomMax = 112;
constexpr float kTableMargin = 8;
constexpr float kRoundHeight = 22;
constexpr Vec2 kMarkSize{22, 100};
// The hands keep this much of their band free around them.
constexpr Vec2 kHandMargin{16, 8};

// Covers only a share of the remaining distance: with a frame share of 0.2, going from 1 to 2
// gives 1.2, then 1.36.
float Ease(float from, float to, float fraction) {
  return from + (to - from) * Time::FrameFraction(fraction);
}

}  // namespace

// The row is 110 × n - 10 units wide, and the tighter of width and height decides. Seven tiles
// take 760, so a room of 380 x 104 with a row height of 200 gives min(0.5, 0.52) = 0.5. A count of
// zero is treated as a full hand, which keeps the divisor positive. A smaller row height allows a
// larger scale: 32 units of room give 0.64 for 50, but 0.16 for 200.
float HandScaleFor(int count, Vec2 room, float row_height) {
  const int tiles = count > 0 ? count : kHandSize;
  return std::min(room.x / (kHandStep * tiles - kHandGap), room.y / row_height);
}

void HandRow::Start() {
  target_ = HandScaleFor(0, band_->Size() - kHandMargin, row_height_);
  object().scale = {target_, target_};
}

void HandRow::Update() {
  std::vector<Object*> tiles;
  for (Object* child : object().Children()) {
    // Inactive children take no place, so the row closes up around them.
    if (child->ActiveSelf()) tiles.push_back(child);
  }
  const int count = static_cast<int>(tiles.size());
  // A lifted tile keeps its place in the row.
  for (int i = 0; i < count; ++i) {
    const Draggable* drag = tiles[i]->Get<Draggable>();
    // Centres the row on its own middle: three tiles lie at -110, 0 and 110, two at -55 and 55.
    // Dividing by 2.f keeps the half step of an even count.
    if (!drag || !drag->Away()) tiles[i]->At((i - (count - 1) / 2.f) * kHandStep, 0);
  }
  target_ = HandScaleFor(count, band_->Size() - kHandMargin, row_height_);
  // An empty row jumps to the full-hand scale, so the next deal does not begin by shrinking from
  // the large scale of a last few tiles.
  const float scale = count > 0 ? Ease(object().scale.x, target_, rescale_speed_) : target_;
  object().scale = {scale, scale};
}

// Takes the fitted scale and place at once, where Update eases towards the same goal.
void DO_CenterContainer::Snap() {
  const ChainFit fit = FitChain(*line_, area_->Size(), kMaxScale);
  object().scale = {fit.scale, fit.scale};
  object().SetLocalPosition(area_->LocalPosition() + fit.position);
}

void DO_CenterContainer::Update() {
  // The fit is worked out anew each frame, so a newly laid tile or a resized area needs no
  // separate notice.
  const ChainFit fit = FitChain(*line_, area_->Size(), kMaxScale);
  const float scale = Ease(object().scale.x, fit.scale, rescaleSpeed);
  const Vec2 from = object().LocalPosition();
  // The fit is relative to the area; adding the area's own position works because the area and
  // this container share a parent.
  const Vec2 to = area_->LocalPosition() + fit.position;
  object().scale = {scale, scale};
  object().SetLocalPosition(from + (to - from) * Time::FrameFraction(rescaleSpeed));
}

void DO_Table::OnCreate() {
  Object& area = object();
  top_band_ = &area.Child("OpponentsBand");
  top_band_->Add<Shape>(theme::kPanel, 14.f);
  table_ = &area.Child("Table");
  AddFeltTable(*table_);
  cloth_ = table_->FindDescendant("Felt")->Get<Gradient>();
  bottom_band_ = &area.Child("MyBand");
  bottom_band_->Add<Shape>(theme::kPanel, 16.f);

  round_plate_ = &table_->Child("Round").Anchor(anchor::kTop).At(0, -8).Sized(120, kRoundHeight);
  round_plate_->Add<Shape>(kBlack.WithAlpha(0.25f), kRoundHeight / 2);
  round_ = &round_plate_->Child("Text")
                .Stretch({0, 8, 0, 8})
                .Add<Label>("", theme::Plain(13, kWhite.WithAlpha(0.9f)));

  pieces_area_ = &table_->Child("PiecesArea");
  // Above the area, so that it is drawn over the felt.
  pieces_ = &table_->Child("Pieces");
  for (int branch = 0; branch < 2; ++branch) {
    // The markers are children of the chain's container, so they scale and move with the tiles.
    Object& mark = pieces_->Child(branch == 0 ? "LeftMark" : "RightMark").Sized(kMarkSize);
    mark.Add<Image>("dominoes/marker");
    mark.Inactive();
    marks_[branch] = &mark;
  }
  center_ = &pieces_->Add<DO_CenterContainer>(*pieces_area_, bare_);

  opponents_ = &top_band_->Child("OpponentsPieces");
  opponents_group_ = &opponents_->Add<CanvasGroup>();
  opponents_->Add<HandRow>(*top_band_, kHiddenRow, kHiddenRescale);
  // The copies start transparent and take no touches. They hang from the area rather than the
  // band, hence their separate placing in Arrange.
  opponents_end_ = &area.Child("OpponentsEndPieces");
  opponents_end_group_ = &opponents_end_->Add<CanvasGroup>(0.f);
  opponents_end_group_->SetTouchable(false);
  opponents_end_->Add<HandRow>(*top_band_, kHiddenRow, kHiddenRescale);
  my_pieces_ = &bottom_band_->Child("MyPieces");
  my_pieces_group_ = &my_pieces_->Add<CanvasGroup>();
  my_pieces_->Add<HandRow>(*bottom_band_, kHandRow, kHandRescale);

  moving_ = &area.Child("OpponentsMovingPiece");
  taking_ = &area.Child("OpponentsTakingPiece");
  dragging_ = &area.Child("DraggingPiece");
  for (Object* flying : {moving_, taking_, dragging_}) flying->draw_order = theme::layer::kDragged;
  Arrange();
}

void DO_Table::LateUpdate() {
  if (object().Size() != arranged_for_) Arrange();
  // The face-up copies lie where the hidden tiles are, at the same scale.
  const float hidden = opponents_->scale.x;
  // The copies have a HandRow that sets a scale from its own tile count in Update; this replaces
  // it afterwards.
  opponents_end_->scale = {hidden, hidden};
}

void DO_Table::Arrange() {
  arranged_for_ = object().Size();
  const float height = arranged_for_.y;
  // Both bands follow the height only within their bounds: a height of 500 gives 45, cut to 40, at
  // the top and 110 at the bottom, while 600 gives 132, cut to 112.
  const float top = std::clamp(height * kTopShare, kTopMin, kTopMax);
  const float bottom = std::clamp(height * kBottomShare, kBottomMin, kBottomMax);
  top_band_->DockTop(top);
  bottom_band_->DockBottom(bottom);
  table_->Stretch({top + kTableMargin, 0, bottom + kTableMargin, 0});
  // The 36 units left free at the top keep the chain clear of the round plate.
  pieces_area_->Stretch({kRoundHeight + 14, 10, 10, 10});
  opponents_->Pin(anchor::kCenter).At(0, 0);
  my_pieces_->Pin(anchor::kCenter).At(0, 0);
  // The copies hang from the middle of the hidden hand.
  opponents_end_->Pin(anchor::kTop).At(0, -top / 2);
  for (Object* flying : {moving_, taking_, dragging_}) flying->Pin(anchor::kCenter);
}

float DO_Table::DraggingThreshold() const {
  // The upper edge of the player's band, measured upwards from the middle of the area: height 500
  // and band 110 give -250 + 110 = -140.
  return -object().Size().y / 2 + bottom_band_->Size().y;
}

float DO_Table::DraggingThresholdTop(float scale) const {
  // Subtracts half the length of a standing tile, so that its top edge stays below the band and
  // margin: height 500, band 40 and scale 0.5 give 250 - 40 - 8 - 50 = 152.
  return object().Size().y / 2 - top_band_->Size().y - kTableMargin - 100 * scale;
}

void DO_Table::SetTheme(int index) {
  // The index is used as it comes, so it must be that of an existing theme.
  const DO_Theme& look = Themes()[index];
  cloth_->top = look.background.top;
  cloth_->bottom = look.background.bottom;
  top_band_->Get<Shape>()->color = look.topBackgroundColor;
  bottom_band_->Get<Shape>()->color = look.pieceBackgroundColor;
}

}  // namespace merivalo::dominoes
