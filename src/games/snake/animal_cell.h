#pragma once

#include <string>

#include "engine/core/object.h"

namespace merivalo {
class Image;
}

namespace merivalo::snake {

class FaceView;

// One cell of an animal-shaped body, made of three pictures. It stands alone: the game's own snake
// is a SnakeView.
class Ctrl_CasillaAnimal : public Component {
 public:
  enum class casilla_gato { solo1, culo, recto, cabeza, curva, solo1Comiendo, cabezaComiendo };

  void SetCasilla(casilla_gato kind);
  void SetCasilla(casilla_gato kind, float angle);
  // After any animation, the face goes on making gestures by itself.
  void Animar(std::string name);
  void EnJuego();
  void SetSoloCabeza();

  const std::string& LastAnimation() const { return ultimaAnimacion; }

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;

  void AnimationCompleted();

  Object* imgFrente = nullptr;
  Image* imgMedio = nullptr;
  Image* imgFondo = nullptr;
  FaceView* skeleton = nullptr;
  bool enJuego = false;
  // The game time of the next gesture; below 0 while none is due.
  float tGesto = -1;
  std::string ultimaAnimacion;
};

}  // namespace merivalo::snake
