#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "shell/root/so_game.h"

namespace merivalo {

class Ctrl_CrownRushTransition;
class Ctrl_FinCrownRush;

// A game's controller that can take part in crown rush. See JoinCrownRush below.
class ICrownRushGame {
 public:
  // Shows the run's crowns: unless overridden, on the pause menu's counter.
  virtual void SetCrownNumber(int iCrowns);

 protected:
  ~ICrownRushGame() = default;
};

// A weak handle on a component that is an ICrownRushGame.
class CrownRushGameRef {
 public:
  CrownRushGameRef() = default;
  template <class Game>
  CrownRushGameRef(Game* game) : game_(game), life_(game) {}

  ICrownRushGame* Get() const { return life_ ? game_ : nullptr; }

 private:
  ICrownRushGame* game_ = nullptr;
  Ref<const Tracked> life_;
};

// Holds a run of crown rush: the games that support it, one after another in a shuffled order. It
// and its three screens outlast the scenes. A run ends on every arrival in the menu.
class CrownRushManager : public Component {
 public:
  static inline Ref<CrownRushManager> Instance;

  explicit CrownRushManager(std::vector<const SO_Game*> games) : lJuegos(std::move(games)) {}

  // For the games.

  // The game has begun, and has stored itself in `gameAct`.
  void JuegoCargado();
  // Its target is reached, or it is lost. Only a game's first report counts.
  void Superado();
  void Perder();
  // From the pause menu, when a crown that was picked up has landed: it is stored at once, and
  // the menu counts the run's crowns up on arrival.
  void AddCrown(int iCuantos);

  // For the shell.

  void IniciarCrownRush();
  void IniciarJuego();
  void OcultarBetween();
  void CrownRushTerminado();
  void ReiniciarJuego();
  void SeleccionarJuegos();
  // Gives the run up from its start screen; nothing once its first game is on the way.
  void BackOut();

  std::vector<const SO_Game*> lJuegos;
  int iJuego = 0;
  int iCrowns = 0;
  // A run is on.
  bool activo = false;
  CrownRushGameRef gameAct;

 private:
  void OnCreate() override;
  void OnSceneLoaded(const std::string& scene);
  Routine RevealGame();
  void ShowCrowns();
  bool TakeResult();
  void EndRun();

  Ctrl_CrownRushTransition* goTransicion = nullptr;
  Ctrl_FinCrownRush* goWin = nullptr;
  Ctrl_FinCrownRush* goLose = nullptr;
  // The current game has reported its result.
  bool decided_ = false;
};

// Those of the catalogue's games that support crown rush.
std::vector<const SO_Game*> CrownRushGames();

// A run is on.
bool InCrownRush();

// What a game does at the start of play: if a run is on, it becomes the run's game and is reported
// as loaded. `modoCrownRush = JoinCrownRush(this);`
bool JoinCrownRush(CrownRushGameRef game);
// The player has picked up a crown: it flies from `source` to the counter, and joins the run's.
void CollectCrown(const Object& source);

}  // namespace merivalo
