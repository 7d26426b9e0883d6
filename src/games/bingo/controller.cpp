/*
 * Runs one match of bingo as a set of overlapping routines on a clock that stops with the match.
 * BallLoop draws the balls; each draw starts the caller's voice and a delayed look at the computer
 * players' cards, while the player's claims come in through the button. Both sides share one list
 * of open prizes, and a prize leaves it the moment it is claimed, though its pop-up may come
 * later. Claiming the bingo sets over_, which stops play at once, and its pop-up sets terminado;
 * EndOfMatch waits for the pop-ups before it reports the score.
 */
#include "games/bingo/controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/render/label.h"
#include "engine/ui/canvas_group.h"
#include "games/bingo/card_view.h"
#include "games/bingo/prize_view.h"
#include "games/bingo/speed_panel.h"
#include "services/ads/ads_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/frame/aid_press.h"
#include "shell/frame/match_end.h"
#include "shell/frame/navigation.h"
#include "shell/frame/pause_menu.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/counters.h"
#include "shell/kit/pop_up_window.h"
#include "shell/texts/set_text.h"
#include "shell/texts/translate.h"

namespace merivalo::bingo {
namespace {

constexpr float kCardEntrance = 0.3f;
// During this half second after a wrong claim the button still answers, so a second wrong claim
// can come in before the first lock begins.
constexpr float kBeforeLockout = 0.5f;
constexpr float kBarSeconds = 0.1f;
// A number above 9 is called whole, then digit by digit.
constexpr float kBeforeTens = 2;
constexpr float kBeforeUnits = 1;
constexpr int kMinBotLook = 2;
constexpr int kMaxBotLook = 3;
constexpr float kBeforeCorrection = 0.5f;
constexpr float kBetweenCards = 0.25f;
constexpr float kAllCorrectSeconds = 2;
constexpr float kLockedAlpha = 0.4f;

const Clip audio_bola = "bingo/ball";
const Clip audio_premio = "bingo/prize";
const Clip audio_bingo = "bingo/bingo";
const Clip audio_wrong = "bingo/wrong";
const Clip audio_win = "bingo/win";

// The caller's voice follows the language; the others hear the default one.
std::string VoiceFor(Texts::LanguageCode language) {
  switch (language) {
    case Texts::LanguageCode::ES:
      return "es";
    case Texts::LanguageCode::FR:
      return "fr";
    case Texts::LanguageCode::PT:
      return "pt";
    case Texts::LanguageCode::IT:
      return "it";
    default:
      return "en";
  }
}

}  // namespace

void Ctrl_Bingo::OnCreate() {
  Instance = this;
  // The voice is picked once, here, so a change of language during the match does not reach the
  // caller.
  voice_ = VoiceFor(CurrentLanguage());
  Orvendel::AdsManager::OnRewardedLoaded.Add(this, &Ctrl_Bingo::ShowCorrection);
  parts_.bingoButton.OnClick.Add(this, &Ctrl_Bingo::ClickBingo);
  parts_.speedButton.OnClick.Add(this, &Ctrl_Bingo::ClickVelocidad);
  parts_.correct.OnClick.Add(this, &Ctrl_Bingo::ClickCorregirRewarded);
  parts_.card.may_tap = [this] { return Moving(); };
}

void Ctrl_Bingo::Start() {
  Carton card;
  card.IniciarAmericanoAleatorio(Random());
  parts_.card.SetCarton(card);
  // The stored speed goes through UsableSpeed on reading as well as on writing, so BallLoop never
  // divides by a raw stored value.
  velAct = UsableSpeed(SecurePrefs().GetFloat(kSpeedKey, kDefaultSpeed));
  parts_.speedLabel.SetText(SpeedText(velAct));
  parts_.speedButton.object().SetActive(false);
  parts_.speedPanel.object().SetActive(false);
  ShowBallsLeft();
  parts_.ballsBar.value = 1;
  parts_.correct.SetShown(false);
  MarkAidButton(correction_, parts_.correct);
  parts_.bingoCountdown.object().SetActive(false);
  parts_.noPremio.SetActive(false);
  parts_.allCorrect.SetActive(false);
  // StartMatch is not called here but handed over as an action; until it runs, started_ is false
  // and Moving() refuses taps, claims and corrections.
  PauseMenu::instance->SetTutorialActions({this, &Ctrl_Bingo::StartMatch}, false);
  PauseMenu::instance->SetRunningFlag(*this, _gameState);
}

bool Ctrl_Bingo::Moving() const {
  return started_ && _gameState && !over_ && !PauseMenu::MatchPaused();
}

bool Ctrl_Bingo::MayClaim() const { return Moving() && !locked_; }

// Counts down by frame time, and only in frames where the match moves. Once over_ is set Moving()
// stays false, so the second half of the test lets the last pop-ups and EndOfMatch run on, though
// still not during a pause. With zero or less it ends without waiting for a frame.
Routine Ctrl_Bingo::MatchSeconds(float seconds) {
  for (float left = seconds; left > 0;) {
    co_await NextFrame();
    if (Moving() || (over_ && !PauseMenu::MatchPaused())) left -= Time::Delta();
  }
}

void Ctrl_Bingo::StartMatch() {
  // A second call must do nothing: it would deal new cards to the computer players and start a
  // second BallLoop on the same drum.
  if (std::exchange(started_, true)) return;
  bingo = {};
  tween::PopIn(parts_.card.object(), kCardEntrance).Delay(kCardEntrance);
  lPremiosDisponibles.assign(kPrizes.begin(), kPrizes.end());
  for (Ctrl_PremioDisponible* indicator : parts_.indicators) indicator->MarcarDisponible(true);
  bingo.Iniciar(kBalls);
  parts_.speedButton.object().SetActive(true);
  parts_.speedPanel.object().SetActive(true);
  lBots.clear();
  for (int i = 1; i <= numBots; ++i) {
    // Profiles count from 1 because 0 is the player in kProfiles and ShowPrize; the bot at index 0
    // of lBots is therefore player 1.
    BotGame bot{._name = fmt::format("{} {}", Translate("FC_jugador"), i), ._profile = i};
    bot.lCartones.emplace_back().IniciarAmericanoAleatorio(Random());
    bot.pComprobar = bot.nivel * 5;
    lBots.push_back(std::move(bot));
  }
  _gameState = true;
  ads::direct::ShowBanner();
  StartRoutine(BallLoop());
}

// One ball per round: seven ticks of 1 / velAct seconds, so 7 seconds at speed 1 and 3.5 at speed
// 2. Automatic play waits 7 / 3 seconds whatever the speed. The waits on Moving() also accept
// over_, since Moving() stays false after the end and the routine would otherwise hang there.
Routine Ctrl_Bingo::BallLoop() {
  while (!bingo.lBolasRestantes.empty() && !terminado) {
    co_await Until([this] { return Moving() || over_; });
    if (autoPlay) {
      co_await MatchSeconds(fTiempoEntreBolas / 3);
    } else {
      // A change of speed counts from the next tick.
      for (int tick = 0; tick < fTiempoEntreBolas; ++tick) co_await MatchSeconds(1 / velAct);
    }
    co_await Until([this] { return Moving() || over_; });
    // Each prize the bots took on the last ball adds 3.5 seconds, so two of them hold the next
    // ball back by 7. The count is read after the ticks because the bots' delayed look can raise
    // it in the meantime.
    co_await MatchSeconds(fTiempoPremio * static_cast<float>(numPremiosDadosEnBola));
    // The bingo may have been claimed during the waits above; without this test one more ball
    // would be drawn after the end.
    if (terminado || over_) break;
    SacarBola();
  }
}

void Ctrl_Bingo::SacarBola() {
  // An advertisement that loaded before the match started was ignored by ShowCorrection, so the
  // first ball asks once more whether one is ready.
  if (std::exchange(_primeraBola, false) && ads::RewardedReady()) ShowCorrection();
  --bolasPartida;
  parts_.timerInicio.SetActive(false);
  PlaySound(audio_bola);
  // The count belongs to one ball. BallLoop has already used the old value for its wait, and the
  // claims on this ball start again from zero.
  numPremiosDadosEnBola = 0;
  ShowBallsLeft();
  tween::To(parts_.ballsBar, parts_.ballsBar.value, static_cast<float>(bolasPartida) / kBalls,
            kBarSeconds);
  const int number = bingo.SacarBola(Random());
  Log("--- {} ---", number);
  if (number < 0) return;
  Object& ball = parts_.newest.Child("Ball");
  lNumerosSalidos.insert(lNumerosSalidos.begin(),
                         &ball.Add<Ctrl_NumeroSalido>(number, parts_.strip));
  parts_.numbers.MarcarNumeros(number);
  // The newest ball is at the front, so every ball moves one place on. With six in the list the
  // oldest still gets position 5 before it is dropped, and five remain.
  for (int i = 0; i < static_cast<int>(lNumerosSalidos.size()); ++i) {
    lNumerosSalidos[i]->ActualizarPosicion(i);
  }
  if (lNumerosSalidos.size() > 5) lNumerosSalidos.pop_back();
  if (autoPlay) parts_.card.AutoJugarBola(number);
  StartRoutine(CallNumber(number));
  StartRoutine(ComprobarPremiosBots());
}

// 47 is called "47", then "4", then "7".
Routine Ctrl_Bingo::CallNumber(int number) {
  const auto voice = [this](int n) { return Clip(fmt::format("bingo_voice_{}/{}", voice_, n)); };
  AudioManager::Instance->PlaySoundNumero(voice(number));
  // A single digit needs no spelling out. 40 is called as 40, 4 and 0, so each voice needs a clip
  // for 0 as well.
  if (number <= 9) co_return;
  co_await MatchSeconds(kBeforeTens);
  AudioManager::Instance->PlaySoundNumero(voice(number / 10));
  co_await MatchSeconds(kBeforeUnits);
  AudioManager::Instance->PlaySoundNumero(voice(number % 10));
}

// Looks at the bots in order, a few seconds after the ball, which leaves the player time to claim
// first. A prize taken by one bot is gone from the list before the next bot is asked. The pop-ups
// queue up: the first prize on a ball waits 0 seconds, the second 3.5, the third 7.
Routine Ctrl_Bingo::ComprobarPremiosBots() {
  co_await MatchSeconds(static_cast<float>(Random().Range(kMinBotLook, kMaxBotLook + 1)));
  for (int index = 0; index < static_cast<int>(lBots.size()) && !over_; ++index) {
    for (const ePremio prize : lBots[index].CalcularPremios(bingo, lPremiosDisponibles, Random())) {
      last_pop_up_ = fTiempoPremio * static_cast<float>(numPremiosDadosEnBola);
      StartRoutine(ShowPrize(index + 1, prize, last_pop_up_));
      parts_.indicators[IndexOf(prize)]->SetGanadorBot();
      TakePrize(prize);
      ++numPremiosDadosEnBola;
    }
  }
}

// `player` 0 is the player, 1 to 3 the computer players.
Routine Ctrl_Bingo::ShowPrize(int player, ePremio prize, float wait) {
  co_await MatchSeconds(wait);
  const std::string name = player == 0 ? Translate("resultados_you") : lBots[player - 1]._name;
  parts_.premioGanado.MostrarPremio(name, kProfiles[player], prize, primerPremio);
  // A bot's prize enters its own list only when the pop-up appears, so Standings() shows it from
  // then on; the player's prizes are listed at the claim itself.
  if (player > 0) lBots[player - 1].lPremios.push_back(prize);
  primerPremio = false;
  if (prize == ePremio::bingo) {
    terminado = true;
    PlaySound(audio_bingo);
  } else {
    PlaySound(audio_premio);
  }
}

// Both the bots and the player take prizes through here, at the claim and not at the pop-up, so a
// prize whose pop-up is still queued cannot be taken again.
void Ctrl_Bingo::TakePrize(ePremio prize) {
  std::erase(lPremiosDisponibles, prize);
  if (prize == ePremio::bingo) FinalDePartida();
}

void Ctrl_Bingo::ClickBingo() {
  if (!MayClaim()) return;
  std::vector<ePremio> prizes =
      PrizesOf(std::span(&parts_.card.carton(), 1), bingo, lPremiosDisponibles);
  if (prizes.empty()) {
    PlaySound(audio_wrong);
    ++noPremiosCastigos;
    parts_.noPremio.SetActive(true);
    // Lockout fades this group to 0, so the notice would stay invisible the next time without the
    // reset.
    if (auto* group = parts_.noPremio.Get<CanvasGroup>()) group->alpha = 1;
    tween::PopIn(parts_.noPremio, 0.25f);
    tween::ShakeRotation(parts_.bingoButton.object(), 0.4f, 8);
    StartRoutine(Lockout(noPremiosCastigos));
    return;
  }
  std::ranges::sort(prizes, {}, IndexOf);
  PlayClick();
  tween::PunchScale(parts_.bingoButton.object(), 0.15f, 0.3f);
  // The pop-ups of one claim follow one another after the same wait.
  const float wait = fTiempoPremio * numPremiosDadosEnBola;
  // Example: a bot took one prize on this ball and the player now claims two. The wait is 3.5, so
  // the pop-ups come after 3.5 and 7 seconds and last_pop_up_ ends at 7.
  for (std::size_t i = 0; i < prizes.size(); ++i) {
    const ePremio prize = prizes[i];
    // The bingo comes last: the end waits for its pop-up.
    last_pop_up_ = wait + fTiempoPremio * static_cast<float>(i);
    parts_.card.MarkPrize(bingo, prize);
    parts_.indicators[IndexOf(prize)]->SetGanadorPlayer();
    if (prize == ePremio::line) MeetChallenge(Reto::etipoReto::bingo_line);
    // Taking the bingo starts EndOfMatch, which reads last_pop_up_, so that value has to be set
    // before this call. The cards added below still count, because the score is read after the
    // wait.
    TakePrize(prize);
    cartonesGanados += CardsFor(prize, primerPremio);
    expGanada += aPremiosExperiencia[IndexOf(prize)];
    lPremiosGanadosPlayer.push_back(prize);
    StartRoutine(ShowPrize(0, prize, wait + fTiempoPremio * static_cast<float>(i)));
  }
}

// The button is locked 4 + 3n seconds after the n-th wrong claim, from half a second after it.
Routine Ctrl_Bingo::Lockout(int wrong_claims) {
  co_await MatchSeconds(kBeforeLockout);
  locked_ = true;
  SlabButton& button = parts_.bingoButton;
  button.SetAvailable(false);
  if (auto* group = button.object().Get<CanvasGroup>()) group->alpha = kLockedAlpha;
  if (button.Caption()) button.Caption()->object().SetActive(false);
  parts_.bingoCountdown.object().SetActive(true);
  parts_.bingoCountdown.SetNumber(CountdownOf(wrong_claims));
  // The countdown stands at its first number while the notice is shown and fades; it starts to
  // fall only afterwards.
  co_await MatchSeconds(kNoticeSeconds);
  if (auto* group = parts_.noPremio.Get<CanvasGroup>()) tween::Fade(*group, 0, kNoticeOutSeconds);
  co_await MatchSeconds(kNoticeOutSeconds);
  parts_.noPremio.SetActive(false);
  for (int left = CountdownOf(wrong_claims); left > 0; --left) {
    co_await MatchSeconds(1);
    parts_.bingoCountdown.SetNumber(left - 1);
  }
  // A later wrong claim, made before this lock began, keeps the button locked for its own time.
  if (wrong_claims != noPremiosCastigos) co_return;
  // With claims 1 and 2 made within the same half second, the first routine has left above and
  // only the second one gets here to unlock.
  locked_ = false;
  button.SetAvailable(true);
  if (auto* group = button.object().Get<CanvasGroup>()) group->alpha = 1;
  if (button.Caption()) button.Caption()->object().SetActive(true);
  parts_.bingoCountdown.object().SetActive(false);
}

void Ctrl_Bingo::FinalDePartida() {
  // over_ makes this run once and turns Moving() false, which ends taps and claims while the
  // bingo's pop-up is still to come.
  if (std::exchange(over_, true)) return;
  ShowBallsLeft();
  MeetChallenge(Reto::etipoReto::bingo_completed);
  parts_.correct.SetShown(false);
  StartRoutine(EndOfMatch());
}

// Any card won is a win, whoever called the bingo.
Routine Ctrl_Bingo::EndOfMatch() {
  // The larger of two waits counts: the one for the bots' prizes on this ball and the one for the
  // latest scheduled pop-up. With 3.5 and 7 the result follows after 7 + 2.5 = 9.5 seconds.
  co_await MatchSeconds(
      std::max(fTiempoPremio * static_cast<float>(numPremiosDadosEnBola), last_pop_up_) + kEndWait);
  FinishMatch({.result = cartonesGanados > 0 ? EndGamePopUpType::win : EndGamePopUpType::lose,
               .score = cartonesGanados,
               .rule = RecordRule::kHigher,
               .record_key = kRecordKey});
  PlaySound(audio_win);
  ads::direct::RemoveBanner();
}

std::vector<Standing> Ctrl_Bingo::Standings() const {
  std::vector<Standing> rows{
      IniciarUsuarioLocal(SecurePrefs().GetString(kNameKey, kNoName), lPremiosGanadosPlayer)};
  for (const BotGame& bot : lBots) rows.push_back(IniciarBot(bot));
  return Places(std::move(rows));
}

void Ctrl_Bingo::ClickVelocidad() { SetVelocidad(NextSpeed(velAct)); }

void Ctrl_Bingo::SetVelocidad(float speed) {
  velAct = UsableSpeed(speed);
  parts_.speedLabel.SetText(SpeedText(velAct));
  SecurePrefs().SetFloat(kSpeedKey, velAct);
  SecurePrefs().Save();
}

void Ctrl_Bingo::TogglePremios(bool show) {
  if (show) {
    parts_.prizesWindow.Show();
  } else {
    parts_.prizesWindow.Hide();
  }
}

void Ctrl_Bingo::ToggleNumbers(bool show) {
  if (show) {
    parts_.numbersWindow.Show();
  } else {
    parts_.numbersWindow.Hide();
  }
}

void Ctrl_Bingo::ShowCorrection() {
  // This is also the handler for a loaded advertisement, which can arrive before the match starts
  // or after it ends; the button must stay hidden then.
  if (!started_ || over_) return;
  parts_.correct.SetShown(true);
}

// The first use is free, once per installation; after it the button shows that it costs an
// advertisement, and each later use waits for the next one to load.
void Ctrl_Bingo::ClickCorregirRewarded() {
  if (!Moving()) return;
  PressAidButton(correction_, parts_.correct, {this, [this] { StartRoutine(CorregirBingos2()); }});
}

Routine Ctrl_Bingo::CorregirBingos2() {
  co_await MatchSeconds(kBeforeCorrection);
  // The marks are checked before Corregir starts to change them; a later check could find them
  // already put right and praise a faulty card.
  const bool error = parts_.card.HayAlgunError(bingo);
  StartRoutine(parts_.card.Corregir(bingo, [this] { return Moving(); }));
  co_await MatchSeconds(kBetweenCards);
  if (error) {
    Log("---> HAY ERROREES");
  } else {
    Log("---> NOO HAY ERROREES");
    StartRoutine(ShowAllCorrect());
  }
}

Routine Ctrl_Bingo::ShowAllCorrect() {
  parts_.allCorrect.SetActive(true);
  tween::PopIn(parts_.allCorrect, 0.3f);
  // This wait uses Seconds and not MatchSeconds, so the message does not depend on Moving() to go
  // away.
  co_await Seconds(kAllCorrectSeconds);
  parts_.allCorrect.SetActive(false);
}

void Ctrl_Bingo::ShowBallsLeft() { parts_.ballsLeft.SetNumber(bolasPartida); }

void Ctrl_Bingo::Home() { GoHomeAtOnce(); }

void Ctrl_Bingo::Replay() { ReplayAtOnce(); }

}  // namespace merivalo::bingo
