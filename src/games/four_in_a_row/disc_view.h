#pragma once

#include "engine/anim/tween.h"
#include "engine/render/sprite.h"
#include "games/four_in_a_row/rules.h"

namespace merivalo {
class Image;
}

namespace merivalo::four_in_a_row {

Sprite SpriteOf(Player player);

// One disc, which falls to the height that it is sent to.
class CtrlFicha : public Component {
 public:
  enum class Tipo { Normal, Bomba, Martillo };

  static constexpr float kSize = 41;
  // In board units a second: of a dropped disc, and of one that slips into a gap.
  static constexpr float kDropSpeed = 555;
  static constexpr float kSlipSpeed = 370;

  Player iJugador = Player::Human;
  Tipo tipo = Tipo::Normal;
  Cell cell;
  // Its landing has been handled.
  bool fichaUsada = false;
  Event<CtrlFicha&> OnLanded;

  void Show(Player player, Tipo kind);
  void FallTo(float y, float speed);
  void Dim();
  void MarkAsWinner();

 private:
  void OnCreate() override;
  void Update() override;

  Image* image_ = nullptr;
  Object* marcaGanador = nullptr;
  float posYObj = 0;
  float velMov = kDropSpeed;
  bool moviendo = false;
};

// The disc that hovers over the board and follows the pointer. It pops up when activated, and only
// then is it ready to be dropped.
class Ctrl_FichaActual : public Component {
 public:
  float posXObj = 0;
  bool ready = false;

  CtrlFicha& Disc() const { return *ctrFichaSiguiente; }
  void Snap() { object().position.x = posXObj; }
  void Ready() { ready = true; }
  void NotReady() { ready = false; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  CtrlFicha* ctrFichaSiguiente = nullptr;
  Tween appearing_;
};

}  // namespace merivalo::four_in_a_row
