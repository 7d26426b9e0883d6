/*
 * Keeps a score, writes it to its label and makes the chip pop. ScorePlates puts such a chip on
 * both turn marks, and its array is indexed by player.
 */
#include "games/spanish_cards/common/score_label.h"

#include "engine/anim/animator.h"
#include "engine/render/shape.h"
#include "games/spanish_cards/common/card.h"

namespace merivalo::spanish_cards {
namespace {

constexpr Color kPlate = kBlack.WithAlpha(0.3f);

Ctrl_Puntos* AddScore(const TurnMark& mark) {
  mark.object().Get<Shape>()->color = kPlate;
  Object& chip = mark.Piece().At(28, 0).Sized(44, 44);
  Object& score = chip.Child("Score").At(0, 1).Sized(30, 24);
  return &chip.Add<Ctrl_Puntos>(&score.Add<Label>("0", theme::Bold(18, theme::kInk)));
}

}  // namespace

void Ctrl_Puntos::OnCreate() {
  object().Add<Animator>().Define("Puntuar",
                                  [this] { return tween::PunchScale(object(), 0.35f, 0.45f); });
}

void Ctrl_Puntos::SetPuntos(int v) {
  iPuntos = v;
  ActualizarPuntos();
}

void Ctrl_Puntos::ActualizarPuntos() {
  // Without a label the number is still kept and the chip still pops, even when the score has not
  // changed.
  if (txtPuntos) txtPuntos->SetNumber(iPuntos);
  object().Get<Animator>()->Trigger("Puntuar");
}

Sprite ChipOf(int player) {
  return player == kHuman ? "spanish_cards/chip_gold" : "spanish_cards/chip_coral";
}

// `turns` is declared before lPuntos and so is built first; the chips need its marks.
ScorePlates::ScorePlates(Object& row)
    : turns(row, ChipOf(kHuman), ChipOf(kComputer)),
      lPuntos{AddScore(turns.Human()), AddScore(turns.Computer())} {}

}  // namespace merivalo::spanish_cards
