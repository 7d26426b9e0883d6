#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/background_task.h"
#include "engine/core/component.h"
#include "engine/core/undo_stack.h"
#include "games/chess/end_panel.h"
#include "games/chess/opponent.h"
#include "games/chess/rules.h"
#include "shell/frame/rewarded_aid.h"
#include "shell/frame/turn_flow.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/turn_mark.h"

namespace merivalo {
class LevelWindow;
}

namespace merivalo::chess {

class BoardView;
class PromotionWindow;

// What the search found, and what it took.
struct Searched {
  EngineMove move;
  std::int64_t nodes = 0;
  double milliseconds = 0;
};

// Runs a match: the level, the human's taps, the computer's turn, the undo and the hand-off to
// the shell. The human is White, player 1, at the bottom.
class Ctrl_GameAjedrez : public Component {
 public:
  struct Parts {
    BoardView& board;
    TurnMarks turns;
    AidButton& undo;
    LevelWindow& levels;
    PromotionWindow& promotion;
    Ctrl_FinAjedrez& pFin;
  };

  static inline Ref<Ctrl_GameAjedrez> Instance;

  explicit Ctrl_GameAjedrez(Parts parts) : parts_(parts) {}

  const Board& Position() const { return board_; }
  const BoardView& View() const { return parts_.board; }
  const Ctrl_FinAjedrez& EndPanel() const { return parts_.pFin; }
  // 1 on the human's turn, 2 on the computer's.
  int turnoAct() const { return turns_.Current() + 1; }
  bool TurnoHumano() const { return turnoAct() == kHuman; }
  // The human may tap a square now.
  bool AwaitsHuman() const { return turns_.MayAct(); }
  bool Ended() const { return turns_.Ended(); }
  bool ChoosingLevel() const;
  bool ChoosingPromotion() const;
  int nivelCPU() const { return nivelCPU_; }
  int numTurnos() const { return numTurnos_; }
  int Selected() const { return fichaSelect_; }
  std::size_t Snapshots() const { return turnos_.Size(); }
  // The human's turn, with a move to take back.
  bool ShouldShowRewarded() const;

  void Click(Cell square);
  // For tests: the match goes on from `position`, on the human's turn.
  void SetPosition(const Board& position);
  void SetDificultad(int nivelIA);
  void UndoRewarded();
  void ClickHome();
  void ClickRestart();

 private:
  void OnCreate() override;
  void Start() override;

  void StartMatch();
  void BeginTurn(int seat);
  void SetFichaSelect(int piece);
  void ClearSelection();
  void Play(Move move);
  void PromocionarPeon(Ficha kind);
  void TerminarTurno();
  void ShowCheck();
  Routine TurnoIA();
  Routine TerminarGana(int winner);
  void UndoTurn();
  void ShowMissingPieces();
  void ShowRewardedButton();

  static constexpr int kHumanSeat = 0;

  Parts parts_;
  RewardedAid undo_aid_{"Rewarded_ajedrez"};
  TurnFlow turns_;
  Board board_ = Board::Initial();
  UndoStack<TurnoAjedrez> turnos_;
  BackgroundTask<Searched> search_;
  int nivelCPU_ = 2;
  int numTurnos_ = 0;
  int fichaSelect_ = -1;
  Targets targets_;
  std::optional<MoveDone> last_move_;
  int promoting_ = -1;
};

}  // namespace merivalo::chess
