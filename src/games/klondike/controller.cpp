/*
 * Turns the player's taps, drops and button presses into steps of a solitaire deal, and keeps its
 * clock, score and move count. Table events go to CardLogic, the table is shown again, and
 * ActionAfterEachStep counts the step, renews the hints and looks for a win. Update carries the
 * clock into the score, and HasWinGame gives the won deal's figures to the statistics and the
 * shell. Taps and drops do nothing to the deal until InitializeGame sets _gameState; a pause
 * clears it, and won_ overrules it. Windows follow one another through the action given to Hide.
 */
#include "games/klondike/controller.h"

#include "engine/core/engine.h"
#include "engine/prefs/prefs.h"
#include "engine/render/label.h"
#include "games/klondike/card_backs.h"
#include "games/klondike/hints.h"
#include "games/klondike/scroll_snap.h"
#include "games/klondike/statistics.h"
#include "games/klondike/table_view.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/frame/match_clock.h"
#include "shell/frame/match_end.h"
#include "shell/frame/navigation.h"
#include "shell/frame/pause_menu.h"
#include "shell/kit/closes_on_back.h"
#include "shell/kit/counters.h"
#include "shell/kit/pop_up_window.h"
#include "shell/kit/slab_button.h"
#include "shell/root/game_manager.h"
#include "shell/texts/set_text.h"

