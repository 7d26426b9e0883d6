/*
 * Runs a match on screen: the rules settle a throw at once, and coroutines then play it out at a
 * pace the eye can follow. A turn goes from OpenTurn through ThrowDice, Move and CR_MoveBar, which
 * opens the next one, until Move finds the race over and calls EndAnimation. race_ holds the true
 * state, shown_ the squares that the tokens have reached on screen, and turns_ the turn as the
 * shell knows it. The steps of a turn wait in real time and hold while the game is paused.
 * SS_TurnBar carries the die's stand across as the turn passes.
 */
#include "games/snakes_and_ladders/controller.h"

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "games/snakes_and_ladders/board_view.h"
#include "games/snakes_and_ladders/end_window.h"
#include "services/analytics/firebase_events_launcher.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/frame/match_end.h"
#include "shell/frame/navigation.h"
#include "shell/frame/pause_menu.h"
#include "shell/kit/die_view.h"
#include "shell/texts/translate.h"

namespace merivalo::snakes_and_ladders {
namespace {

constexpr char kRecordKey[] = "Record_SnakesLadders";
constexpr float kRollSeconds = 2;
// A face shows this long at the start of a roll, and kSlowingDown longer by its end.
constexpr float kFirstFace = 0.05f;
constexpr float kSlowingDown = 0.2f;
constexpr float kTiltDegrees = 18;
constexpr float kBeforeMove = 0.5f;
constexpr float kStepSeconds = 0.2f;
constexpr float kJumpSeconds = 1;
constexpr float kEndWindowSeconds = 0.5f;

const Clip diceClip_ = "snakes_and_ladders/dice";
const Clip pawnClip_ = "snakes_and_ladders/pawn";
const Clip snakeClip_ = "snakes_and_ladders/snake";
const Clip ladderClip_ = "snakes_and_ladders/ladder";
const Clip failDiceClip_ = "snakes_and_ladders/fail";
const Clip WinClip_ = "snakes_and_ladders/win";
const Clip LoseClip_ = "snakes_and_ladders/lose";

}  // namespace

void SS_TurnBar::OnCreate() { barImg = object().Get<Image>(); }

// `c` is the part of the slide already done. Towards the human x runs from 96 to -96, towards the
// computer from -96 to 96, and the colour blends into that of the side it heads for.
void SS_TurnBar::Place(float c, bool towards_human) {
  const float x = towards_human ? (1 - c) * 2 * xPos - xPos : c * 2 * xPos - xPos;
  object().At(x, object().position.y);
  const Color from = towards_human ? iaColor : myColor;
  const Color to = towards_human ? myColor : iaColor;
  if (barImg) barImg->color = Lerp(from, to, std::clamp(c, 0.f, 1.f));
}

void SS_TurnBar::InitialTurn(bool human) { Place(1, human); }

RoutineHandle SS_TurnBar::SetTurn(bool isPlayer) {
  // Two slides at once would both set the stand's place, so the running one ends first. The new
  // slide starts from the far side, wherever the stand was.
  slide_.Stop();
  slide_ = StartRoutine(Slide(isPlayer));
  return slide_;
}

Routine SS_TurnBar::Slide(bool towards_human) {
  for (float elapsed = 0; elapsed < movementDuration;) {
    co_await NextFrame();
    co_await UntilUnpaused();
    elapsed += Time::RealDelta();
    // The last frame may overshoot the duration; the min makes it land on exactly 1, the resting
    // place that InitialTurn sets directly.
    Place(Evaluate(Ease::InOutSine, std::min(elapsed / movementDuration, 1.f)), towards_human);
  }
}

void SS_GameManager::OnCreate() {
  Instance = this;
  parts_.dice.OnTapped.Add(this, &SS_GameManager::PressDice);
  parts_.endWindow.OnHome.Add(this, &SS_GameManager::ClickMenu);
  parts_.endWindow.OnReplay.Add(this, &SS_GameManager::ClickReiniciar);
}

void SS_GameManager::Start() {
  ads::ShowBanner();
  parts_.dice.SetTappable(false);
  // TokenPlace answers in the board's space, but the tokens are moved in world space here and in
  // Move.
  parts_.myPoint.SetWorldPosition(
      parts_.board.object().ToWorld()(parts_.board.TokenPlace(0, true)));
  parts_.aiPoint.SetWorldPosition(
      parts_.board.object().ToWorld()(parts_.board.TokenPlace(0, false)));
  ShowPositions();
  for (int seat = 0; seat < 2; ++seat) {
    const Object& token = seat == kHumanSeat ? parts_.myPoint : parts_.aiPoint;
    parts_.turns.Seat(seat).TintPiece(token.Get<Image>()->color);
  }
  PauseMenu::instance->SetTutorialActions({this, &SS_GameManager::StartMatch}, false);
}

void SS_GameManager::StartMatch() {
  // Only the first call starts a race; a second would put race_ back to the first square under a
  // running throw.
  if (std::exchange(_matchStarted, true)) return;
  const bool myTurn = Random().Range(0, 2) == 0;
  race_.Begin(myTurn ? kHumanSeat : kComputerSeat);
  // The race must begin first, since turns_ takes its first seat from it.
  turns_.Begin(race_.Turn());
  parts_.turnBar.InitialTurn(myTurn);
  parts_.turns.ShowSeat(turns_.Current());
  OpenTurn(myTurn);
}

void SS_GameManager::PressDice() {
  if (!DieLive()) return;
  // Cleared before the routine starts, so a second tap finds DieLive false and cannot start
  // another throw.
  isInteractable = false;
  parts_.dice.SetTappable(false);
  StartRoutine(ThrowDice(true));
}

// The die tumbles through faces, each unlike the one before, more and more slowly, and the last
// one counts.
Routine SS_GameManager::ThrowDice(bool human) {
  Object& die = parts_.dice.object();
  int face = 0;
  for (float elapsed = 0; elapsed < kRollSeconds;) {
    co_await UntilUnpaused();
    // Adding 0 to 4 before the wrap skips the current face: from 3 come 4, 5, 6, 1 or 2, never 3.
    // The 0 stands for no face yet, when all six are open.
    face = face == 0 ? Random().Range(1, 7) : (face + Random().Range(0, 5)) % 6 + 1;
    parts_.dice.SetFace(face);
    die.rotation = EffectsRandom().Range(-kTiltDegrees, kTiltDegrees);
    PlaySound(diceClip_);
    // Grows from 0.05 s at the start to 0.15 s halfway and nearly 0.25 s at the end.
    const float shown = kFirstFace + kSlowingDown * elapsed / kRollSeconds;
    co_await RealSeconds(shown);
    // Counts the planned time of the faces and not the clock, so a pause does not shorten the
    // roll.
    elapsed += shown;
  }
  die.rotation = 0;
  tween::PunchScale(die, 0.18f, 0.25f);
  co_await UntilUnpaused();
  // Face reads the seat to throw and its position, so it must come before Move, where Throw
  // changes both. A changed face is shown on the die, so the token walks as many squares as the
  // die says.
  const int biased = race_.Face(face, Random());
  if (biased != face) {
    parts_.dice.SetFace(biased);
    tween::PunchScale(parts_.dice.object(), 0.2f, 0.3f);
  }
  co_await RealSeconds(kBeforeMove);
  co_await UntilUnpaused();
  co_await Move(biased, human);
}

Routine SS_GameManager::Move(int quantity, bool human) {
  Object& token = human ? parts_.myPoint : parts_.aiPoint;
  // A reference into shown_, so that each step below is seen at once by Position and
  // ShowPositions.
  int& p = shown_[human ? kHumanSeat : kComputerSeat];
  // From here race_ already holds the end of this throw, and the turn has passed unless the race
  // is won. That is why `human` comes as an argument and is not read from race_.Turn().
  const Landing landing = race_.Throw(quantity);
  const auto world_of = [this, human](int index) {
    return parts_.board.object().ToWorld()(parts_.board.TokenPlace(index, human));
  };
  // A throw past the last square leaves the token where it is, and only the turn changes hands.
  if (landing.lost) {
    PlaySound(failDiceClip_);
    co_await CR_MoveBar(!human);
    co_return;
  }
  for (int step = 0; step < landing.stepped; ++step) {
    co_await UntilUnpaused();
    co_await tween::Jump(token, world_of(p + 1), 10, 1, kStepSeconds).RealTime();
    PlaySound(pawnClip_);
    ++p;
    ShowPositions();
    co_await RealSeconds(kStepSeconds);
  }
  // The walk ends on the square reached; a ladder or snake then takes the token on in one straight
  // move. Stepping from square 1 with a 3 reaches index 3, and the ladder there leads up to index
  // 13.
  if (landing.after_jump != landing.reached) {
    co_await UntilUnpaused();
    PlaySound(landing.after_jump > landing.reached ? ladderClip_ : snakeClip_);
    co_await tween::MoveInWorld(token, world_of(landing.after_jump), kJumpSeconds)
        .Eased(Ease::Linear)
        .RealTime();
    PlaySound(pawnClip_);
    p = landing.after_jump;
    ShowPositions();
  }
  if (race_.Over()) {
    EndAnimation(human);
    co_return;
  }
  co_await CR_MoveBar(!human);
}

Routine SS_GameManager::CR_MoveBar(bool toPlayer) {
  turns_.GiveTurnTo(toPlayer ? kHumanSeat : kComputerSeat);
  parts_.turns.ShowSeat(turns_.Current());
  // The turn opens only after the stand has arrived, so the die cannot be tapped while it slides.
  co_await parts_.turnBar.SetTurn(toPlayer);
  co_await UntilUnpaused();
  OpenTurn(toPlayer);
}

// The human's turn waits for a tap on the die; the computer's throws at once.
void SS_GameManager::OpenTurn(bool human) {
  if (human) {
    isInteractable = true;
    parts_.dice.SetTappable(true);
  } else {
    // Started as a routine of its own and not awaited, so the routine of the throw before can
    // finish instead of holding the whole race nested inside it.
    StartRoutine(ThrowDice(false));
  }
}

void SS_GameManager::EndAnimation(bool human_won) {
  isInteractable = false;
  parts_.dice.SetTappable(false);
  turns_.End();
  parts_.turns.ShowNoTurn();
  const int mine = race_.PositionOf(kHumanSeat);
  // Above 0 on the human's win: with the computer on index 59 it is 99 - 59 = 40. The challenge
  // gets it on a win only, while the score is the human's own index either way.
  const int margin = mine - race_.PositionOf(kComputerSeat);
  FinishMatch({.result = human_won ? EndGamePopUpType::win : EndGamePopUpType::lose,
               .score = mine,
               .rule = RecordRule::kHigher,
               .record_key = kRecordKey,
               .challenge = {this, [human_won, margin](int) {
                               if (human_won) {
                                 MeetTargetChallenge(Reto::etipoReto::snakelader_ganarcasillas,
                                                     margin);
                               }
                             }}});
}

void SS_GameManager::ShowPositions() {
  const auto text = [](int index) { return Translate("snakes_square", {index + 1}); };
  // Taken from shown_ and not race_, which would tell the end of a throw before the token has
  // walked there.
  const int mine = shown_[kHumanSeat], theirs = shown_[kComputerSeat];
  parts_.turns.Human().SetStatus(text(mine), text(mine));
  parts_.turns.Computer().SetStatus(text(theirs), text(theirs));
}

Routine SS_GameManager::CR_EndAnimation(bool win) {
  PlaySound(win ? WinClip_ : LoseClip_);
  ReportEndGame(win ? game_result::kWin : game_result::kLose);
  Object& window = parts_.endWindow.object();
  window.SetActive(true);
  for (float elapsed = 0; elapsed < kEndWindowSeconds;) {
    co_await NextFrame();
    elapsed += Time::RealDelta();
    // Drives the height from endWindowPositions.y, below the screen, to x, its place when shown.
    // The loop reads real time and does not wait for a pause to end.
    const float c = Evaluate(endWindowCurve, std::min(elapsed / kEndWindowSeconds, 1.f));
    window.At(window.position.x,
              Lerp(endWindowPositions.y, endWindowPositions.x, std::clamp(c, 0.f, 1.f)));
  }
}

// Home always sends "abandon", after the tap.
void SS_GameManager::ClickMenu() {
  GoHomeAtOnce();
  ReportEndGame(game_result::kAbandon);
}

void SS_GameManager::ClickReiniciar() { ReplayAtOnce(); }

}  // namespace merivalo::snakes_and_ladders
