#pragma once

#include "engine/core/object.h"
#include "games/common/cards/card_picture.h"
#include "games/spanish_cards/common/card.h"

namespace merivalo {
class Animator;
class Image;
}  // namespace merivalo

namespace merivalo::spanish_cards {

class Juego;

// These two cover a card: a frame that singles it out, and the shading of one that is not playable.
Object& AddCardFrame(Object& card, Color color);
Object& AddCardShade(Object& card);

// A card on the screen. Its object has kCardSize and takes taps; what is seen of it is Content(),
// which its animations move. It is made shaded.
class Ctrl_Carta : public Component {
 public:
  Carta carta{Carta::ePalo::oros, Carta::eNumero::n1};
  // It lies face up.
  bool ver = true;
  bool elegida = false;
  // A tap chooses it, or puts it back.
  bool elegible = false;

  virtual void SetCarta(Carta card, bool face_up);
  // Shows its face, unshaded, whatever `ver` says.
  virtual void MostrarCarta();
  // What a tap does, for the computer.
  void OnMouseDownIA();

  // The shading says that it may not be played now.
  void SetShaded(bool shaded) { goNoTurno->SetActive(shaded); }
  bool Shaded() const { return goNoTurno->ActiveSelf(); }

  Object& Content() const { return *goContent; }
  Sprite Picture() const;
  // It has the clips "seleccionar" and "deseleccionar".
  Animator& Anim() const { return *animator_; }

 protected:
  void OnCreate() override;

  // A tap while the game runs.
  virtual void Tapped();
  // While it is still unseen at the start: the moment to send a flying card to its place.
  virtual void Arriving() {}
  // Has the game send such a card.
  void FlyInFromStock();

  // Null for a card outside any game.
  Juego* Game() const;
  bool GameRuns() const;

  Image* imgCarta = nullptr;

 private:
  Routine InicioEfecto();
  void LogTap() const;
  void ToggleChoice();

  Object* goContent = nullptr;
  Object* goNoTurno = nullptr;
  Animator* animator_ = nullptr;
};

template <class View>
Cards CardsOf(const std::vector<View*>& views) {
  Cards cards;
  for (const View* view : views) cards.push_back(view->carta);
  return cards;
}

}  // namespace merivalo::spanish_cards
