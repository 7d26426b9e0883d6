/*
 * Drives a match as a loop of routines: a turn opens, a disc is dropped, its landing comes back
 * through the board's OnLanded event, and the board is judged, which starts the next turn or ends
 * the match. The turn flow is held from an accepted drop until the next turn takes input, so one
 * move is in play at a time. An ordinary disc is judged as it lands, while a bomb or a hammer
 * first runs its own routine, which judges the board at its end.
 */
#include "games/four_in_a_row/controller.h"

#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "games/four_in_a_row/result_view.h"
#include "services/analytics/firebase_events_launcher.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/frame/match_end.h"
#include "shell/frame/navigation.h"
#include "shell/frame/pause_menu.h"
#include "shell/kit/refusal.h"
#include "shell/rush/crown_rush_manager.h"
#include "shell/texts/translate.h"

namespace merivalo::four_in_a_row {
namespace {

using Tipo = CtrlFicha::Tipo;

constexpr char kLevelKey[] = "IA_nivel";
constexpr char kComputerName[] = "Da.Vud";
constexpr int kRushCrowns = 5;
constexpr int kWinScore = 100;

constexpr float kCrownsDelay = 1;
constexpr float kFirstTurnDelay = 0.1f;
constexpr float kBetweenTurns = 1;
constexpr float kHoverDelay = 0.3f;
constexpr float kInputDelay = 0.5f;
constexpr float kThinkingSeconds = 1;
constexpr float kAimingSeconds = 1.5f;
constexpr float kHammerSwing = 0.3f, kAfterHammer = 0.25f;
constexpr float kFuseSeconds = 0.5f, kAfterBomb = 0.7f;
constexpr float kPopOutDelay = 0.1f, kPopOutSeconds = 1;
constexpr float kEndDelay = 1;

const Clip ac_cambiarColumna = "four_in_a_row/column";

}  // namespace

// The level saved after the last decided match is read here. The opponent's constructor clamps it,
// so a stored value outside 1 to 5 does no harm.
FC_Ctrl_Game::FC_Ctrl_Game(Parts parts)
    : parts_(parts), opponent_(Prefs().GetInt(kLevelKey, Ctrl_IA4Raya::kDefaultLevel)) {}

void FC_Ctrl_Game::OnCreate() {
  Instance = this;
  Caja().OnLanded.Add(this, &FC_Ctrl_Game::FichaColocada);
  parts_.bomb.OnClick.Add(this, &FC_Ctrl_Game::ClickBomba);
  parts_.hammer.OnClick.Add(this, &FC_Ctrl_Game::ClickMartillo);
  parts_.result.OnHome.Add(this, &FC_Ctrl_Game::ClickHome);
  parts_.result.OnReplay.Add(this, &FC_Ctrl_Game::ClickRestart);

  parts_.turns.Human().SetStatus("", Translate("FC_tu_turno"));
  // The computer goes by its name alone; its level stays hidden.
  parts_.turns.Computer().Name().SetText(kComputerName);
  parts_.turns.Computer().SetStatus("", "");
}

void FC_Ctrl_Game::Start() {
  AudioManager::Instance->PlayMusic("shell/game_music", 1);
  ads::ShowBanner();
  StartRoutine(FirstTurn());

  // A reopened tutorial runs this again, and the match goes on where it was, or stays over.
  PauseMenu::instance->SetTutorialActions({this,
                                           [this] {
                                             if (!flow_.Running() && !flow_.Ended()) flow_.Begin(0);
                                           }},
                                          true);

  modoCrownRush = JoinCrownRush(this);
  // Counted in real seconds, because a stage of crown rush begins with the game's clock stopped
  // and a wait on that clock would not end.
  if (modoCrownRush) Invoke(RealSeconds(kCrownsDelay), [this] { Caja().PlaceCrowns(kRushCrowns); });
  PauseMenu::instance->goArcadeMode.SetActive(modoCrownRush);
}

void FC_Ctrl_Game::Update() {
  const PointerState& pointer = Pointer();
  // Judged once, as the press begins, and kept for the frames that follow. A press that starts on
  // a button and is dragged over the board therefore neither aims nor drops.
  if (pointer.pressed) pressed_in_play_ = flow_.Moving() && !HitTest(pointer.position);
  if (!TakesInput() || !pressed_in_play_ || !(pointer.held || pointer.released)) return;
  const Rect band = Caja().object().WorldRect();
  // Only the height is tested, so a pointer to the left or right of the board still picks a
  // column.
  if (pointer.position.y < band.min.y || pointer.position.y > band.max.y) return;

  const int column = Caja().ObtColumnaCLickMasCercana(pointer.position);
  if (Caja().AimAt(column)) PlaySound(ac_cambiarColumna);
  // Aiming already works while the hovering disc is popping up, but a drop needs it ready. A
  // release that comes too early only moves the aim.
  if (pointer.released && AwaitsDrop()) {
    if (Drop(column, tipoSeleccionado)) {
      PlayClick();
    } else {
      RefuseTap(Caja().Hovering().Disc().object());
    }
  }
}

void FC_Ctrl_Game::Select(Tipo kind) {
  if (!MayChoose()) return;
  // Choosing the selected kind again goes back to an ordinary disc, so each button also cancels
  // itself.
  tipoSeleccionado = tipoSeleccionado == kind ? Tipo::Normal : kind;
  ShowSelection();
}

void FC_Ctrl_Game::ShowSelection() {
  Caja().Hovering().Disc().Show(Turn(), tipoSeleccionado);
  parts_.bomb.SetSelected(tipoSeleccionado == Tipo::Bomba);
  parts_.hammer.SetSelected(tipoSeleccionado == Tipo::Martillo);
  parts_.bomb.SetAvailable(MayChoose());
  parts_.hammer.SetAvailable(MayChoose());
}

// The flow is held only once a disc has been made, so a full column leaves the turn open for
// another try. HideAim comes after that for the same reason: a refused disc must stay in view.
bool FC_Ctrl_Game::Drop(int column, Tipo kind) {
  Caja().Hovering().Snap();
  if (!Caja().CrearFichaColumna(column, Turn(), kind)) return false;
  flow_.Hold();
  Caja().HideAim();
  return true;
}

// Its sounds do not wait for the game's clock, which the winning disc of crown rush stops.
void FC_Ctrl_Game::FichaColocada(CtrlFicha& disc) {
  // The exchange marks the landing as handled and tells whether it already was. A disc that lands
  // again after slipping into a gap skips this block, so it does not start a second judgement of
  // the same move.
  if (!std::exchange(disc.fichaUsada, true)) {
    if (disc.tipo == Tipo::Martillo) {
      StartRoutine(Hammer(&disc));
    } else if (disc.tipo == Tipo::Bomba) {
      StartRoutine(Bomb(&disc));
    } else {
      PlaySoundAtOnce("four_in_a_row/place");
      ComprobarEstado();
    }
  }
  // The crown goes whoever's disc lands on it, but only the human collects it. Repeated landings
  // count too, so a hammer can take crowns on its way down.
  if (Caja().RemoveCrown(disc.cell) && disc.iJugador == Player::Human) CollectCrown(disc.object());
  PlaySoundAtOnce("four_in_a_row/land");
}

// One blow. Landing on the next disc down starts the next.
Routine FC_Ctrl_Game::Hammer(CtrlFicha* hammer) {
  // The swing goes 0.21 s back and 0.09 s forward, together the 0.3 s waited for below, so the
  // disc underneath breaks as the blow ends.
  tween::Sequence(hammer->object())
      .Append(tween::Rotate(hammer->object(), -30, kHammerSwing * 0.7f))
      .Append(tween::Rotate(hammer->object(), 40, kHammerSwing * 0.3f).Eased(Ease::InQuad));
  co_await Seconds(kHammerSwing);
  co_await UntilUnpaused();
  if (hammer->cell.row > 0) {
    Caja().Break(*Caja().TakeOut({hammer->cell.column, hammer->cell.row - 1}));
    // Cleared before the hammer is sent on, so that its next landing starts this routine again. A
    // hammer that lands on row 2 breaks the discs of rows 1 and 0 in two runs; the third finds row
    // 0, breaks the hammer itself and judges the board.
    hammer->fichaUsada = false;
    Caja().MoveDownOneRow(*hammer, CtrlFicha::kDropSpeed);
    co_return;
  }
  Caja().Break(*hammer);
  co_await Seconds(kAfterHammer);
  co_await UntilUnpaused();
  ComprobarEstado();
}

Routine FC_Ctrl_Game::Bomb(CtrlFicha* bomb) {
  tween::Scale(bomb->object(), 1.35f, kFuseSeconds).Eased(Ease::InBack);
  co_await Seconds(kFuseSeconds);
  co_await UntilUnpaused();
  Caja().Explode(*bomb);
  // Leaves time for the blast to play out before the board is judged. Discs that slip down
  // meanwhile have landed before, so their landings judge nothing.
  co_await Seconds(kAfterBomb);
  co_await UntilUnpaused();
  ComprobarEstado();
}

void FC_Ctrl_Game::ClickSacarFicha(int iColumna) {
  // An empty column is turned away before the flow is held, so PopOut can rely on a bottom disc
  // being there.
  if (!TakesInput() || Caja().State()[{iColumna, 0}] == Player::None) return;
  flow_.Hold();
  StartRoutine(PopOut(iColumna));
}

Routine FC_Ctrl_Game::PopOut(int column) {
  co_await Seconds(kPopOutDelay);
  co_await UntilUnpaused();
  CtrlFicha* bottom = Caja().TakeOut({column, 0});
  // Row -1 lies just below the board, so the fall leads out through the floor. The disc was used
  // when it first landed, so the judgement is left to the end of this routine.
  bottom->cell.row = -1;
  const float floor = Ctrl_Caja::CenterOf({column, 0}).y;
  bottom->FallTo(Lerp(floor, Ctrl_Caja::CenterOf(bottom->cell).y, 1.5f), CtrlFicha::kSlipSpeed);
  co_await Seconds(kPopOutSeconds);
  co_await UntilUnpaused();
  Caja().Break(*bottom);
  ComprobarEstado();
}

Routine FC_Ctrl_Game::FirstTurn() {
  // The human opens, so there is no hand-over here. The challenge clock starts with play, not with
  // the scene.
  co_await flow_.UntilMoving();
  co_await Seconds(kFirstTurnDelay);
  StartChallengeClock();
  parts_.turns.ShowTurn(true);
  BeginTurn();
}

// The disc that ended the turn before holds the turns until the new one takes input.
Routine FC_Ctrl_Game::CambiarTurno() {
  co_await Seconds(kBetweenTurns);
  co_await flow_.UntilMoving();
  // Must come before the lines below, since Turn() names the new player only from here on.
  flow_.HandOver();
  parts_.turns.ShowTurn(Turn() == Player::Human);
  tipoSeleccionado = Tipo::Normal;
  BeginTurn();
  // Runs alongside the rest of this routine. The computer drops after 1 + 1.5 s and the release
  // below comes after 0.5 s, so it does not undo the hold that the drop puts on the flow.
  if (Turn() == Player::Computer) StartRoutine(EsperarMovIA());
  co_await Seconds(kInputDelay);
  co_await flow_.UntilMoving();
  flow_.Release();
}

// The disc is put over the middle column first and activated 0.3 s later. Activation starts the
// pop-up that makes it ready to drop.
void FC_Ctrl_Game::BeginTurn() {
  Caja().AimAt(numPosicionesX / 2);
  Caja().Hovering().Snap();
  ShowSelection();
  Invoke(Seconds(kHoverDelay), [this] { Caja().Hovering().object().SetActive(true); });
}

Routine FC_Ctrl_Game::EsperarMovIA() {
  co_await Seconds(kThinkingSeconds);
  co_await flow_.UntilMoving();
  // The chooser needs a board with room, and there is one: a full board ends the match before
  // another turn begins.
  const int column = opponent_.CalcularMovIa(Caja().State(), Random()).iColumna;
  Caja().AimAt(column);
  PlaySound(ac_cambiarColumna);
  co_await Seconds(kAimingSeconds);
  co_await flow_.UntilMoving();
  Drop(column, Tipo::Normal);
}

// Judges the whole board and not just the last disc, because a bomb, a hammer or a popped disc can
// shift others into a four for either player.
void FC_Ctrl_Game::ComprobarEstado() {
  Verdict verdict = Comprobar4Raya(Caja().State());
  ganador = verdict.result;
  Caja().HideAim();
  if (ganador == Result::Playing) {
    StartRoutine(CambiarTurno());
    return;
  }
  flow_.End();
  AudioManager::Instance->StopMusic(true);
  // The list is empty when a full board made the draw, and holds the fours of both players when
  // those did.
  StartRoutine(Caja().Marcar4Raya(std::move(verdict.lFichas4Raya)));
  Conclude();
}

void FC_Ctrl_Game::Conclude() {
  const bool won = ganador == Result::HumanWins;
  const bool lost = ganador == Result::ComputerWins;
  parts_.turns.ShowNoTurn();
  tipoSeleccionado = Tipo::Normal;
  ShowSelection();
  parts_.result.Show(ganador, won && !modoCrownRush);
  ReportEndGame(won ? game_result::kWin : lost ? game_result::kLose : game_result::kDraw);
  // A lost crown rush is left to its manager: Terminar does not run and the saved level stays as
  // it is.
  if (modoCrownRush && lost) return CrownRushManager::Instance->Perder();
  if (modoCrownRush && won) CrownRushManager::Instance->Superado();
  StartRoutine(Terminar());
  // One level up for a win and one down for a loss, kept within 1 to 5, so a win at level 5 saves
  // 5 again. A draw changes nothing.
  if (won || lost) Prefs().SaveInt(kLevelKey, opponent_.CambiarNivel(won ? +1 : -1));
}

Routine FC_Ctrl_Game::Terminar() {
  ads::RemoveBanner();
  const bool won = ganador == Result::HumanWins;
  if (won) MeetTimeChallenge(Reto::etipoReto::cuatroraya_ganartiempo);
  co_await Seconds(kEndDelay);
  // A draw stops here with a window of its own, so FinishMatch is told only of a win, with 100
  // points, or a loss, with none.
  if (ganador == Result::Draw) {
    parts_.result.OfferWaysOn();
    co_return;
  }
  PlaySound(won ? "four_in_a_row/win" : "four_in_a_row/lose");
  // The end event and crown rush were settled when the match was decided.
  FinishMatch({.result = won ? EndGamePopUpType::win : EndGamePopUpType::lose,
               .score = won ? kWinScore : 0});
  co_await Seconds(kEndDelay);
  if (!won) AudioManager::Instance->PlayMusic("four_in_a_row/lament", 1);
}

void FC_Ctrl_Game::ClickHome() { GoHomeAtOnce(); }

void FC_Ctrl_Game::ClickRestart() { ReplayAtOnce(); }

void FC_Ctrl_Game::ClickReplay() {
  PlayClick();
  ads::ShowInterstitial();
  Scenes::Reload();
}

}  // namespace merivalo::four_in_a_row
