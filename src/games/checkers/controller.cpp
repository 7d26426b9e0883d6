/*
 * Drives a match from taps and timed routines. A tap becomes a selection or a move;
 * RealizarMovimiento plays the move on state_ first and on the board view second, and the result
 * picks the next routine: another jump by the same piece, or the wait that leads to CambiarTurno.
 * There the rules change sides before turns_ hands over, and the turn handler then starts the
 * computer's routine or opens the human's turn. _turnosDamas keeps the positions that undo goes
 * back to.
 */
#include "games/checkers/controller.h"

#include "engine/core/random.h"
#include "games/checkers/board_view.h"
#include "services/ads/ads_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/frame/aid_press.h"
#include "shell/frame/match_end.h"
#include "shell/frame/navigation.h"
#include "shell/frame/pause_menu.h"
#include "shell/kit/level_window.h"
#include "shell/kit/refusal.h"
#include "shell/texts/translate.h"

namespace merivalo::checkers {
namespace {

constexpr int kWinScore = 100;

// After a move, before the turn changes; the player's taps wait meanwhile.
constexpr float kTurnWait = 0.5f;
// The computer thinks, then waits a little more before it moves.
constexpr ThinkingTime kThinking{1, 1};
constexpr float kBeforeMove = 0.5f;
// Between the jumps of the computer's capture sequence.
constexpr float kNextCapture = 1.2f;

const Clip selectFichaClip = "checkers/select";
const Clip moverFicha = "checkers/move";
const Clip comerFichaClip = "checkers/capture";
const Clip crownClip = "checkers/crown";
const Clip loseGameClip = "checkers/lose";

}  // namespace

void Ctrl_GameDamas::OnCreate() {
  Instance = this;
  ads::ShowBanner();
  Orvendel::AdsManager::OnRewardedLoaded.Add(this, &Ctrl_GameDamas::ShowRewardedButton);
  parts_.board.OnSquareTapped.Add(this, [this](Cell square) {
    if (turns_.MayAct()) ClickCasilla(square);
  });
  parts_.undo.OnClick.Add(this, &Ctrl_GameDamas::UndoRewarded);
  // The window counts its buttons from 0, the computer its levels from 1.
  parts_.levels.OnChosen.Add(this, [this](int index) { SetDificultad(index + 1); });
  turns_.OnTurn.Add(this, &Ctrl_GameDamas::ActualizarLabelTurno);
  parts_.turns.UseArrows();
}

void Ctrl_GameDamas::Start() {
  parts_.board.Show(state_.Squares());
  // The bottom of the undo stack. Undo is offered only once a second snapshot lies above it.
  _turnosDamas.Push(state_.Snapshot());
  ShowPoints();
  parts_.undo.SetShown(false);
  MarkAidButton(undo_aid_, parts_.undo);
  parts_.levels.Show();
  PauseMenu::instance->SetTutorialActions({this, &Ctrl_GameDamas::BeginMatch}, false);
}

// The board waits for the level window, which the beginning of the turns would not know of.
void Ctrl_GameDamas::BeginMatch() {
  // A repeated call leaves a running match alone.
  if (turns_.Running()) return;
  turns_.Begin(kHumanSeat);
  if (choosing_level_) turns_.SetWindowOpen(true);
}

// Takes the first choice only; later calls return at once, so the level stays fixed. turns_ hears
// of the closing only if it is running, because BeginMatch marks the window as open only after the
// turns have begun.
void Ctrl_GameDamas::SetDificultad(int iDificultad) {
  if (!choosing_level_) return;
  choosing_level_ = false;
  iaDamas.nivelIA = iDificultad;
  parts_.levels.Hide();
  if (turns_.Running()) turns_.SetWindowOpen(false);
  // A computer's turn that came while the window was open has waited for its level.
  if (turns_.ComputersTurn()) StartRoutine(MovimientoIA());
}

void Ctrl_GameDamas::ActualizarLabelTurno(int seat) {
  const bool humans_turn = seat == kHumanSeat;
  parts_.turns.ShowTurn(humans_turn);
  if (!humans_turn) {
    parts_.undo.SetShown(false);
    // While the level is still open no routine starts here; SetDificultad starts it instead, so
    // the turn gets one routine and not two.
    if (!choosing_level_) StartRoutine(MovimientoIA());
    return;
  }
  ++numTurnos;
  // Cleared before ShouldShowRewarded is asked, which would otherwise still see the last turn's
  // move and keep the button hidden.
  moved_this_turn_ = false;
  if (ShouldShowRewarded()) parts_.undo.SetShown(true);
}

// Taps on the computer's pieces go nowhere.
void Ctrl_GameDamas::ClickCasilla(Cell square) {
  const Piece piece = state_.Squares().Get(square, {});
  if (piece.side == Side::Computer) {
    if (Object* shown = parts_.board.PieceAt(square)) RefuseTap(*shown);
    return;
  }
  if (piece.side == Side::Human && !state_.Continuing()) return Select(square);
  // Here the square is empty or a capture sequence is under way. In a sequence the selection
  // cannot change: a tap on another of the human's pieces matches no target and does nothing.
  if (!casillaSelect) return;
  const std::vector<Cell> targets = state_.TargetsOf(*casillaSelect);
  if (std::ranges::find(targets, square) != targets.end()) {
    RealizarMovimiento({*casillaSelect, square});
  }
}

void Ctrl_GameDamas::Select(Cell square) {
  casillaSelect = square;
  PlaySound(selectFichaClip);
  std::vector<Cell> targets = state_.TargetsOf(square);
  // A piece without targets is still selected, but marked as blocked. When a capture is due, that
  // includes a piece that could only make a plain step.
  parts_.board.MarkBlocked(targets.empty() ? std::optional{square} : std::nullopt);
  parts_.board.MarkSelection(square, std::move(targets), state_.MustCapture());
}

// Carries out a move of either side. state_ plays it without checking it, so it has to come from
// the current targets. The turn stays with the mover until CambiarTurno.
void Ctrl_GameDamas::RealizarMovimiento(Move move) {
  const bool humans_move = state_.Turn() == Side::Human;
  if (humans_move) moved_this_turn_ = true;
  const MoveResult result = state_.Play(move);
  casillaSelect.reset();
  parts_.board.ClearMarks();
  parts_.board.Play(move, result);
  // The last capture of a sequence sounds this clip and the move clip below; a jump that continues
  // sounds only this one.
  if (result.captured) {
    PlaySound(comerFichaClip);
    ShowPoints();
  }
  if (result.continues) {
    parts_.board.MarkThreatened(state_.Threatened());
    // The human's next jump waits for a tap, with the piece already selected, and `true` keeps the
    // turn. The computer's next jump comes from its own routine.
    if (humans_move) {
      casillaSelect = move.to;
      parts_.board.MarkSelection(move.to, state_.TargetsOf(move.to), true);
      StartRoutine(EsperarYCambiarTurno(true));
    } else {
      StartRoutine(SeguirComiendoIA(move.to));
    }
    return;
  }
  PlaySound(moverFicha);
  if (result.crowned) PlaySound(crownClip);
  StartRoutine(EsperarYCambiarTurno(false));
}

Routine Ctrl_GameDamas::EsperarYCambiarTurno(bool keepsPlaying) {
  // state_ still names the mover here, since the sides change only in CambiarTurno.
  if (state_.Turn() == Side::Human) parts_.undo.SetShown(false);
  turns_.Hold();
  co_await Seconds(kTurnWait);
  co_await turns_.UntilMoving();
  turns_.Release();
  if (!keepsPlaying) CambiarTurno();
}

void Ctrl_GameDamas::CambiarTurno() {
  // First, because the winner, the threatened pieces and the snapshot are all read for the side
  // that is now to move.
  state_.EndTurn();
  parts_.board.ClearMarks();
  casillaSelect.reset();
  if (state_.Over()) return TerminarGanaJugadorDamas(state_.Winner());
  // What the side to move may take, the computer's options included.
  parts_.board.MarkThreatened(state_.Threatened());
  // Pushed before the hand-over, since the turn handler reads the stack's size to decide on the
  // undo button.
  if (state_.Turn() == Side::Human) _turnosDamas.Push(state_.Snapshot());
  turns_.HandOver();
}

Routine Ctrl_GameDamas::MovimientoIA() {
  co_await turns_.Think(kThinking);
  co_await Seconds(kBeforeMove);
  co_await turns_.UntilMoving();
  // Asked again after the waits, during which the position or the turn may have changed. A
  // finished match would leave no move to pick from.
  if (state_.Over() || !turns_.ComputersTurn()) co_return;
  RealizarMovimiento(iaDamas.Movimiento(state_, Random()));
}

Routine Ctrl_GameDamas::SeguirComiendoIA(Cell from) {
  co_await Seconds(kNextCapture);
  co_await turns_.UntilMoving();
  // Play continues a sequence only when this square has a capture, so there is a target to pick.
  RealizarMovimiento({from, Ctrl_IaDamas::MovSeguirComiendo(state_.TargetsOf(from), Random())});
}

bool Ctrl_GameDamas::ShouldShowRewarded() const {
  // The top snapshot is the start of the current turn and the one below it is where undo goes,
  // hence at least two.
  return turns_.HumansTurn() && _turnosDamas.Size() >= 2 && !moved_this_turn_;
}

void Ctrl_GameDamas::UndoRewarded() {
  if (!ShouldShowRewarded()) return;
  // After an advertisement the button returns at the next turn, or when the next one has loaded.
  PressAidButton(undo_aid_, parts_.undo, {this, &Ctrl_GameDamas::UndoTurn});
}

// Back to the start of the human's previous turn: one move of each side is undone.
void Ctrl_GameDamas::UndoTurn() {
  // The check at the press may be out of date when the undo is carried out, so it is made again.
  if (!ShouldShowRewarded()) return;
  // With snapshots of turns 1, 2 and 3, the pop drops turn 3 and the state returns to the start of
  // turn 2, whose snapshot stays on the stack. numTurnos goes from 3 to 2, and one more undo
  // remains possible.
  _turnosDamas.Pop();
  state_.Restore(*_turnosDamas.Peek());
  casillaSelect.reset();
  parts_.board.Show(state_.Squares());
  parts_.board.MarkThreatened(state_.Threatened());
  ShowPoints();
  --numTurnos;
  if (!ShouldShowRewarded()) parts_.undo.SetShown(false);
}

void Ctrl_GameDamas::ShowRewardedButton() {
  if (ShouldShowRewarded()) parts_.undo.SetShown(true);
}

void Ctrl_GameDamas::ShowPoints() {
  for (const Side side : {Side::Human, Side::Computer}) {
    const std::string captured = Translate("damas_captured", {state_.CapturedBy(side)});
    parts_.turns.Seat(side == Side::Human ? 0 : 1).SetStatus(captured, captured);
  }
}

void Ctrl_GameDamas::TerminarGanaJugadorDamas(Side winner) {
  turns_.End();
  parts_.turns.ShowNoTurn();
  parts_.undo.SetShown(false);
  parts_.board.ClearMarks();
  if (winner == Side::Human) {
    // The action keeps its own copy of numTurnos, which includes the winning turn. The test is
    // strict: with iNumVariable at 20, a win in 19 turns meets the challenge and one in 20 does
    // not.
    FinishMatch({.result = EndGamePopUpType::win,
                 .score = kWinScore,
                 .challenge = {this, [turns = numTurnos](int) {
                                 MeetChallengeIf(Reto::etipoReto::damas_movimientos,
                                                 [turns](const Reto& reto) {
                                                   return turns < reto.iNumVariable;
                                                 });
                               }}});
    return;
  }
  PlaySound(loseGameClip);
  FinishMatch({.result = EndGamePopUpType::lose, .score = 0});
}

void Ctrl_GameDamas::SetPosition(const Board& board, Side to_move) {
  state_ = MatchState(board, to_move);
  // Earlier snapshots stay below this one, so an undo from here can leave the position that was
  // set.
  if (to_move == Side::Human) _turnosDamas.Push(state_.Snapshot());
  casillaSelect.reset();
  moved_this_turn_ = false;
  parts_.board.Show(state_.Squares());
  parts_.board.MarkThreatened(state_.Threatened());
  ShowPoints();
  if (to_move == Side::Computer) return turns_.GiveTurnTo(1);
  // No turn is handed over for the human, so numTurnos stays as it was and the button is refreshed
  // here.
  ShowRewardedButton();
}

void Ctrl_GameDamas::ClickHome() { GoHomeAtOnce(); }

void Ctrl_GameDamas::ClickRestart() { ReplayWithoutInterstitial(); }

}  // namespace merivalo::checkers