namespace merivalo::klondike {
namespace {

constexpr int kPenaltySeconds = 30;

}  // namespace

void GameManagerSolitaire::OnCreate() {
  Instance = this;
  ads::ShowBanner();
  TableView& table = parts_.table;
  table.OnStockTapped.Add(this, &GameManagerSolitaire::OnClickPack);
  table.OnCardDropped.Add(this, &GameManagerSolitaire::OnDragEnd);
  table.OnCardReturned.Add(this, &GameManagerSolitaire::OnDragReturned);
  // A glide and a drag would both move cards on the table, so lifting a card ends the hint.
  table.OnCardLifted.Add(this, [this](int) { parts_.hints.ResetHint(); });

  NewGameWindow& game = parts_.newGame;
  game.random.OnClick.Add(this, &GameManagerSolitaire::OnClickModalRandom);
  game.replay.OnClick.Add(this, &GameManagerSolitaire::OnClickModalReplay);
  game.window.AddCloseButton({this, &GameManagerSolitaire::OnClickModalClose});
  SettingsWindow& settings = parts_.settings;
  settings.window.AddCloseButton({this, &GameManagerSolitaire::OnClickSettingLayerCloseBtn});
  settings.sound.OnClick.Add(this, &GameManagerSolitaire::OnClickSoundSwitch);
  settings.rules.OnClick.Add(this, &GameManagerSolitaire::OnClickSettingLayerRuleBtn);
  settings.statistics.OnClick.Add(this, &GameManagerSolitaire::OnClickStatisticBtn);
  settings.exit.OnClick.Add(this, &GameManagerSolitaire::OnClickExitBtn);
  parts_.rules.back.OnClick.Add(this, &GameManagerSolitaire::OnClickRuleBackBtn);
  parts_.rules.window.AddCloseButton({this, &GameManagerSolitaire::OnClickRuleBackBtn});
  parts_.statisticsWindow.window.AddCloseButton(
      {this, &GameManagerSolitaire::OnClickStatisticLayerCloseBtn});
  parts_.exit.yes.OnClick.Add(this, &GameManagerSolitaire::OnClickExitYesBtn);
  parts_.exit.no.OnClick.Add(this, &GameManagerSolitaire::OnClickExitNoBtn);
  parts_.exit.window.AddCloseButton({this, &GameManagerSolitaire::OnClickExitNoBtn});
  parts_.win.new_game.OnClick.Add(this, &GameManagerSolitaire::OnClickWinNewGame);

  back_closer_ = &object().Child("BackCloser");
  back_closer_->Add<ClosesOnBack>(Action{this, &GameManagerSolitaire::CloseWindow});
  // Update switches it on while there is a window for it to close.
  back_closer_->SetActive(false);

  // The first deal lies on the table before the tutorial closes.
  _cardLogic.Shuffle(false, Random());
  // The counters are set here without the rest of the private Shuffle, as no drag, hint or win can
  // precede the first deal.
  InitMenuView();
  parts_.hints.UpdateAvailableForDragCards();
}

void GameManagerSolitaire::Start() {
  parts_.table.Show(true);
  PauseMenu::instance->SetTutorialActions({this, &GameManagerSolitaire::InitializeGame}, false);
  PauseMenu::instance->SetPauseActions({this,
                                        [this] {
                                          // GameState turns false first, and the drag is then
                                          // dropped, so no card stays in the hand during a pause.
                                          _gameState = false;
                                          parts_.table.CancelDrag();
                                        }},
                                       {this, [this] { _gameState = true; }});
}

void GameManagerSolitaire::InitializeGame() {
  // Without a stored setting the sound is on.
  _soundEnable = Prefs().GetInt(GameManager::PP_audioOnOff, 1) == 1;
  ShowSound(parts_.settings, _soundEnable);
  // Only the toggle that comes on speaks, so the rule chosen is the one shown.
  parts_.newGame.rule.OnChosen.Add(this, &GameManagerSolitaire::ChangeRuleType);
  _gameState = true;
  _initialized = true;
}

bool GameManagerSolitaire::WindowOpen() const {
  // Each window of the game has to be in this list: OnClickPlayBtn and Hint rely on it to stay out
  // of the way, and Update to arm the back key.
  for (const PopUpWindow* window :
       {&parts_.newGame.window, &parts_.settings.window, &parts_.rules.window,
        &parts_.statisticsWindow.window, &parts_.exit.window, &parts_.win.window}) {
    if (window->Shown()) return true;
  }
  return false;
}

// The back key closes the window that is open, as its close button does.
void GameManagerSolitaire::CloseWindow() {
  // The win window has no branch here, which is why Update leaves the back closer off while that
  // window is up.
  if (parts_.newGame.window.Shown()) return OnClickModalClose();
  if (parts_.settings.window.Shown()) return OnClickSettingLayerCloseBtn();
  if (parts_.rules.window.Shown()) return OnClickRuleBackBtn();
  if (parts_.statisticsWindow.window.Shown()) return OnClickStatisticLayerCloseBtn();
  if (parts_.exit.window.Shown()) return OnClickExitNoBtn();
}

// The clock, in whole seconds of play: every thirtieth costs points.
void GameManagerSolitaire::Update() {
  const bool closable = WindowOpen() && !parts_.win.window.Shown();
  if (back_closer_->ActiveSelf() != closable) back_closer_->SetActive(closable);
  // Goes second by second, so a long frame skips no penalty: a jump from 29 to 61 passes both 30
  // and 60 and charges twice.
  while (_timeCount < parts_.clock.WholeSeconds()) {
    ++_timeCount;
    if (_timeCount % kPenaltySeconds == 0) AddScoreValue(Public::SOCRE_OVER_THIRTY_SECONDS);
    parts_.time.Value().SetText(ClockText(_timeCount));
  }
}

void GameManagerSolitaire::InitMenuView() {
  _timeCount = 0;
  _stepCount = 0;
  _scoreCount = 0;
  parts_.clock.Reset();
  ShowCounters();
}

void GameManagerSolitaire::ShowCounters() {
  parts_.time.Value().SetText(ClockText(_timeCount));
  parts_.score.Show(_scoreCount);
  parts_.steps.Show(_stepCount);
}

void GameManagerSolitaire::Shuffle(bool replay) {
  // The drag and the glide end before the cards are dealt anew, since both hold cards of the old
  // deal.
  parts_.table.CancelDrag();
  parts_.hints.ResetHint();
  // Play opens again here after a win, because GameState is false as long as won_ is set.
  won_ = false;
  _cardLogic.Shuffle(replay, Random());
  InitMenuView();
  parts_.table.Show();
  parts_.hints.UpdateAvailableForDragCards();
}

void GameManagerSolitaire::CardMove() {
  ++_stepCount;
  // The rule in play is chosen first, so that the move is counted in its figures.
  parts_.statistics.ChangeStatisticType(_cardLogic.CurrentRule);
  parts_.statistics.Moves();
  parts_.steps.Show(_stepCount);
  // The clock waits for the first step, so looking over a fresh deal costs no time. InitMenuView
  // sets the count back to 0, and the next deal waits in the same way.
  if (_stepCount == 1) parts_.clock.Begin();
}

void GameManagerSolitaire::AddScoreValue(int value) {
  // The score never falls below 0: with 3 points, a change of -5 leaves 0, not -2.
  _scoreCount = std::max(0, _scoreCount + value);
  parts_.score.Show(_scoreCount);
}

void GameManagerSolitaire::PlayGameAudio(SoundType type) {
  if (!_soundEnable) return;
  switch (type) {
    case SoundType::AUDIO_TYPE_CANCEL:
      return PlaySound(_cancelClip);
    case SoundType::AUDIO_TYPE_ROTATE:
      return PlaySound(_rotateClip);
    case SoundType::AUDIO_TYPE_CYCLE:
      return PlaySound(_cycleClip);
    case SoundType::AUDIO_TYPE_WIN:
      return PlaySound(_winClip);
  }
}

// A tap on the empty stock counts as a move too.
void GameManagerSolitaire::OnClickPack() {
  // A tap before the start, during a pause or after a win is not counted and makes no sound.
  if (!GameState()) return;
  _cardLogic.OnClickPack();
  parts_.table.Show();
  ActionAfterEachStep();
  PlayGameAudio(SoundType::AUDIO_TYPE_ROTATE);
}

void GameManagerSolitaire::OnDragEnd(int card, int pile) {
  // Outside play a drop is treated as refused without asking the rules. The table is shown again
  // in either case, which puts a refused card back where the rules have it.
  const MoveResult moved = GameState() ? _cardLogic.MoveCard(card, pile) : MoveResult::Refused;
  parts_.table.Show();
  if (moved == MoveResult::Refused) return PlayGameAudio(SoundType::AUDIO_TYPE_CANCEL);
  ActionAfterEachStep();
  if (moved == MoveResult::ToFoundation) {
    // The step comes first, so on the winning card HasWinGame has already run when these points
    // are added. Its figures are time and moves, so they lack nothing.
    AddScoreValue(Public::SCORE_MOVE_TO_ACE);
    PlayGameAudio(SoundType::AUDIO_TYPE_CYCLE);
  } else {
    PlayGameAudio(SoundType::AUDIO_TYPE_ROTATE);
  }
}

// A card from the waste that was let go over no pile goes back quietly.
void GameManagerSolitaire::OnDragReturned(int card, bool refused) {
  const int from = _cardLogic.CardsArray[card].Deck;
  // Foundations and columns have numbers below kWastePile, so a card from them sounds even when it
  // was let go over no pile. One from the waste sounds only when a pile refused it.
  if (refused || from < kWastePile) PlayGameAudio(SoundType::AUDIO_TYPE_CANCEL);
  parts_.table.Show();
}

void GameManagerSolitaire::ActionAfterEachStep() {
  CardMove();
  parts_.hints.UpdateAvailableForDragCards();
  // The hints are renewed before this test, so the button already matches the final table when the
  // win window comes up.
  if (!won_ && _cardLogic.CheckWinGame()) HasWinGame();
}

void GameManagerSolitaire::HasWinGame() {
  // Set before anything else, so GameState is false while the win is being shown and recorded.
  won_ = true;
  StopGameTimer();
  // The text ids count from 1, so a draw of 0 gives solitaire_congrats_1.
  parts_.win.text.SetId("solitaire_congrats_" +
                        std::to_string(Random().Range(0, kCongratulations) + 1));
  parts_.win.time.SetText(ClockText(_timeCount));
  parts_.win.moves.SetNumber(_stepCount);
  PlayGameAudio(SoundType::AUDIO_TYPE_WIN);
  parts_.win.window.Show();
  StatisticsController& statistics = parts_.statistics;
  statistics.ChangeStatisticType(_cardLogic.CurrentRule);
  statistics.PlayedGamesTime(_timeCount);
  statistics.AverageTime();
  statistics.IncreaseWonGames();
  statistics.BestTime(_timeCount);
  statistics.BestMoves(_stepCount);
  // The best time is the shortest, as in the statistics.
  FinishMatch({.result = EndGamePopUpType::win,
               .score = _timeCount,
               .rule = RecordRule::kLower,
               .record_key = kRecordKey,
               .times = {.score = true, .best = true},
               .challenge = {this, [this](int) { ComprobarRetos(); }}});
}

// A time of 0 or less sets no limit.
void GameManagerSolitaire::ComprobarRetos() {
  const int seconds = _timeCount;
  MeetChallengeIf(Reto::etipoReto::solitario_tiempo, [seconds](const Reto& reto) {
    // With a limit of 120 seconds, a win in 95 or in exactly 120 meets the challenge and one in
    // 121 does not.
    return reto.iNumVariable >= seconds || reto.iNumVariable <= 0;
  });
}

void GameManagerSolitaire::OnClickPlayBtn() {
  if (WindowOpen()) return;
  ads::ShowInterstitial();
  // The toggles of the window change only TempRule. Starting it from the current rule drops a
  // choice left over from a window that was closed without dealing.
  _cardLogic.TempRule = _cardLogic.CurrentRule;
  InitRuleToggle(_cardLogic.CurrentRule);
  parts_.newGame.window.Show();
}

void GameManagerSolitaire::InitRuleToggle(DeckRule rule) { parts_.newGame.rule.Show(rule); }

void GameManagerSolitaire::StopGameTimer() { parts_.clock.Stop(); }

void GameManagerSolitaire::DealFromWindow(bool replay) {
  parts_.newGame.window.Hide({this, [this, replay] {
                                // CurrentRule changes only now, so the deal on the table keeps its
                                // rule while the window is open. The statistics switch to the new
                                // rule before the game is counted, and the cards are dealt last.
                                _cardLogic.CurrentRule = _cardLogic.TempRule;
                                parts_.statistics.InitRuleToggle(_cardLogic.CurrentRule);
                                parts_.statistics.PlayedGames();
                                Shuffle(replay);
                              }});
}

void GameManagerSolitaire::OnClickModalClose() { parts_.newGame.window.Hide(); }

void GameManagerSolitaire::OnClickWinNewGame() {
  parts_.win.window.Hide();
  // Deals by the rule already in play, since this window offers no choice of rule.
  Shuffle(false);
  parts_.statistics.ChangeStatisticType(_cardLogic.CurrentRule);
  parts_.statistics.PlayedGames();
}

void GameManagerSolitaire::OnClickSettingBtn() {
  parts_.shirts.SetSettings();
  ShowSound(parts_.settings, _soundEnable);
  parts_.settings.window.Show();
  // The banner stays away while the settings are open; closing them or going on to the statistics
  // brings it back.
  ads::RemoveBanner();
}

void GameManagerSolitaire::OnClickSettingLayerCloseBtn() {
  ads::ShowBanner();
  parts_.settings.window.Hide();
}

void GameManagerSolitaire::OnClickSettingLayerRuleBtn() {
  parts_.settings.window.Hide({this, [this] {
                                 // The rules open at their first page, wherever the player left
                                 // them last time.
                                 parts_.rules.pages.SetPage(0);
                                 parts_.rules.window.Show();
                               }});
}

void GameManagerSolitaire::OnClickRuleBackBtn() {
  // The banner is still removed from the first opening of the settings, so showing the window
  // again is enough.
  parts_.rules.window.Hide({this, [this] { parts_.settings.window.Show(); }});
}

void GameManagerSolitaire::OnClickStatisticBtn() {
  ads::ShowBanner();
  parts_.settings.window.Hide({this, [this] { parts_.statisticsWindow.window.Show(); }});
}

// The figures of the rule in play are the ones in memory again.
void GameManagerSolitaire::OnClickStatisticLayerCloseBtn() {
  parts_.statisticsWindow.window.Hide({this, [this] {
                                         parts_.statistics.InitRuleToggle(_cardLogic.CurrentRule);
                                         // Takes the full way into the settings, because
                                         // OnClickStatisticBtn showed the banner and it has to go
                                         // again.
                                         OnClickSettingBtn();
                                       }});
}

void GameManagerSolitaire::OnClickExitBtn() {
  parts_.settings.window.Hide({this, [this] { parts_.exit.window.Show(); }});
}

void GameManagerSolitaire::OnClickExitNoBtn() { parts_.exit.window.Hide(); }

// The app's own way out.
void GameManagerSolitaire::OnClickExitYesBtn() {
  parts_.exit.window.Hide({this, [] { Engine::Current().Quit(); }});
}

void GameManagerSolitaire::OnClickSoundSwitch() {
  _soundEnable = !_soundEnable;
  // Stored as 1 or 0, the form that InitializeGame compares with 1 at the next start.
  Prefs().SaveInt(GameManager::PP_audioOnOff, _soundEnable ? 1 : 0);
  if (AudioManager::Instance) AudioManager::Instance->SetVolume(_soundEnable);
  ShowSound(parts_.settings, _soundEnable);
}

void GameManagerSolitaire::OnClickHomeButton() { GoHomeAtOnce(); }

void GameManagerSolitaire::Hint() {
  // A press while a window is up, or while play is halted, glides nothing.
  if (GameState() && !WindowOpen()) parts_.hints.Hint();
}

void GameManagerSolitaire::SetBestValuesToPrefs(int score) {
  if (!Prefs().HasKey(_bestScoreKey) || Prefs().GetInt(_bestScoreKey) < score) {
    Prefs().SaveInt(_bestScoreKey, score);
  }
}

}  // namespace merivalo::klondike
