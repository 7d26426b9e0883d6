/*
 * Shows one body cell as up to three stacked pictures, with an animated face inside the front one.
 * SetCasilla looks the kind up in kLooks and switches the pictures to match. The face runs in a
 * loop: Animar starts a clip, its end sets the time of the next gesture, and Update starts that
 * gesture when the time has come.
 */
#include "games/snake/animal_cell.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "games/snake/face_view.h"
#include "games/snake/rules.h"

namespace merivalo::snake {
namespace {

constexpr int kFrontOrder = 8;
constexpr float kShortestRest = 2;
constexpr float kLongestRest = 6;

const Sprite spritePunta = "snake/cell_end";
const Sprite spriteMedio = "snake/cell_middle";
const Sprite spriteInicio = "snake/cell_start";
const Sprite spriteCurva = "snake/cell_curve";
const Sprite spriteTrasero = "snake/cell_rear";
const Sprite spriteRostro = "snake/head";

struct CellLook {
  Sprite middle;
  bool back = false;
  bool front = false;
  // Added to the angle of the middle picture. Without it, that picture stays upright.
  std::optional<float> turn;
  bool eating = false;
};

// In the order of casilla_gato.
const CellLook kLooks[] = {
    {.middle = spriteInicio, .back = true, .front = true},
    {.middle = spritePunta, .back = true, .turn = 180},
    {.middle = spriteMedio, .turn = 0},
    {.middle = spritePunta, .front = true, .turn = 180},
    {.middle = spriteCurva, .turn = 180},
    {.middle = spriteInicio, .back = true, .front = true, .eating = true},
    {.middle = spritePunta, .front = true, .turn = 180, .eating = true},
};

// Null for a value beyond the table, and both forms of SetCasilla then leave the cell as it was. A
// new kind needs its row at the same position in kLooks.
const CellLook* LookOf(Ctrl_CasillaAnimal::casilla_gato kind) {
  const auto index = static_cast<size_t>(kind);
  return index < std::size(kLooks) ? &kLooks[index] : nullptr;
}

}  // namespace

void Ctrl_CasillaAnimal::OnCreate() {
  object().Sized(kCellSize, kCellSize);
  imgFondo = &object().Child("Back").Stretch().Add<Image>(spriteTrasero);
  imgMedio = &object().Child("Middle").Stretch().Add<Image>(spriteInicio);
  imgFrente = &object().Child("Front").Stretch();
  imgFrente->Add<Image>(spriteRostro);
  skeleton = &imgFrente->Child("Face").Add<FaceView>();
  skeleton->Clips().OnFinished.Add(this, [this](std::string_view) { AnimationCompleted(); });
  skeleton->Clips().OnEvent.Add(this, [](std::string_view event) { Log("{}", event); });
}

void Ctrl_CasillaAnimal::Start() {
  // Only has an effect when EnJuego was called before Start, since the flag is read once here.
  if (enJuego) Invoke(EndOfFrame(), [this] { imgFrente->draw_order = kFrontOrder; });
}

void Ctrl_CasillaAnimal::Update() {
  if (tGesto > 0 && Time::Now() > tGesto) {
    // Either gesture comes up about half the time.
    Animar(EffectsRandom().Range(0, 100) >= 50 ? "blink" : "iddle");
  }
}

void Ctrl_CasillaAnimal::SetCasilla(casilla_gato kind) {
  const CellLook* look = LookOf(kind);
  if (!look) return;
  imgMedio->sprite = look->middle;
  // Brings the middle back if SetSoloCabeza had hidden it.
  imgMedio->SetEnabled(true);
  imgFondo->SetEnabled(look->back);
  imgFrente->SetActive(look->front);
}

void Ctrl_CasillaAnimal::SetCasilla(casilla_gato kind, float angle) {
  const CellLook* look = LookOf(kind);
  if (!look) return;
  SetCasilla(kind);
  // At an angle of 90 a straight piece is turned by 90 and a curve by 90 + 180 = 270, while a
  // piece without `turn` goes back to 0.
  imgMedio->object().Rotated(look->turn ? angle + *look->turn : 0);
  if (look->eating) Animar("comer");
}

void Ctrl_CasillaAnimal::Animar(std::string name) {
  ultimaAnimacion = std::move(name);
  // No gesture is due while a clip plays; AnimationCompleted sets the next time.
  tGesto = -1;
  skeleton->Clips().Trigger(ultimaAnimacion);
}

void Ctrl_CasillaAnimal::AnimationCompleted() {
  tGesto = Time::Now() + EffectsRandom().Range(kShortestRest, kLongestRest);
  // After eating, the blink follows at once and clears the time just set, so the rest of 2 to 6
  // seconds is counted from the end of the blink.
  if (ultimaAnimacion == "comer") Animar("blink");
}

void Ctrl_CasillaAnimal::EnJuego() {
  enJuego = true;
  skeleton->object().SetActive(false);
}

void Ctrl_CasillaAnimal::SetSoloCabeza() {
  imgMedio->SetEnabled(false);
  imgFondo->SetEnabled(false);
}

}  // namespace merivalo::snake
