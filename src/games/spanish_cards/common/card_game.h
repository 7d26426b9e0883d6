#pragma once

#include "engine/audio/clip.h"
#include "engine/core/object.h"
#include "games/spanish_cards/common/card.h"

namespace merivalo::spanish_cards {

class Ctrl_CartaFake;
class Ctrl_Pausa;
class Ctrl_Resultado;

inline const Clip tocarCarta = "spanish_cards/card";

// The base of every card game's controller. It goes on the scene's root, where the cards find it.
class Juego : public Component {
 public:
  struct Fixtures {
    // Flying cards start at this object's place and scale: the top of the stock.
    Object& cartaFake;
    // Their parent.
    Object& goCanvas;
    // A game that pauses and ends in the shell has neither.
    Ctrl_Pausa* pausa = nullptr;
    Ctrl_Resultado* resultado = nullptr;
  };

  // False while the game is held: its cards then take no taps and stop moving.
  virtual bool GameState() const { return true; }
  bool Terminado() const { return terminado; }

  void Reiniciar();
  void ClickPausa();
  // Shows the result, once. With `puntosMalos` the lower score wins.
  void Terminar(int puntosP1, int puntosP2, bool puntosMalos);

  // Sends a card from the stock to the world position `vPos`; with `vuelta` it turns face up.
  Ctrl_CartaFake& CrearCartaFake(Vec2 vPos, Carta pCarta, bool vuelta);

 protected:
  explicit Juego(Fixtures fixtures) : fixtures_(fixtures) {}

 private:
  Fixtures fixtures_;
  bool terminado = false;
};

}  // namespace merivalo::spanish_cards
