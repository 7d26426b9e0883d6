#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "games/minesweeper/rules.h"

namespace merivalo {
class AidButton;
class LevelWindow;
class StatBox;
}  // namespace merivalo

namespace merivalo::minesweeper {

class MinefieldView;

// The mines of each difficulty, from easy to hard.
inline constexpr int lMinasDificultad[] = {15, 22, 30};

// Runs a match: the difficulty, the shovel and the flag, the flood, the mines and the hand-off to
// the shell.
class Ctr_GameBuscaminas : public Component {
 public:
  struct Parts {
    MinefieldView& board;
    StatBox& counter;
    AidButton& botShovel;
    AidButton& botFlag;
    LevelWindow& vDificultad;
  };

  static inline Ref<Ctr_GameBuscaminas> Instance;

  explicit Ctr_GameBuscaminas(Parts parts) : parts_(parts) {}

  const Minefield& Field() const { return field_; }
  const MinefieldView& View() const { return parts_.board; }
  bool Playing() const { return started_ && !explotado && !resuelto; }
  bool FlagMode() const { return banderaSeleccionada; }
  bool ChoosingDifficulty() const;
  int MinasSinMarcar() const { return numMinasSinMarcar; }

  void SetDificultad(int dificultad);
  void ClickFlag();
  void CLickShovel();
  void ClickHome();
  void ClickReiniciar();
  // One mine fewer on the counter, whatever the flags say.
  void ReduceMines();

  // The keep-playing panel's answers.
  void ContinueAfterMine(Cell mine);
  void LoseAfterMine();

 private:
  void OnCreate() override;
  void Start() override;

  void ShowDifficulty();
  void Click(Cell cell);
  void Explode(Cell cell);
  void ComprobarVictoria();
  void Terminar();
  bool ComprobarRetoTerminarDificultad() const;
  bool ComprobarRetoTerminarTiempo() const;
  void ShowCounter();
  void ShowMode();

  Parts parts_;
  Minefield field_;
  int iDificultad = 0;
  int numMinas = 15;
  int numMinasSinMarcar = 0;
  bool banderaSeleccionada = false;
  bool explotado = false;
  bool resuelto = false;
  bool started_ = false;
};

}  // namespace merivalo::minesweeper
