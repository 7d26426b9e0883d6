/*
 * Runs a match from the stored settings to the result. OnCreate connects the taps, buttons and
 * turn events, Start prepares the screen, and IniciarPartida opens the first turn. Taps, the
 * computer and the expired clock all end in Write, which scores the letter and then ends the game,
 * passes the turn or lets the same seat go on. Meanwhile _activeTurn collects what the present
 * exchange changed, and _turns keeps finished exchanges for Undo. Routines that wait check the
 * state again before they write, since the turn or the match may have ended in between.
 */
#include "games/sos/controller.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "games/common/board_size.h"
#include "games/sos/beach_view.h"
#include "games/sos/board_view.h"
#include "services/analytics/firebase_events_launcher.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/frame/aid_press.h"
#include "shell/frame/match_end.h"
#include "shell/frame/navigation.h"
#include "shell/frame/pause_menu.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/refusal.h"
#include "shell/texts/translate.h"

namespace merivalo::sos {
namespace {

constexpr char kColoursKey[] = "colores";
constexpr char kLevelKey[] = "nivelIA";
constexpr char kRecordKey[] = "Record_SOS";
constexpr char kComputerName[] = "Quendle";
constexpr int kDefaultLevel = 3;
constexpr int kBigMargin = 10;

constexpr float kComputerDelay = 1;
constexpr float kForcedMoveDelay = 1;
constexpr ThinkingTime kThinking{0.8f, 1.2f};

const Clip audioAcierto = "sos/sos";
const Clip audioCambioTurno = "sos/turn";
const Clip audioPerderLlorar = "sos/lose";
const Clip audioSeaShore = "sos/sea_shore";
const Clip audioWin = "sos/win";
const Clip audioHelicoptero = "sos/helicopter";
const Clip kWriteClip = "sos/write";
const Clip lAudiosJuhu1[] = {"sos/cheer_1a", "sos/cheer_1b"};
const Clip lAudiosJuhu2[] = {"sos/cheer_2a", "sos/cheer_2b"};

}  // namespace

// Starts from the defaults and replaces them with what is stored, so an unreadable board size is
// logged and the default shape stays.
SosSettings LoadSettings() {
  SosSettings settings;
  const std::string board = Prefs().GetString(kBoardSizeKey, kDefaultBoardSize);
  if (const auto shape = ParseBoardSize(board, kMinSide, kMaxSide)) {
    settings.shape = *shape;
  } else {
    LogWarning("[SOS] The stored board size \"{}\" is not one of 5x5 to 7x7; 7x7 is used", board);
  }
  constexpr int kPairs = static_cast<int>(std::size(lColores)) / 2;
  const int pair = Prefs().GetCount(kColoursKey);
  // Each pair takes two neighbouring entries of lColores: pair 1 uses entries 2 and 3. There are
  // two pairs, so a stored 2 or more falls back to pair 0.
  const int used = pair < kPairs ? pair : 0;
  settings.color1 = lColores[2 * used];
  settings.color2 = lColores[2 * used + 1];
  settings.level = std::clamp(Prefs().GetCount(kLevelKey, kDefaultLevel), 0, Ctrl_IASos::kMaxLevel);
  return settings;
}

Ctrl_Game::Ctrl_Game(Parts parts, const SosSettings& settings)
    : parts_(parts),
      board_(EmptyBoard(settings.shape.columns, settings.shape.rows)),
      color1(settings.color1),
      color2(settings.color2),
      ctrl_IA(settings.level) {}

void Ctrl_Game::OnCreate() {
  Instance = this;
  parts_.board.OnCellTapped.Add(this, &Ctrl_Game::ClickCuadrado);
  parts_.letraSelecS.OnClick.Add(this, [this] { SeleccionarLetra(Letter::S); });
  parts_.letraSelecO.OnClick.Add(this, [this] { SeleccionarLetra(Letter::O); });
  parts_.undo.OnClick.Add(this, &Ctrl_Game::UndoRewarded);
  turns_.OnTurn.Add(this, &Ctrl_Game::BeginTurn);
}

void Ctrl_Game::Start() {
  parts_.turns.Computer().Name().SetText(kComputerName);
  for (int seat = 0; seat < 2; ++seat) parts_.turns.Seat(seat).TintPiece(ColorOf(seat));
  ShowPoints();
  // Sets the letter and both buttons together, so the buttons agree with letraActual from the
  // start.
  SeleccionarLetra(Letter::S);
  // No turn is open until IniciarPartida runs, so Start only hands it over as the action to begin
  // with.
  PauseMenu::instance->SetTutorialActions({this, &Ctrl_Game::IniciarPartida}, false);
  ShowUndo(false);
  MarkAidButton(undo_aid_, parts_.undo);
  aSrcMar.Play(audioSeaShore, 1, true);
  if (AudioManager::Instance) AudioManager::Instance->PlayMusic("sos/music", 1);
}

void Ctrl_Game::IniciarPartida() {
  ads::direct::ShowBanner();
  turns_.Begin(0);
}

// Does not ask whose turn it is: the human may choose a letter while the computer thinks.
// ForcedMove uses this choice as well.
void Ctrl_Game::SeleccionarLetra(Letter letra) {
  PlayClick();
  letraActual = letra;
  parts_.letraSelecS.SetSelected(letra == Letter::S);
  parts_.letraSelecO.SetSelected(letra == Letter::O);
}

void Ctrl_Game::ClickCuadrado(Cell cell) {
  if (!MayWrite()) return;
  if (board_[cell] != Letter::None) {
    RefuseTap(parts_.board.At(cell).object());
    return;
  }
  Write(cell, letraActual, 0);
}

// Expects an empty square. Whatever it changes is also noted in _activeTurn, because Undo can take
// back only what is recorded there.
void Ctrl_Game::Write(Cell cell, Letter letter, int seat) {
  Log("Click cuadrado PosX:{} PosY:{}", cell.column, cell.row);
  const Color colorAct = ColorOf(seat);
  board_[cell] = letter;
  parts_.board.At(cell).Write(letter, colorAct);
  parts_.board.MarkLast(cell);
  _activeTurn._casillasMarcadas.push_back(cell);
  // Must follow the write to board_, as the lines are looked for on the board with the new letter
  // in it.
  const std::vector<SosLine> lines = SosLinesThrough(board_, cell);
  for (const SosLine& line : lines) {
    // Each line is worth one point, so an O that completes two lines gives 2. The points are
    // counted twice, in the total and in the exchange's share that Undo subtracts.
    _activeTurn._lines.emplace_back(&parts_.board.AddStroke(line, colorAct));
    (seat == 0 ? puntosJ1 : puntosJ2) += 1;
    (seat == 0 ? _activeTurn._playerPoints : _activeTurn.IAPoints_) += 1;
  }
  ShowPoints();
  PlaySound(kWriteClip);

  // The full board is tested first: even a scoring letter earns no further move when no square is
  // left.
  if (EmptyCells(board_).empty()) return EndGame();
  if (lines.empty()) return PassTurn();
  PlaySound(audioAcierto);
  tiempoTurnoRestante = tiempoMaxTurno;
  parts_.beach.Figure(seat).Play("saltar2");
  aSrcHuju.Play(seat == 0 ? Random().Pick(lAudiosJuhu1) : Random().Pick(lAudiosJuhu2));
  // A score keeps the turn without going through BeginTurn, so the clock is refilled above and the
  // computer's next move is started here. The human simply taps again.
  if (seat == 1) StartRoutine(ComputerTurn());
}

// The exchange is complete only when the computer's turn ends. It is pushed before the hand-over
// because BeginTurn empties _activeTurn for the human's next turn.
void Ctrl_Game::PassTurn() {
  if (turns_.Current() == 1) _turns.Push(_activeTurn);
  turns_.HandOver();
}

void Ctrl_Game::BeginTurn(int seat) {
  tiempoTurnoRestante = tiempoMaxTurno;
  parts_.turns.ShowSeat(seat);
  parts_.beach.Figure(seat).Play("iddle-1");
  parts_.beach.Figure(1 - seat).Play("iddle-2");
  parts_.board.SetInteractable(seat == 0);
  if (seat == 1) {
    ShowUndo(false);
    StartRoutine(ComputerTurn());
  } else {
    // The undo is offered only in the human's turn, with a finished exchange to take back and a
    // rewarded ad ready.
    ShowUndo(!_turns.Empty() && ads::RewardedReady());
    // Cleared only for the human, so the computer's reply is added to the same exchange.
    _activeTurn = {};
  }
  parts_.beach.ShowTime(1, ColorOf(seat));
  PlaySound(audioCambioTurno);
}

// Makes one move. When that move scores, Write starts this routine again, so a run of scores is a
// chain of separate routines, each with its own pauses.
Routine Ctrl_Game::ComputerTurn() {
  co_await RealSeconds(kComputerDelay);
  co_await turns_.UntilMoving();
  co_await Seconds(Random().Range(kThinking.min_seconds, kThinking.max_seconds));
  // Asked a second time because the match may have been halted during the thinking time.
  co_await turns_.UntilMoving();
  if (juegoTerminado || turns_.Current() != 1) co_return;
  if (const auto move = ctrl_IA.Choose(board_, Random())) Write(move->cell, move->letter, 1);
}

// Counts down only while the turn flow is moving. The clock runs for both seats, but its end
// forces a move only on the human; the computer's bar just stays empty.
void Ctrl_Game::Update() {
  if (!turns_.Moving() || juegoTerminado) return;
  tiempoTurnoRestante = std::max(0.f, tiempoTurnoRestante - Time::Delta());
  parts_.beach.ShowTime(tiempoTurnoRestante / tiempoMaxTurno, ColorOf(turns_.Current()));
  // The turn ends on time even while the screen rests between two steps of its bar.
  if (tiempoTurnoRestante > 0 && Time::Scale() > 0) {
    // Turns game time into real time: 6 s left at scale 2 are due in 3 s. The test above also
    // keeps a scale of 0 out of the division.
    Engine::Current().DueIn(tiempoTurnoRestante / Time::Scale());
  }
  if (tiempoTurnoRestante > 0 || turns_.Current() != 0 || forced_pending_) return;
  // The clock stays at 0 until the move is made, and without this flag each further update would
  // start another routine.
  forced_pending_ = true;
  StartRoutine(ForcedMove());
}

// A move for a human whose time has run out, with the letter chosen: it counts only while it is
// still the human's turn.
Routine Ctrl_Game::ForcedMove() {
  co_await RealSeconds(kForcedMoveDelay);
  co_await turns_.UntilMoving();
  // Cleared before the checks below, so a forced move that is dropped does not block the one for a
  // later turn.
  forced_pending_ = false;
  const auto move = ctrl_IA.MovimientoAzar(board_, Random());
  if (!move || juegoTerminado || turns_.Current() != 0) co_return;
  // Only the square of the random move is used; its letter is ignored.
  Write(move->cell, letraActual, 0);
}

void Ctrl_Game::EndGame() {
  Log("----Juego terminado----");
  // Set first, so that waiting routines give up and MayWrite refuses from now on.
  juegoTerminado = true;
  turns_.End();
  parts_.board.SetInteractable(false);
  parts_.turns.ShowNoTurn();
  ShowUndo(false);
  const int margin = puntosJ1 - puntosJ2;
  const EndGamePopUpType result = ResultOfPoints(puntosJ1, puntosJ2);
  const int event = margin > 0   ? game_result::kWin
                    : margin < 0 ? game_result::kLose
                                 : game_result::kDraw;
  FinishMatch({.result = result,
               .score = puntosJ1,
               .rule = RecordRule::kHigher,
               .record_key = kRecordKey,
               .event = event,
               .challenge = {this, [margin](int) {
                               if (margin > 0) {
                                 MeetTargetChallenge(Reto::etipoReto::sos_ganardiferencia, margin);
                               }
                             }}});
  aSrcHelicoptero.Play(audioHelicoptero, 1, true);
  const int level = ctrl_IA.Level();
  if (result == EndGamePopUpType::win) {
    parts_.beach.Helicopter(0).FlyIn();
    parts_.beach.Figure(0).Play("saltar2", true);
    parts_.beach.Figure(1).Play("sad-1");
    PlaySound(audioWin);
    aSrcHuju.Play(Random().Pick(lAudiosJuhu1));
    // Sets the level for the next match: from level 3, a win by 10 leads to 4 and a win by 11 to
    // 5, never above kMaxLevel.
    Prefs().SaveInt(kLevelKey,
                    std::min(Ctrl_IASos::kMaxLevel, level + (margin > kBigMargin ? 2 : 1)));
  } else if (result == EndGamePopUpType::lose) {
    parts_.beach.Helicopter(1).FlyIn();
    parts_.beach.Figure(1).Play("saltar2", true);
    parts_.beach.Figure(0).Play("sad-1");
    // The mirror of a win: from level 3, a loss by 10 leads to 2 and a loss by 11 to 1, never
    // below 0. A draw stores nothing.
    Prefs().SaveInt(kLevelKey, std::max(0, level - (-margin <= kBigMargin ? 1 : 2)));
    PlaySound(audioPerderLlorar);
  } else {
    for (int seat = 0; seat < 2; ++seat) {
      parts_.beach.Celebrate(seat);
      parts_.beach.Helicopter(seat).FlyIn();
      parts_.beach.Figure(seat).Play("saltar2", true);
    }
  }
}

bool Ctrl_Game::UndoOffered() const { return parts_.undo.Shown(); }

// Checks that there is something to undo before the button is pressed. Undo itself is passed on as
// the action and looks at the stack again when it runs.
void Ctrl_Game::UndoRewarded() {
  if (_turns.Empty() || !MayWrite()) return;
  PressAidButton(undo_aid_, parts_.undo, {this, &Ctrl_Game::Undo});
}

// Takes back the last whole exchange; the one in progress is left as it is.
void Ctrl_Game::Undo() {
  const auto exchange = _turns.Pop();
  if (!exchange) return;
  for (const Cell cell : exchange->_casillasMarcadas) {
    board_[cell] = Letter::None;
    parts_.board.At(cell).Write(Letter::None, kWhite);
  }
  for (const Ref<Object>& line : exchange->_lines) {
    // A stroke may already be gone, so its reference is tested first.
    if (line) line->Destroy();
  }
  // The mark of the last letter goes only if that letter was taken back.
  const auto last = parts_.board.Last();
  if (last &&
      std::ranges::find(exchange->_casillasMarcadas, *last) != exchange->_casillasMarcadas.end()) {
    parts_.board.MarkLast(std::nullopt);
  }
  // Takes off just this exchange's share: at 9 to 7, an exchange that brought 2 and 1 leaves 7 to
  // 6.
  puntosJ1 -= exchange->_playerPoints;
  puntosJ2 -= exchange->IAPoints_;
  ShowPoints();
  // The turn stays with the human, who gets the full 20 seconds again.
  tiempoTurnoRestante = tiempoMaxTurno;
  if (_turns.Empty()) ShowUndo(false);
}

void Ctrl_Game::ShowPoints() {
  const auto points = [](int count) { return Translate("sos_points", {count}); };
  parts_.turns.Human().SetStatus(points(puntosJ1), points(puntosJ1));
  parts_.turns.Computer().SetStatus(points(puntosJ2), points(puntosJ2));
}

void Ctrl_Game::ShowUndo(bool shown) { parts_.undo.SetShown(shown); }

// Releases the three sounds held here before leaving, as Reiniciar does before a replay.
void Ctrl_Game::Menu() {
  aSrcHelicoptero.Release();
  aSrcHuju.Release();
  aSrcMar.Release();
  GoHomeAtOnce();
}

void Ctrl_Game::MostrarTutorial() { PauseMenu::instance->Tutorial(); }

void Ctrl_Game::Reiniciar() {
  aSrcHelicoptero.Release();
  aSrcHuju.Release();
  aSrcMar.Release();
  ReplayAtOnce();
}

}  // namespace merivalo::sos
