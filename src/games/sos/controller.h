#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/undo_stack.h"
#include "games/sos/opponent.h"
#include "games/sos/rules.h"
#include "shell/audio/manual_sound.h"
#include "shell/frame/rewarded_aid.h"
#include "shell/frame/turn_flow.h"
#include "shell/kit/turn_mark.h"

namespace merivalo {
class AidButton;
}

namespace merivalo::sos {

class BeachView;
class BoardView;

// One exchange: a turn of the human and the computer's turn after it, so that an undo can take it
// back whole.
struct SOSturn {
  std::vector<Cell> _casillasMarcadas;
  std::vector<Ref<Object>> _lines;
  int _playerPoints = 0;
  int IAPoints_ = 0;
};

// The colour pairs that "colores" chooses from: the human's, then the computer's.
inline constexpr Color lColores[] = {Color::Hex(0x45B4FF), Color::Hex(0xFF6B6B),
                                     Color::Hex(0x2FCB7E), Color::Hex(0x9B7BFF)};

// What the stored settings say: the board's size ("tablero", shared with dots and boxes), the
// colour pair ("colores") and the computer's level ("nivelIA"). Bad values fall back to the
// defaults.
struct SosSettings {
  GridShape shape{kDefaultSide, kDefaultSide};
  Color color1 = lColores[0];
  Color color2 = lColores[1];
  int level = 3;
};
SosSettings LoadSettings();

// Runs a match of SOS: the letters, the turns and their clock, the computer, the undo and the
// hand-off to the shell.
class Ctrl_Game : public Component {
 public:
  struct Parts {
    BoardView& board;
    BeachView& beach;
    TurnMarks turns;
    AidButton& letraSelecS;
    AidButton& letraSelecO;
    AidButton& undo;
  };

  static inline Ref<Ctrl_Game> Instance;
  static constexpr float tiempoMaxTurno = 20;

  Ctrl_Game(Parts parts, const SosSettings& settings);

  const Board& Tablero() const { return board_; }
  Letter LetraActual() const { return letraActual; }
  // 1 for the human, 2 for the computer.
  int TurnoJugador() const { return turns_.Current() + 1; }
  bool MayWrite() const { return turns_.MayAct() && !juegoTerminado; }
  bool Over() const { return juegoTerminado; }
  int Points(int player) const { return player == 1 ? puntosJ1 : puntosJ2; }
  float TimeLeft() const { return tiempoTurnoRestante; }
  const Ctrl_IASos& Opponent() const { return ctrl_IA; }
  const BoardView& View() const { return parts_.board; }
  bool UndoOffered() const;

  void SeleccionarLetra(Letter letra);
  void UndoRewarded();
  void Reiniciar();
  // Shows the game's tutorial, which holds the match meanwhile.
  void MostrarTutorial();
  void Menu();

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;

  void IniciarPartida();
  void ClickCuadrado(Cell cell);
  // Writes for the mover, seat 0 or 1, and moves the game on.
  void Write(Cell cell, Letter letter, int seat);
  void PassTurn();
  void BeginTurn(int seat);
  Routine ComputerTurn();
  Routine ForcedMove();
  void EndGame();
  void Undo();
  void ShowPoints();
  void ShowUndo(bool shown);
  Color ColorOf(int seat) const { return seat == 0 ? color1 : color2; }

  Parts parts_;
  Board board_;
  Color color1, color2;
  Ctrl_IASos ctrl_IA;
  TurnFlow turns_;
  RewardedAid undo_aid_{"SOS_rewarded"};
  Letter letraActual = Letter::O;
  int puntosJ1 = 0;
  int puntosJ2 = 0;
  bool juegoTerminado = false;
  float tiempoTurnoRestante = tiempoMaxTurno;
  bool forced_pending_ = false;
  UndoStack<SOSturn> _turns;
  SOSturn _activeTurn;
  ManualSound aSrcMar;
  ManualSound aSrcHuju;
  ManualSound aSrcHelicoptero;
};

}  // namespace merivalo::sos
