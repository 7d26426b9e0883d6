#pragma once

#include <array>
#include <string>

#include "engine/audio/clip.h"
#include "engine/core/component.h"
#include "engine/core/undo_stack.h"
#include "games/dots_and_boxes/board_view.h"
#include "games/dots_and_boxes/rules.h"
#include "shell/frame/rewarded_aid.h"
#include "shell/frame/turn_flow.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/turn_mark.h"

namespace merivalo {
class Image;
class Label;
class PopUpWindow;
class ProgressBar;
class SlabButton;
}  // namespace merivalo

namespace merivalo::dots_and_boxes {

// A player's square on their plate: its face, and the crown of the one ahead.
struct SideMark {
  Image& face;
  Object& crown;
};

// The window of the match's score: each side's square with its face and its boxes.
struct ScoreWindow {
  PopUpWindow& window;
  std::array<Image*, 2> faces;
  std::array<Label*, 2> scores;
};

// What the scene reads before it builds the board: the stored size and colours.
struct Configuration {
  GridShape dots = kStandardDots;
  int colours = 0;
  // The stand-ins for a match against someone far away. Nothing in the app sets them.
  bool online = false;
  bool fake_bot = false;

  static Configuration Load();
};

// Runs a match: the player's drags, the turn clock, the computer's moves, the score and the faces,
// the undo, the level and the hand-off to the shell.
class Ctrl_Matriz : public Component {
 public:
  struct Parts {
    Configuration config;
    BoardView& board;
    TurnMarks turns;
    SideMark player1;
    SideMark player2;
    ProgressBar& clock;
    AidButton& undo;
    SlabButton& sound;
    ScoreWindow objFinPartida;
  };

  static constexpr float tiempoMaxTurno = 15;
  static constexpr float relativoSorprenderBoxes = 0.85f;
  static constexpr float minDistSonidosPersonajes = 2;

  static inline Ref<Ctrl_Matriz> Instance;

  explicit Ctrl_Matriz(Parts parts);

  const Board& State() const { return board_; }
  const BoardView& View() const { return parts_.board; }
  int Level() const { return dificultadIA; }
  int Points(Side side) const { return board_.Score(side); }
  bool Over() const { return juegoTerminado; }
  // The player may draw a line now.
  bool AwaitsLine() const { return turns_.MayAct() && !juegoTerminado; }
  bool Dragging() const { return dragging_; }
  float TimeLeft() const { return tiempoTurnoRestante; }

  bool SoundOn() const { return sonido_; }
  std::string ComputerName() const { return parts_.turns.Computer().Name().Text(); }

  void HintButton();
  void ClickReiniciar();
  void ClickMenu();
  // The game's own sound switch, kept apart from the app's.
  void CambiarEstadoSonido();
  void MostrarRate();
  void OcultarRate();
  // Shows the score window.
  void ClickSettings();
  // Draws the line of a peer's move record as a finished move.
  void MarcarMovimientoOnline(const OnlineMsg& msg);

 private:
  // Everything that the undo takes back.
  struct Snapshot {
    Board board;
    Strokes strokes;
  };

  void OnCreate() override;
  void Start() override;
  void Update() override;

  void CargarConfiguracion();
  void IniciarPartida();
  void ShowTurn(int seat);
  Side Mover() const { return turns_.Current() == 0 ? Side::Player1 : Side::Player2; }

  void PressBoard();
  void ReleaseBoard();
  void CancelDrag();
  void RandomLine();
  void PintarLine(int line, bool final);
  void PintarBoxCerrada(Cell box, Side mover);
  void CharacterVoice(Side mover);
  void CambiarTurno();
  void ComprobarFinPartida();
  void ActualizarMarcadores();
  void ActualizarCaras(Side side, Face face);
  void Crown(Side side, bool win);
  void TerminarPartida();
  void Clear();
  void ShowUndo();
  void ShowSound();
  void ShowScores();
  static bool RateWindowOpen();
  // The game's clips, heard only while its own switch is on.
  void Play(const Clip& clip) const;
  Routine TurnClock();
  Routine MovimientoIALanzar();

  SideMark& MarkOf(Side side) { return side == Side::Player1 ? parts_.player1 : parts_.player2; }

  Parts parts_;
  TurnFlow turns_;
  RewardedAid undo_aid_;
  Board board_;
  Strokes strokes_;
  // Holds the moment before the player's last line, until the player's next one.
  UndoStack<Snapshot> undo_{1};
  int dificultadIA = 2;
  float probFalloIA = 0;
  int difPuntos1 = 0;
  Face ultimoGestoP1 = Face::Indiferente;
  Face ultimoGestoP2 = Face::Indiferente;
  float tiempoTurnoRestante = tiempoMaxTurno;
  bool juegoTerminado = false;
  bool carasSorprendidasPorFinal = false;
  bool sonido_ = true;
  bool dragging_ = false;
  int preview_ = -1;
  float last_voice_ = -minDistSonidosPersonajes;
};

}  // namespace merivalo::dots_and_boxes
