/*
 * Runs a chess match from the level window to the end panel. Human taps go through Click to Play,
 * and the computer's search in TurnoIA ends in the same Play, which changes board_, updates the
 * view and calls TerminarTurno to hand over or finish. A human promotion interrupts this path:
 * Play stops, and PromocionarPeon takes it up once a piece is chosen. turns_ knows whose turn it
 * is and announces a new one to BeginTurn. turnos_ holds positions from the start of the human's
 * turns, so its size tells whether there is a move to undo.
 */
#include "games/chess/controller.h"

#include <chrono>

#include "engine/core/log.h"
#include "games/chess/board_view.h"
#include "games/chess/promotion_window.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_events_launcher.h"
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

namespace merivalo::chess {
namespace {

constexpr ThinkingTime kThinking{1.5f, 1.5f};
constexpr float kAfterThinking = 0.5f;
constexpr float kEndDelay = 2;
constexpr int kWinScore = 100;

// The full set of each side, by kind.
constexpr std::array<int, kKinds> kFullSet{8, 2, 2, 2, 1, 1};

const Clip selectFichaClip = "chess/select";
const Clip moverFicha = "chess/move";
const Clip comerFichaClip = "chess/capture";
const Clip jaqueClip = "chess/check";
const Clip winGameClip = "chess/win";
const Clip loseGameClip = "chess/lose";

int Other(int player) { return player == kHuman ? kComputer : kHuman; }

}  // namespace

void Ctrl_GameAjedrez::OnCreate() {
  Instance = this;
  ads::direct::ShowBanner();
  Orvendel::AdsManager::OnRewardedLoaded.Add(this, &Ctrl_GameAjedrez::ShowRewardedButton);
  parts_.board.Squares().OnCellTapped.Add(this, &Ctrl_GameAjedrez::Click);
  parts_.undo.OnClick.Add(this, &Ctrl_GameAjedrez::UndoRewarded);
  // The window counts its buttons from 0, the computer its levels from 1.
  parts_.levels.OnChosen.Add(this, [this](int index) { SetDificultad(index + 1); });
  parts_.promotion.OnChosen.Add(this, &Ctrl_GameAjedrez::PromocionarPeon);
  turns_.OnTurn.Add(this, &Ctrl_GameAjedrez::BeginTurn);
  parts_.turns.UseArrows();
}

void Ctrl_GameAjedrez::Start() {
  parts_.turns.Human().SetStatus("", Translate("kit_your_turn"));
  parts_.undo.SetShown(false);
  MarkAidButton(undo_aid_, parts_.undo);
  parts_.board.Show(board_);
  ShowMissingPieces();
  // The first snapshot is the starting position, so the undo has nothing to go back to until the
  // computer's first reply adds a second one.
  turnos_.Push(board_.TakeSnapshot());
  PauseMenu::instance->SetTutorialActions({this, &Ctrl_GameAjedrez::StartMatch}, false);
}

// Opens the level window and marks it as open until SetDificultad closes it. In a running match
// the call does nothing, so the level cannot change midway.
void Ctrl_GameAjedrez::StartMatch() {
  if (turns_.Running()) return;
  turns_.SetWindowOpen(true);
  parts_.levels.Show();
}

void Ctrl_GameAjedrez::SetPosition(const Board& position) {
  board_ = position;
  ClearSelection();
  parts_.board.Show(board_);
}

bool Ctrl_GameAjedrez::ChoosingLevel() const { return parts_.levels.Shown(); }

bool Ctrl_GameAjedrez::ChoosingPromotion() const { return parts_.promotion.Shown(); }

void Ctrl_GameAjedrez::SetDificultad(int nivelIA) {
  if (turns_.Running()) return;
  parts_.levels.Hide();
  nivelCPU_ = nivelIA;
  const std::string level = Translate("chess_level_" + std::to_string(nivelIA));
  parts_.turns.Computer().SetStatus(level, level);
  turns_.SetWindowOpen(false);
  turns_.Begin(kHumanSeat);
}

void Ctrl_GameAjedrez::BeginTurn(int seat) {
  parts_.turns.ShowSeat(seat);
  if (seat == kHumanSeat) {
    ++numTurnos_;
    parts_.undo.SetShown(ShouldShowRewarded());
    return;
  }
  parts_.undo.SetShown(false);
  StartRoutine(TurnoIA());
}

bool Ctrl_GameAjedrez::ShouldShowRewarded() const {
  return turns_.HumansTurn() && !ChoosingPromotion() && turnos_.Size() > 1;
}

void Ctrl_GameAjedrez::Click(Cell square) {
  if (!turns_.MayAct()) return;
  // Targets come before the ownership check: a capture can be a tap on the other side's piece,
  // which would otherwise be refused below.
  if (fichaSelect_ >= 0 && targets_.Contains(square)) return Play({fichaSelect_, square});
  const int piece = board_.PieceAt(square);
  if (piece < 0) return;
  if (board_[piece].numJugador != turnoAct()) {
    if (Object* shown = parts_.board.PieceObject(piece)) RefuseTap(*shown);
    return;
  }
  if (piece != fichaSelect_) SetFichaSelect(piece);
}

void Ctrl_GameAjedrez::SetFichaSelect(int piece) {
  ClearSelection();
  PlaySound(selectFichaClip);
  fichaSelect_ = piece;
  targets_ = board_.LPosPosibles(piece, true);
  Log("fichaSelect True ->{}", targets_.size());
  CellMarks marks{.selected = board_[piece].at, .targets = targets_.ToVector()};
  for (const Cell target : targets_) {
    if (board_.PieceAt(target) >= 0) marks.captures.push_back(target);
  }
  // A piece without moves gets the red cover instead of the selection mark. It stays in
  // fichaSelect_ all the same, so a second tap on it does nothing.
  if (targets_.empty()) {
    marks.selected.reset();
    parts_.board.ShowStuck(board_[piece].at);
  }
  if (last_move_) marks.highlighted = {last_move_->from, last_move_->to};
  parts_.board.Squares().Mark(std::move(marks));
}

// The last move stays highlighted after a selection ends, so a caller that changes last_move_ has
// to do so before this call.
void Ctrl_GameAjedrez::ClearSelection() {
  if (fichaSelect_ >= 0) Log("fichaSelect False ->{}", targets_.size());
  fichaSelect_ = -1;
  targets_ = {};
  parts_.board.ShowStuck(std::nullopt);
  CellMarks marks;
  if (last_move_) marks.highlighted = {last_move_->from, last_move_->to};
  parts_.board.Squares().Mark(std::move(marks));
}

void Ctrl_GameAjedrez::Play(Move move) {
  const int mover = board_[move.piece].numJugador;
  const MoveDone done = board_.MovACasilla(move.piece, move.to);
  if (done.taken >= 0) {
    PlaySound(comerFichaClip);
    CapturedRow& counter =
        mover == kHuman ? parts_.board.TakenByHuman() : parts_.board.TakenByComputer();
    counter.AddCont(board_[done.taken].ficha);
  }
  parts_.board.ShowMove(board_, done);
  last_move_ = done;
  ClearSelection();
  // The turn stays with the human while the window is open: nothing is handed over, and promoting_
  // remembers the pawn for PromocionarPeon.
  if (done.promotes && mover == kHuman) {
    promoting_ = move.piece;
    turns_.SetWindowOpen(true);
    parts_.undo.SetShown(false);
    parts_.promotion.Iniciar();
    return;
  }
  // The computer takes a queen at once, before the snapshot, which would otherwise hold a pawn on
  // the last row.
  if (done.promotes) {
    board_.PromocionarPeon(move.piece, Ficha::reina);
    parts_.board.ShowKind(move.piece, Ficha::reina, board_[move.piece].color);
  }
  // The snapshot comes before the turn ends, so that the human's turn begins with the position
  // that the undo goes back to.
  if (mover == kComputer) turnos_.Push(board_.TakeSnapshot());
  TerminarTurno();
}

void Ctrl_GameAjedrez::PromocionarPeon(Ficha kind) {
  if (promoting_ < 0) return;
  // The exchange empties promoting_ as it reads it, so a second choice finds -1 and cannot promote
  // or end the turn twice.
  const int piece = std::exchange(promoting_, -1);
  board_.PromocionarPeon(piece, kind);
  parts_.board.ShowKind(piece, kind, board_[piece].color);
  turns_.SetWindowOpen(false);
  TerminarTurno();
}

// Checkmate and stalemate alike end the match: a side without a legal move loses.
void Ctrl_GameAjedrez::TerminarTurno() {
  const int next = Other(turnoAct());
  const bool check = board_.ComprobarJaqueRey(next);
  if (!board_.HasLegalMove(next)) {
    turns_.End();
    // The turn goes to the side that cannot move because ShowCheck looks at the side to move, and
    // it is that king whose check has to show. Seats count from 0 and players from 1, so player 2
    // is seat 1.
    turns_.GiveTurnTo(next - 1);
    // The plates still point at the side that cannot move.
    parts_.turns.ShowSeat(next - 1);
    parts_.undo.SetShown(false);
    ShowCheck();
    PlaySound(jaqueClip);
    StartRoutine(TerminarGana(Other(next)));
    return;
  }
  PlaySound(check ? jaqueClip : moverFicha);
  turns_.HandOver();
  // This has to follow the handover, or it would test the king of the side that has just moved.
  ShowCheck();
}

// The notice and the mark of a king in check, for the side to move.
void Ctrl_GameAjedrez::ShowCheck() {
  const int mover = turnoAct();
  const bool check = board_.ComprobarJaqueRey(mover);
  const std::string notice = Translate("chess_check");
  parts_.turns.Human().SetStatus("",
                                 mover == kHuman && check ? notice : Translate("kit_your_turn"));
  const std::string level = Translate("chess_level_" + std::to_string(nivelCPU_));
  parts_.turns.Computer().SetStatus(level, mover == kComputer && check ? notice : level);
  const int king = board_.KingOf(mover);
  parts_.board.ShowCheck(check && king >= 0 ? std::optional{board_[king].at} : std::nullopt);
}

Routine Ctrl_GameAjedrez::TurnoIA() {
  Log("TurnoIA!--");
  co_await turns_.Think(kThinking);
  co_await Seconds(kAfterThinking);
  co_await turns_.UntilMoving();

  Log("----CalcularMovIA_externa----");
  const int depth = AlphaBeta::DrawDepth(nivelCPU_, Random());
  Log("maxDepth----> {}", depth);
  // The task captures by value a board made by ObtenerBoardAct and the depth, not `this`, so its
  // code does not touch board_ or other members from the background.
  search_ =
      BackgroundTask<Searched>([tiles = ObtenerBoardAct(board_), depth](std::stop_token stop) {
        const auto started = std::chrono::steady_clock::now();
        AlphaBeta search(tiles, depth);
        Searched found{.move = search.GetMove(std::move(stop)), .nodes = search.Nodes()};
        found.milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count();
        return found;
      });
  co_await Until([this] { return search_.Done(); });
  const Searched found = search_.Take().value_or(Searched{});
  Log("----CalcularMovIA_externa---- FIN depth {} nodes {} ms {:.2f}", depth, found.nodes,
      found.milliseconds);
  // Waits again, since the state checked before the search may have changed while it ran.
  co_await turns_.UntilMoving();

  // The search names squares and Play needs a piece number, so the start square is looked up on
  // board_. If no piece of the computer stands there, or it cannot go to the target, a random
  // legal move takes its place. There should be one to find, since TerminarTurno ends the match
  // when the next side has none.
  const int piece = board_.PieceAt(found.move.from);
  std::optional<Move> move;
  if (piece >= 0 && board_[piece].numJugador == kComputer &&
      board_.ComprobarMovPosible(piece, found.move.to)) {
    move = Move{piece, found.move.to};
  } else {
    move = board_.RandomLegalMove(kComputer, Random());
  }
  if (move) Play(*move);
}

Routine Ctrl_GameAjedrez::TerminarGana(int winner) {
  const bool won = winner == kHuman;
  Log("Ajedrez: level {} {} after {} turns", nivelCPU_, won ? "won" : "lost", numTurnos_);
  co_await Seconds(kEndDelay);
  co_await UntilUnpaused();
  parts_.pFin.Show();
  won ? parts_.pFin.EnableVictoria() : parts_.pFin.EnableDerrotas();
  const int turns = numTurnos_;
  FinishMatch({.result = won ? EndGamePopUpType::win : EndGamePopUpType::lose,
               .score = won ? kWinScore : 0,
               .event = won ? game_result::kWin : game_result::kLose,
               .challenge = {this, [won, turns](int) {
                               if (won)
                                 MeetTargetChallenge(Reto::etipoReto::ajedrez_movimientos, turns);
                             }}});
  PlaySound(won ? winGameClip : loseGameClip);
}

void Ctrl_GameAjedrez::UndoRewarded() {
  if (!turns_.MayAct() || !ShouldShowRewarded()) return;
  if (PressAidButton(undo_aid_, parts_.undo, {this, &Ctrl_GameAjedrez::UndoTurn})) {
    parts_.undo.SetShown(ShouldShowRewarded());
  }
}

// Back to the start of the previous human turn: the human's last move and the reply go.
void Ctrl_GameAjedrez::UndoTurn() {
  // Runs as the callback given to PressAidButton, so it tests the state for itself instead of
  // relying on the checks made at the tap.
  if (!turns_.HumansTurn() || ChoosingPromotion() || turnos_.Size() < 2) return;
  // The top snapshot is the start of the present turn, and the one below it the start of the
  // previous one. On turn 3 the stack holds 3; after the Pop it holds 2, and numTurnos_ goes back
  // to 2.
  turnos_.Pop();
  board_ = Board::FromSnapshot(*turnos_.Peek());
  last_move_.reset();
  ClearSelection();
  parts_.board.Show(board_);
  ShowMissingPieces();
  ShowCheck();
  --numTurnos_;
}

// Sets the counters from what stands on the board rather than from a running tally, so it can
// follow an undo as well as the start. With 6 black pawns left, the human's row shows 8 - 6 = 2.
void Ctrl_GameAjedrez::ShowMissingPieces() {
  std::array<std::array<int, kKinds>, 2> present{};
  for (const int player : {kHuman, kComputer}) {
    for (const int piece : board_.PiecesOf(player)) {
      ++present[static_cast<int>(board_[piece].color)][static_cast<int>(board_[piece].ficha)];
    }
  }
  for (int kind = 0; kind < kKinds; ++kind) {
    const int black = static_cast<int>(Color::negro), white = static_cast<int>(Color::blanco);
    parts_.board.TakenByHuman().SetCont(static_cast<Ficha>(kind),
                                        kFullSet[kind] - present[black][kind]);
    parts_.board.TakenByComputer().SetCont(static_cast<Ficha>(kind),
                                           kFullSet[kind] - present[white][kind]);
  }
}

// An ad can finish loading during the computer's turn, so the button appears here just when an
// undo is possible; otherwise BeginTurn decides when the human's next turn comes.
void Ctrl_GameAjedrez::ShowRewardedButton() {
  if (ShouldShowRewarded()) parts_.undo.SetShown(true);
}

void Ctrl_GameAjedrez::ClickHome() { GoHomeAtOnce(); }

void Ctrl_GameAjedrez::ClickRestart() { ReplayWithoutInterstitial(); }

}  // namespace merivalo::chess
