/*
 * Runs a minesweeper match from the choice of difficulty to the win or loss. OnCreate wires the
 * view and buttons, Start keeps the board locked, and SetDificultad lays the mines and unlocks it.
 * From then on each tap goes through Click, which plants a flag or opens a square and keeps the
 * counter in step. A mine leads either to the rewarded panel, which answers through
 * ContinueAfterMine or LoseAfterMine, or straight to the end; a dug square without one leads to
 * the win check.
 */
#include "games/minesweeper/controller.h"

#include "engine/anim/particles.h"
#include "engine/core/random.h"
#include "games/minesweeper/board_view.h"
#include "games/minesweeper/rewarded_panel.h"
#include "services/analytics/firebase_events_launcher.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/frame/match_end.h"
#include "shell/frame/navigation.h"
#include "shell/frame/pause_menu.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/counters.h"
#include "shell/kit/level_window.h"
#include "shell/kit/refusal.h"

namespace merivalo::minesweeper {
namespace {

const Clip audioBandera = "minesweeper/flag";
const Clip audioPala = "minesweeper/shovel";
const Clip audioExplosion = "minesweeper/explosion";
constexpr int kWinScore = 100;

}  // namespace

void Ctr_GameBuscaminas::OnCreate() {
  Instance = this;
  // The view keeps a pointer to this member, so it shows later changes to the field without being
  // told.
  parts_.board.Show(field_);
  parts_.board.OnSquareTapped.Add(this, &Ctr_GameBuscaminas::Click);
  parts_.botShovel.OnClick.Add(this, &Ctr_GameBuscaminas::CLickShovel);
  parts_.botFlag.OnClick.Add(this, &Ctr_GameBuscaminas::ClickFlag);
  parts_.vDificultad.OnChosen.Add(this, &Ctr_GameBuscaminas::SetDificultad);
}

// The challenge's clock runs from here; the difficulty comes once the first play's tutorial has
// closed, which the pause menu alone decides.
void Ctr_GameBuscaminas::Start() {
  StartChallengeClock();
  ShowCounter();
  ShowMode();
  parts_.board.SetInteractable(false);
  PauseMenu::instance->SetTutorialActions({this, &Ctr_GameBuscaminas::ShowDifficulty}, false);
}

void Ctr_GameBuscaminas::ShowDifficulty() {
  // The tutorial can close again during a match, and the window must not return then.
  if (!started_) parts_.vDificultad.Show();
}

bool Ctr_GameBuscaminas::ChoosingDifficulty() const { return parts_.vDificultad.Shown(); }

void Ctr_GameBuscaminas::SetDificultad(int dificultad) {
  // A second choice would lay more mines on top of the first ones.
  if (started_) return;
  // Out-of-range levels go to the nearest one: -1 becomes 0 with 15 mines, and 7 becomes 2 with
  // 30.
  iDificultad = std::clamp(dificultad, 0, static_cast<int>(std::size(lMinasDificultad)) - 1);
  PlayClick();
  numMinas = lMinasDificultad[iDificultad];
  // The mines are laid before any tap, so the first square opened can hold one.
  field_.PlaceMines(numMinas, Random());
  banderaSeleccionada = false;
  ShowMode();
  numMinasSinMarcar = numMinas;
  // Must be set before ShowCounter, which shows a dash until the match has started.
  started_ = true;
  ShowCounter();
  ads::ShowBanner();
  parts_.board.SetInteractable(true);
  parts_.vDificultad.Hide();
}

void Ctr_GameBuscaminas::ClickFlag() {
  PlayClick();
  banderaSeleccionada = true;
  ShowMode();
}

void Ctr_GameBuscaminas::CLickShovel() {
  PlayClick();
  banderaSeleccionada = false;
  ShowMode();
}

void Ctr_GameBuscaminas::ShowMode() {
  parts_.botShovel.SetSelected(!banderaSeleccionada);
  parts_.botFlag.SetSelected(banderaSeleccionada);
}

void Ctr_GameBuscaminas::ReduceMines() {
  --numMinasSinMarcar;
  ShowCounter();
}

// No count until the difficulty has laid the mines.
void Ctr_GameBuscaminas::ShowCounter() {
  parts_.counter.Value().SetText(started_ ? std::to_string(numMinasSinMarcar) : "–");
}

void Ctr_GameBuscaminas::Click(Cell cell) {
  if (!Playing() || PauseMenu::MatchPaused()) return;
  if (field_.At(cell).abierto) {
    RefuseTap(parts_.board.object());
    return;
  }
  if (banderaSeleccionada) {
    // Nothing limits the flags, so the count can go below zero: a 16th flag on 15 mines shows -1.
    numMinasSinMarcar += field_.ToggleFlag(cell) ? -1 : 1;
    ShowCounter();
    PlaySound(audioBandera);
    return;
  }
  // The flood takes away every flag that it reaches, and each one counts again.
  const int flags = field_.Flags();
  // A flag does not protect its square from the shovel. With 3 flags before and 1 after, the
  // counter goes up by 2.
  field_.Open(cell);
  numMinasSinMarcar += flags - field_.Flags();
  ShowCounter();
  if (field_.At(cell).tieneMina) {
    // With the offer open the match is not lost yet, so `explotado` stays false and play can go on
    // after a continue.
    if (ads::RewardedReady() && BuscaminasRewardedPanel::Instance) {
      Explode(cell);
      BuscaminasRewardedPanel::Instance->SetCasilla(cell);
      BuscaminasRewardedPanel::Instance->Show();
      return;
    }
    ReportEndGame(game_result::kLose);
    Explode(cell);
    explotado = true;
    FinishMatch({.result = EndGamePopUpType::lose, .score = 0});
    Terminar();
    return;
  }
  PlaySound(audioPala);
  ComprobarVictoria();
}

// Only sound, the coral mark and the burst; the callers decide what happens to the match. The
// particles need a position local to the board, so the world centre is converted back.
void Ctr_GameBuscaminas::Explode(Cell cell) {
  PlaySound(audioExplosion);
  parts_.board.SetExploded(cell);
  Particles::PlayOnce(parts_.board.object(),
                      parts_.board.object().WorldToLocal(parts_.board.WorldCenterOf(cell)),
                      ParticleStyle::Burst(theme::kCoral));
}

void Ctr_GameBuscaminas::ComprobarVictoria() {
  // The first two flags keep a finished match from ending a second time.
  if (explotado || resuelto || !field_.Solved()) return;
  resuelto = true;
  Terminar();
  // The win passes its event along here, whereas a loss without an offer reports it separately in
  // Click.
  FinishMatch({.result = EndGamePopUpType::win,
               .score = kWinScore,
               .event = game_result::kWin,
               .challenge = {this, [this](int) {
                               ComprobarRetoTerminarDificultad();
                               ComprobarRetoTerminarTiempo();
                             }}});
}

bool Ctr_GameBuscaminas::ComprobarRetoTerminarDificultad() const {
  return MeetTargetChallenge(Reto::etipoReto::buscaminas_dificultad, iDificultad);
}

bool Ctr_GameBuscaminas::ComprobarRetoTerminarTiempo() const {
  return MeetTimeChallenge(Reto::etipoReto::buscaminas_tiempo);
}

// Common to every ending. It also takes down the banner that SetDificultad put up.
void Ctr_GameBuscaminas::Terminar() {
  parts_.board.RevealMines(true);
  parts_.board.SetInteractable(false);
  ads::RemoveBanner();
}

// No win check is needed: a mine opens alone, and Solved ignores mines. A flag that stood on the
// square does not come back.
void Ctr_GameBuscaminas::ContinueAfterMine(Cell mine) { field_.ResetCasilla(mine); }

// Declining sends no end event.
void Ctr_GameBuscaminas::LoseAfterMine() {
  explotado = true;
  Terminar();
  FinishMatch({.result = EndGamePopUpType::lose, .score = 0});
}

void Ctr_GameBuscaminas::ClickHome() { GoHomeAtOnce(); }

void Ctr_GameBuscaminas::ClickReiniciar() { ReplayAtOnce(); }

}  // namespace merivalo::minesweeper
