#include "games/words/word_search/line_view.h"

#include "engine/anim/particles.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/painter.h"
#include "games/words/word_search/grid_view.h"
#include "games/words/word_search/palette.h"

namespace merivalo::word_search {
namespace {

// A part of a square's side.
constexpr float kLineWidth = 0.78f;

}  // namespace

void WS_LineBehavior::OnCreate() { tip_ = grid_.CenterOf(startPointPosition_); }

std::optional<Run> WS_LineBehavior::Extent() const {
  if (!endPointPosition_) return std::nullopt;
  return Run{startPointPosition_, *endPointPosition_};
}

std::vector<WS_WordSearchLetter*> WS_LineBehavior::Letters() const {
  const std::optional<Run> run = Extent();
  if (!run) return {};
  Log("<<<<<<<PintarLetras {} {} >>{} {}", run->start.row_, run->start.col_, run->end.row_,
      run->end.col_);
  std::vector<WS_WordSearchLetter*> letters;
  for (const WS_Square square : run->Squares()) letters.push_back(&grid_.Letter(square));
  return letters;
}

void WS_LineBehavior::PintarLetras(bool blanco) {
  for (WS_WordSearchLetter* letter : Letters()) {
    letter->ColorearTexto(lColoresLetras[blanco ? 0 : 1]);
    if (blanco) letter->AnimarLetra();
  }
}

void WS_LineBehavior::MarcarEnPalabra() {
  for (WS_WordSearchLetter* letter : Letters()) letter->usadoEnPalabra = true;
}

void WS_LineBehavior::Sparkle() {
  ParticleStyle sparks = ParticleStyle::Sparks(color.WithAlpha(1));
  sparks.burst = 5;
  sparks.real_time = true;
  for (const WS_Square square : Extent()->Squares()) {
    Particles::PlayOnce(object(), grid_.CenterOf(square), sparks);
  }
}

void WS_LineBehavior::Update() {
  const float ease = Time::FrameFraction(0.35f);
  tip_ = Lerp(tip_, grid_.CenterOf(endPointPosition_.value_or(startPointPosition_)), ease);
  width_ = Lerp(width_, grid_.CellSize() * kLineWidth, ease);
}

void WS_LineBehavior::Draw(Painter& painter) const {
  const Vec2 ends[] = {grid_.CenterOf(startPointPosition_), tip_};
  painter.StrokeLine(ends, width_, kWhite);
}

}  // namespace merivalo::word_search
