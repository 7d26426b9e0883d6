/*
 * Gives an Escoba card two markers on its picture: a gold tick for a selected card and a coral
 * cross for a mistake. The tick's active state is itself the record of the selection, so there is
 * no separate flag to keep in step. Both are made in OnCreate, which must run before the card is
 * selected or shows an error.
 */
#include "games/spanish_cards/escoba/card_view.h"

#include "engine/anim/animator.h"
#include "games/spanish_cards/common/card_game.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/icon_disc.h"
#include "shell/kit/theme.h"

namespace merivalo::spanish_cards::escoba {
namespace {

const Clip kMistakeSound = "spanish_cards/mistake";
constexpr float kShakeSeconds = 0.6f;
constexpr float kErrorShownSeconds = 1.3f;

Object& AddMarker(Object& card, Color color, Sprite icon) {
  Object& frame = AddCardFrame(card, color);
  Object& disc = frame.Child("Disc").Anchor(anchor::kTopRight).At(1, 1).Sized(36, 36);
  AddIconDisc(disc, color, icon, 24, theme::kInk);
  return frame;
}

}  // namespace

Object& AddSelectionMarker(Object& card) { return AddMarker(card, theme::kGold, "icons/check"); }

void Ctrl_CartaEscoba::OnCreate() {
  PlayingCard::OnCreate();
  goSeleccionada = &AddSelectionMarker(Content()).Inactive();
  Object& cross = AddMarker(Content(), theme::kCoral, "icons/close").Inactive();
  Anim().Define("error", [this, &cross] {
    cross.SetActive(true);
    // The shake lasts 0.6 seconds and the cross 1.3, which is within the 1.5 that the controller
    // waits before the card moves.
    return tween::Sequence(*this)
        .Append(tween::ShakeRotation(Content(), kShakeSeconds, 9))
        .InsertCallback(kErrorShownSeconds, {this, [&cross] { cross.SetActive(false); }});
  });
}

void Ctrl_CartaEscoba::SetSeleccionado(bool selec, bool automatico) {
  goSeleccionada->SetActive(selec);
  if (automatico) return;
  PlaySound(tocarCarta);
  tween::PunchScale(*goSeleccionada, 0.1f, 0.25f);
}

void Ctrl_CartaEscoba::ShowError() {
  Anim().Trigger("error");
  PlaySound(kMistakeSound);
}

}  // namespace merivalo::spanish_cards::escoba
