/*
 * Ties a card game to the shell's pause menu, turn marks, score plates and end of match. Start
 * hands StartMatch to the pause menu, taps pass through TakesTap before they reach the game, and
 * EndMatch reports the human's score. The stock's picture keeps its own count, which
 * ShuffleNewDeck sets and Draw lowers.
 */
#include "games/spanish_cards/common/shell_game.h"

#include "engine/core/time.h"
#include "games/spanish_cards/common/playing_card.h"
#include "shell/frame/ads.h"
#include "shell/frame/match_end.h"
#include "shell/frame/navigation.h"
#include "shell/frame/pause_menu.h"

namespace merivalo::spanish_cards {

ShellGame::ShellGame(const CardTable& table, StockView& stock, HandOff hand_off)
    : Juego({.cartaFake = stock.object(), .goCanvas = table.overlay}),
      lPuntos(table.plates.lPuntos),
      screen_(table.screen),
      turns_(table.plates.turns),
      stock_(stock),
      hand_off_(hand_off) {}

void ShellGame::OnCreate() {
  screen_.AddHomeButton({this, &ShellGame::ClickHome});
  screen_.AddRestartButton({this, &ShellGame::ClickReplay});
}

void ShellGame::Start() {
  ads::ShowBanner();
  PauseMenu::instance->SetTutorialActions({this, &ShellGame::StartMatch}, false);
}

bool ShellGame::TakesTap(const PlayingCard& card) const {
  // MayTap comes last, so a game's own conditions are asked only when the turn, the shading and
  // the clock all allow a tap.
  return flow_.MayAct() && !card.Shaded() && Time::Scale() != 0 && MayTap(card);
}

void ShellGame::CardTapped(PlayingCard& card) {
  if (TakesTap(card)) HumanTaps(card);
}

void ShellGame::ShuffleNewDeck() {
  baraja = Baraja();
  baraja.Barajar(Random());
  stock_.cards = static_cast<int>(Stock().size());
}

Carta ShellGame::Draw() {
  // Cards have to be drawn through here, or the picture's count would drift from the real stock.
  // An empty stock makes the draw throw.
  --stock_.cards;
  return baraja.Draw();
}

void ShellGame::ResetScores() {
  for (Ctrl_Puntos* score : lPuntos) score->SetPuntos(0);
}

void ShellGame::ShowTurn() const {
  iTurno() == kNobody ? turns_.ShowNoTurn() : turns_.ShowTurn(iTurno() == kHuman);
}

Wait ShellGame::WhilePaused() const {
  return Until([this] { return !flow_.Paused(); });
}

void ShellGame::EndMatch() {
  flow_.End();
  // The marks are cleared directly, because iTurno still names the last player and ShowTurn would
  // mark that one.
  turns_.ShowNoTurn();
  const int score = Score(kHuman);
  FinishMatch({.result = score > Score(kComputer) ? EndGamePopUpType::win : EndGamePopUpType::lose,
               .score = score,
               .rule = RecordRule::kHigher,
               .record_key = hand_off_.record_key});
}

void ShellGame::ClickReplay() {
  // With the interstitial option the shell's replay takes over entirely, and none of the steps
  // below run.
  if (hand_off_.interstitial_on_replay) return ReplayAtOnce();
  ReportSceneButtonTap("replay");
  Time::SetScale(1);
  Reiniciar();
}

void ShellGame::ClickHome() { GoHomeAtOnce(); }

}  // namespace merivalo::spanish_cards
