/*
 * Runs a single card on the table: its picture, its arrival, and its being chosen by a tap or by
 * the computer. The object itself keeps its place in the layout, while the picture sits in a
 * content child that can be hidden or raised separately. A new card starts hidden, lets Arriving
 * launch its entrance and appears once that time is over. Taps count only while the game above it
 * runs.
 */
#include "games/spanish_cards/common/card_view.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/input/pointer_area.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "games/common/cards/card_art.h"
#include "games/spanish_cards/common/card_game.h"
#include "games/spanish_cards/common/flying_card.h"

namespace merivalo::spanish_cards {
namespace {

constexpr Color kShade = Color::Hex(0x0B1F2A, 0.36f);
constexpr float kChosenLift = 22;
constexpr float kLiftSeconds = 0.15f;
// Its maker has set it up and laid it out by then.
constexpr float kSetUpSeconds = 0.01f;
constexpr float kArrivalSeconds = 0.25f;

}  // namespace

Object& AddCardFrame(Object& card, Color color) {
  Object& frame = card.Child("Frame").Stretch(Insets::All(-4));
  // The radius grows by the same 4 units as the frame, which keeps its corners parallel to the
  // card's.
  frame.Add<Shape>(color, kCardCornerRadius + 4).stroke = 7;
  return frame;
}

Object& AddCardShade(Object& card) {
  Object& shade = card.Child("Shade").Stretch();
  shade.Add<Shape>(kShade, kCardCornerRadius);
  return shade;
}

void Ctrl_Carta::OnCreate() {
  object().Sized(kCardSize).Add<PointerArea>().OnTap.Add(this, [this](const PointerEvent&) {
    if (!GameRuns()) return;
    LogTap();
    Tapped();
  });
  goContent = &object().Child("Content").Sized(kCardSize);
  imgCarta = &AddCardPicture(*goContent, CardBack());
  goNoTurno = &AddCardShade(*goContent);

  animator_ = &object().Add<Animator>();
  // These names must match the ones that ToggleChoice triggers. Only the content moves, so the
  // area that takes taps stays where it was.
  animator_->Define("seleccionar", [this] {
    return tween::MoveY(*goContent, kChosenLift, kLiftSeconds).Eased(Ease::OutBack);
  });
  animator_->Define("deseleccionar", [this] { return tween::MoveY(*goContent, 0, kLiftSeconds); });
  StartLastingRoutine(InicioEfecto());
}

// The content stays hidden for 0.26 seconds in all, so that the card is not seen at its place
// while its flying double is still on the way.
Routine Ctrl_Carta::InicioEfecto() {
  goContent->SetActive(false);
  co_await Seconds(kSetUpSeconds);
  Arriving();
  co_await Seconds(kArrivalSeconds);
  goContent->SetActive(true);
}

void Ctrl_Carta::FlyInFromStock() {
  // Without a Juego among its parents the card has no stock to fly from, and it simply appears
  // after the wait.
  if (Juego* game = Game()) {
    game->CrearCartaFake(object().WorldPosition(), carta, ver).HomeIn(object());
  }
}

void Ctrl_Carta::SetCarta(Carta card, bool face_up) {
  carta = card;
  ver = face_up;
  imgCarta->sprite = ver ? carta.ObtSpriteCarta() : CardBack();
}

// Shows the face but leaves `ver` as it was, unlike SetCarta.
void Ctrl_Carta::MostrarCarta() {
  SetShaded(false);
  imgCarta->sprite = carta.ObtSpriteCarta();
}

Sprite Ctrl_Carta::Picture() const { return imgCarta->sprite; }

// The computer's choice skips the tests that a tap must pass: neither GameRuns nor `elegible` is
// asked.
void Ctrl_Carta::OnMouseDownIA() {
  LogTap();
  ToggleChoice();
}

void Ctrl_Carta::Tapped() {
  if (elegible) ToggleChoice();
}

Juego* Ctrl_Carta::Game() const { return object().GetInParents<Juego>(); }

bool Ctrl_Carta::GameRuns() const {
  const Juego* game = Game();
  // A card outside any game counts as running, so it still takes taps.
  return !game || game->GameState();
}

void Ctrl_Carta::LogTap() const { Log(">>Click carta {}", carta.ObtNombreCarta()); }

void Ctrl_Carta::ToggleChoice() {
  // Flipped first, so that the animation follows the new state: a card that was down rises, and a
  // raised one sinks back.
  elegida = !elegida;
  animator_->Trigger(elegida ? "seleccionar" : "deseleccionar");
}

}  // namespace merivalo::spanish_cards
