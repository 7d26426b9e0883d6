/*
 * Keeps the board's state and the discs on screen in step. Ordinary discs are entered in two
 * tables, the player in each cell and the disc object there, as soon as they are made, even while
 * they still fall; other kinds are never entered. A disc falls in the layer behind the frame and
 * moves to the one before it on landing, after which the board passes the event on. Taking a disc
 * out shifts both tables down a row and sends the discs above after it.
 */
#include "games/four_in_a_row/board_view.h"

#include "engine/anim/particles.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "games/four_in_a_row/marker_view.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/theme.h"

namespace merivalo::four_in_a_row {
namespace {

using Tipo = CtrlFicha::Tipo;

// The bottom left cell. The frame's picture has its holes at these steps.
constexpr Vec2 v0{-141, -139};
// Negative, as v0.x is, so positions subtract it to go right. It is v0.x over half the number of
// steps, which puts the last column at 141, the mirror of the first.
constexpr float movXFicha = v0.x / (numPosicionesX / 2.f - 0.5f);
constexpr float movYFicha = -0.98f * movXFicha;
constexpr float kMarkInterval = 0.25f;

Color ColorOf(const CtrlFicha& disc) {
  if (disc.tipo != Tipo::Normal) return theme::kMist;
  return disc.iJugador == Player::Human ? theme::kGold : theme::kCoral;
}

}  // namespace

float Ctrl_Caja::ObtPosXColumna(int column) { return v0.x - movXFicha * column; }

Vec2 Ctrl_Caja::CenterOf(Cell cell) {
  return {ObtPosXColumna(cell.column), v0.y + movYFicha * cell.row};
}

void Ctrl_Caja::OnCreate() {
  const Insets frame{.top = kHoverHeight};
  object().Sized(kSize);
  object().Child("Back").Stretch({kHoverHeight + 6, 6, 14, 6}).Add<Shape>(theme::kMidnight, 12.f);
  // The frame is added between the two disc layers, so the order of these children decides what it
  // covers.
  behind_frame_ = &object().Child("Falling");
  casillaSelect = &behind_frame_->Child("Landing").Inactive();
  casillaSelect->Add<Ctrl_CasillaSelect>();
  object().Child("Frame").Stretch(frame).Add<Image>("four_in_a_row/frame");
  before_frame_ = &object().Child("Landed");
  Object& hovering = object().Child("Hovering").At(0, kSize.y / 2 - kHoverHeight / 2 + 2);
  fichaAct = &hovering.Inactive().Add<Ctrl_FichaActual>();
}

int Ctrl_Caja::ObtColumnaCLickMasCercana(Vec2 world) const {
  const float columns = (object().WorldToLocal(world).x - v0.x) / -movXFicha;
  // Rounds to the nearest column with halves going down: 2.5 gives 2 and 2.6 gives 3. A point
  // beyond either side gets the outermost column.
  return std::clamp(static_cast<int>(std::ceil(columns - 0.5f)), 0, numPosicionesX - 1);
}

bool Ctrl_Caja::AimAt(int column) {
  const int row = BuscarPosLibreColumna(mPosicionesEstado, column);
  const Vec2 landing = CenterOf({column, row});
  // A full column has a negative row: the mark is hidden, but the hovering disc still goes there.
  casillaSelect->At(landing).SetActive(row >= 0);
  return std::exchange(fichaAct->posXObj, landing.x) != landing.x;
}

void Ctrl_Caja::HideAim() {
  fichaAct->object().SetActive(false);
  casillaSelect->SetActive(false);
}

CtrlFicha& Ctrl_Caja::MakeDisc(Cell cell, Player player, Tipo kind) {
  CtrlFicha& disc = behind_frame_->Child("Disc").At(CenterOf(cell)).Add<CtrlFicha>();
  disc.Show(player, kind);
  disc.cell = cell;
  // The disc changes layer before the event goes out, so listeners find it already in front of the
  // frame.
  disc.OnLanded.Add(this, [this](CtrlFicha& landed) {
    landed.object().SetParent(*before_frame_);
    OnLanded(landed);
  });
  // Entered before it lands, so that the next search for a free cell in this column counts it.
  if (kind == Tipo::Normal) {
    mPosicionesEstado[cell] = player;
    mFichas[cell] = &disc;
  }
  return disc;
}

bool Ctrl_Caja::CrearFichaColumna(int column, Player player, Tipo kind) {
  const Cell cell{column, BuscarPosLibreColumna(mPosicionesEstado, column)};
  if (cell.row < 0) return false;
  CtrlFicha& disc = MakeDisc(cell, player, kind);
  // MakeDisc has put it in its final cell; only the height changes, so it falls straight down the
  // column.
  disc.object().position.y = fichaAct->object().position.y;
  disc.FallTo(CenterOf(cell).y, CtrlFicha::kDropSpeed);
  return true;
}

CtrlFicha& Ctrl_Caja::Place(Cell cell, Player player) {
  CtrlFicha& disc = MakeDisc(cell, player, Tipo::Normal);
  disc.fichaUsada = true;
  return disc;
}

CtrlFicha* Ctrl_Caja::TakeOut(Cell cell) {
  // Read first, because the shift below overwrites this cell. The object lives on, and the caller
  // has to see to its end.
  CtrlFicha* taken = mFichas[cell];
  MandarBajarFichasColumna1Altura(cell);
  return taken;
}

void Ctrl_Caja::MandarBajarFichasColumna1Altura(Cell cell) {
  // Goes upwards so that each disc is read before its cell is overwritten. Taking row 1 out of
  // four discs moves row 2 to 1 and row 3 to 2, and leaves row 3 empty.
  for (; cell.row < numPosicionesY; ++cell.row) {
    CtrlFicha* above =
        cell.row + 1 < numPosicionesY ? mFichas[{cell.column, cell.row + 1}] : nullptr;
    mFichas[cell] = above;
    mPosicionesEstado[cell] = above ? above->iJugador : Player::None;
    if (above) MoveDownOneRow(*above, CtrlFicha::kSlipSpeed);
  }
}

void Ctrl_Caja::MoveDownOneRow(CtrlFicha& disc, float speed) {
  // Stops a fall still in progress, which would otherwise pull against the new one. The tables are
  // not touched here; they are the caller's to shift.
  tween::KillAll(disc.object());
  --disc.cell.row;
  disc.FallTo(CenterOf(disc.cell).y, speed);
}

// Does not clear the tables, so a disc entered in them must go through TakeOut first, or they
// would keep a pointer to a destroyed one.
void Ctrl_Caja::Break(CtrlFicha& disc) {
  Particles::PlayOnce(object(), disc.object().position, ParticleStyle::Burst(ColorOf(disc)));
  PlaySound("four_in_a_row/break");
  disc.object().Destroy();
}

void Ctrl_Caja::Explode(CtrlFicha& bomb) {
  const Vec2 center = bomb.object().position;
  Object& flash = object().Child("Flash").At(center).Sized(190, 190).Scaled(0.3f);
  tween::Scale(flash, 1, 0.25f);
  tween::Fade(flash.Add<Image>("kit/glow", theme::kOrange), 0, 0.5f)
      .Eased(Ease::InQuad)
      .OnComplete({&flash, &Object::Destroy});
  Particles::PlayOnce(object(), center, ParticleStyle::Sparks(theme::kGold));
  tween::Shake(object(), 0.35f, 5, 24);
  PlaySound("four_in_a_row/explosion");
  PlaySound("four_in_a_row/fright");

  // The list is made before any disc goes, and each TakeOut lowers the column above. Cells of one
  // column therefore need to come from the top down: with row 1 taken before row 2, row 2 would
  // already hold the disc from row 3. Each cell must also hold a disc, as the result is used
  // unchecked.
  for (const Cell cell : BlastOf(mPosicionesEstado, bomb.cell)) {
    CtrlFicha& hit = *TakeOut(cell);
    Particles::PlayOnce(object(), CenterOf(cell), ParticleStyle::Burst(ColorOf(hit)));
    hit.object().Destroy();
  }
  bomb.object().Destroy();
}

// In real time, since a win in crown rush stops the game's.
Routine Ctrl_Caja::Marcar4Raya(std::vector<Cell> fours) {
  for (CtrlFicha* disc : object().GetAllInChildren<CtrlFicha>()) disc->Dim();
  // The list is taken by value, so it lasts through the waits. Each cell must still hold its disc
  // when its turn comes; four cells take a second in all.
  for (const Cell cell : fours) {
    PlaySoundAtOnce("four_in_a_row/mark");
    mFichas[cell]->MarkAsWinner();
    co_await RealSeconds(kMarkInterval);
  }
}

void Ctrl_Caja::PlaceCrowns(int count) {
  std::vector<Cell> cells = kBoard.Cells();
  Random().Shuffle(cells);
  // The first cells of a shuffled list are all different, so no two crowns share one. The count
  // must lie between 0 and the number of cells, since a larger one would pad the list with default
  // cells.
  cells.resize(count);
  for (const Cell cell : cells) {
    lCoronas[cell] = &before_frame_->Child("Crown").At(CenterOf(cell));
    lCoronas[cell]->Add<Ctrl_PosCoronaConecta4>();
  }
}

bool Ctrl_Caja::RemoveCrown(Cell cell) {
  // The row is tested before the lookup, so a cell with a negative row is simply one without a
  // crown. Emptying the entry makes a second call for the same cell return false.
  Object* crown = cell.row >= 0 ? std::exchange(lCoronas[cell], nullptr) : nullptr;
  if (crown) crown->Destroy();
  return crown != nullptr;
}

}  // namespace merivalo::four_in_a_row
