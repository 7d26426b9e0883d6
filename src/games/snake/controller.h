#pragma once

#include <vector>

#include "games/snake/item.h"
#include "games/snake/rules.h"
#include "shell/rush/crown_rush_manager.h"

namespace merivalo {
class Label;
class StatBox;
}  // namespace merivalo

namespace merivalo::snake {

class BoardView;
class SnakeView;

// Runs a game: steering, eating, the crash with its continues, and the record.
class Ctrl_GameSnake : public Component, public ICrownRushGame {
 public:
  static constexpr int iPuntosCrownRush = 20;

  struct Parts {
    BoardView& board;
    StatBox& score;
    // The apple on the score, which bounces at every refresh.
    Object& manzanaAnim;
    Label& txtRecord;
  };

  explicit Ctrl_GameSnake(Parts parts) : parts_(parts) {}

  // The snake is on the move.
  bool Playing() const { return gameState; }
  // Null before the start.
  const Ctrl_SnakeCasillaController* Snake() const;
  const std::vector<Ctrl_ManzanaSnake*>& Items() const { return lPosManzanas; }
  int Points() const { return puntos; }

  // Only the first call of a scene counts.
  void IniciarSnake();
  void CambiarDireccion(int dirX, int dirY);
  void PlaceItem(ItemKind kind, Cell cell);
  void ContinueGame();
  void Finish();

  void ClickHome();
  void ClickRestart();

 private:
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  void SendSnakeIn();
  Routine RevealSnake();
  void Hiss();
  void Advance(float seconds);

  bool YaHayManzana(Cell cell) const;
  bool PlaceAtRandom(ItemKind kind);
  void CrearManzanaRandomPos();
  void CrearPizzaRandomPos() { PlaceAtRandom(ItemKind::Pizza); }
  void CrearCrownRandomPos();
  void UpdateItems(float seconds, bool eats);
  // Takes an item off the board, eaten or expired.
  void ManzanaComida(Ctrl_ManzanaSnake& item);
  void Eat(const Ctrl_ManzanaSnake& item);
  void ComerManza(Vec2 at);
  void ComerPizza(int points, Vec2 at);
  void ComerCrown(const Object& crown);
  void Grow();
  void ActualizarPuntos();
  void TerminarPartida();
  void ComprobarRetosPuntos() const;

  Parts parts_;
  SnakeView* cuadradoSnakeCabeza = nullptr;
  std::vector<Ctrl_ManzanaSnake*> lPosManzanas;
  int puntos = 0;
  // The segments that a continued run starts with. Unlike the live snake, it counts pizzas too.
  int size = kStartSize;
  int rewardedWatched = 0;
  // The game time of the last hiss.
  float ultimoRuidoSnake = 0;
  bool gameState = false;
  bool partidaTerminada = false;
  bool modoCrownRush = false;
  bool rush_passed_ = false;
};

}  // namespace merivalo::snake
