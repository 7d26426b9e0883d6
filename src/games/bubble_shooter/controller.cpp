/*
 * Runs a match from the first bubbles to the result. LateStart fills the board and starts TopDown,
 * which waits, shakes the honeycomb and adds a row, again and again. Shots come in through Land,
 * where the board works out the outcome and this class turns it into particles, falling bubbles,
 * sounds and points. Watch then notes the lowest filled row, and Update ends the match once that
 * row reaches kDeadRow. Two flags steer it all: _gameActive stops and resumes play, and
 * _gameEnded, once set, stays set.
 */
#include "games/bubble_shooter/controller.h"

#include <fmt/format.h>

#include "engine/anim/particles.h"
#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/render/label.h"
#include "engine/ui/canvas_group.h"
#include "games/bubble_shooter/views.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/frame/match_end.h"
#include "shell/frame/pause_menu.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/counters.h"
#include "shell/kit/floating_text.h"
#include "shell/kit/theme.h"

namespace merivalo::bubble_shooter {
namespace {

constexpr float kShakeStrength = 5;
constexpr int kShakeVibrato = 25;
// The longest delay before a bubble starts to grow; each gets a random share of it, so that a row
// does not appear all at once.
constexpr float kGrowDelay = 0.25f;
constexpr float kButtonFadeSeconds = 0.25f;
constexpr float kButtonOutSeconds = 0.1f;
// A shot that earns this much is worth a larger figure.
constexpr int kBigPoints = 100;

constexpr char kStickClip[] = "bubble_shooter/stick";
constexpr char kPopClip[] = "bubble_shooter/pop";
constexpr char kShakeClip[] = "bubble_shooter/shake";
constexpr char kNewRowClip[] = "bubble_shooter/new_row";
constexpr char kStarClip[] = "bubble_shooter/star";
constexpr char kBombClip[] = "bubble_shooter/bomb";
constexpr char kEndClip[] = "bubble_shooter/end";

// The tones stand in the order of BubbleColors, whose value is the index.
Color Tone(BubbleColors color) {
  constexpr std::array<Color, kColorCount> kTones{theme::kSky,   theme::kGold,  theme::kViolet,
                                                  theme::kCoral, theme::kGreen, kWhite};
  return kTones[static_cast<int>(color)];
}

}  // namespace

void BubblePuzzleManager::OnCreate() {
  // A second manager destroys itself before it touches anything, so Game() keeps meaning the
  // first.
  if (Instance) return object().Destroy();
  Instance = this;
  parts_.best.Show(Prefs().GetCount(kRecordKey));
  parts_.score.Show(0);
  parts_.clean.SetShown(false);
  // The first interval is copied here, so a later change to tuning.firstStepInterval has no effect
  // on this match.
  _topStepTime = tuning.firstStepInterval;
}

void BubblePuzzleManager::Start() {
  PauseMenu::instance->SetTutorialActions({this, &BubblePuzzleManager::LateStart}, false);
  PauseMenu::instance->SetPauseActions({this, &BubblePuzzleManager::Pause},
                                       {this, &BubblePuzzleManager::Resume});
}

void BubblePuzzleManager::LateStart() {
  // A second call does nothing, so the board is filled and the descent started just once.
  if (std::exchange(started_, true)) return;
  board_.FillStart(Random());
  // The delays come from a separate generator, which keeps the looks apart from the draws that
  // decide the bubbles.
  Rng& effects = EffectsRandom();
  for (int id = 0; id < board_.SpotCount(); ++id) {
    if (board_.Spot(id).bubble) parts_.honeycomb.GrowIn(id, effects.Range(0.f, kGrowDelay));
  }
  // Set directly and not through Watch, so that the starting layout does not count as a descent
  // and raise a warning.
  lowest_row_ = board_.LowestFilledRow();
  ads::ShowBanner();
  _gameActive = true;
  StartRoutine(TopDown());
}

// The end pop-up resumes the match a moment after it opens; by then there is nothing to resume.
void BubblePuzzleManager::Resume() {
  // Without the test of started_, closing a pause before LateStart would set play going on an
  // empty board.
  if (started_ && !_gameEnded) _gameActive = true;
}

// The offset is above zero while a new row slides in, so shots meet the honeycomb where it is
// drawn and not where it will come to rest.
float BubblePuzzleManager::CeilingY() const { return kTopY + parts_.honeycomb.offset; }

Vec2 BubblePuzzleManager::PlaceOf(int spot) const { return parts_.honeycomb.PlaceOf(spot); }

// Watch only records the lowest row; ending the game here lets a landing or a new row finish its
// work first. The row is -1 until LateStart, which cannot trigger the end.
void BubblePuzzleManager::Update() {
  // A bubble of the honeycomb that lies in the dead zone, or has come into it, ends the game.
  if (!_gameEnded && lowest_row_ >= kDeadRow) Endgame();
}

// Only play counts towards a step: its time stands still while the game is paused.
Routine BubblePuzzleManager::TopDown() {
  for (;;) {
    for (float waited = 0; waited < _topStepTime;) {
      co_await NextFrame();
      if (_gameActive) waited += Time::Delta();
    }
    // The shake announces the row. Shots may still land during it, as the board changes only in
    // NewLine.
    co_await tween::Shake(parts_.honeycomb.object(), tuning.shakeSeconds, kShakeStrength,
                          kShakeVibrato)
        .AsWait();
    // A pause that began during the shake holds the row back until play goes on.
    co_await Until([this] { return _gameActive || _gameEnded; });
    // Back to the wait above, which no longer fills up because Resume leaves _gameActive false
    // after the end.
    if (_gameEnded) continue;
    PlaySound(kNewRowClip);
    // Each row takes a tenth off the wait: 10, 9, 8.1, 7.29 seconds and so on, until the ninth row
    // reaches the floor of 4.
    _topStepTime = std::max(tuning.shortestStepInterval, _topStepTime - _topStepTime / 10);
    NewLine();
  }
}

void BubblePuzzleManager::NewLine() {
  const std::vector<int> added = board_.AddRow(Random());
  Rng& effects = EffectsRandom();
  for (const int id : added) parts_.honeycomb.GrowIn(id, effects.Range(0.f, kGrowDelay));
  HoneycombView& view = parts_.honeycomb;
  // AddRow has already moved the old bubbles down one row. Lifting the view by the height of a row
  // puts them back where they were on screen, and the tween then lets the offset run down to 0.
  // Adding to the offset keeps what is left of an unfinished slide.
  view.offset += kDiameter * kRowHeight;
  tween::Progress(view, tuning.descentSeconds,
                  [&view, from = view.offset](float t) { view.offset = from * (1 - t); });
  // The new row counts at once, before the slide is over.
  Watch();
}

void BubblePuzzleManager::Land(std::optional<int> spot, Vec2 place, Bubble bubble) {
  if (_gameEnded) return;
  // The spot was noted in flight. Since then another shot may have filled it, or its neighbours
  // may have popped, so it is tested again.
  if (!spot || !board_.Qualifies(*spot)) {
    // The board measures in bubble diameters from the middle of the ceiling, hence the subtraction
    // and the division.
    spot = board_.NearestQualifying((place - Vec2{0, CeilingY()}) / kDiameter);
  }
  // Nothing qualifies when the top row is full and no empty cell touches a bubble. The shot then
  // falls without changing the board or the score.
  if (!spot) {
    parts_.falling.Add(place, bubble);
    return;
  }
  PlaySound(kStickClip);
  const Outcome outcome = board_.Stick(*spot, bubble);
  for (const Popped& each : outcome.popped) {
    // The cells are empty by now, but their ids and places stay valid, and each Popped carries a
    // copy of its bubble.
    const Vec2 at = PlaceOf(each.spot);
    Particles::PlayOnce(parts_.effects, at, ParticleStyle::Burst(Tone(each.bubble.color)));
    if (each.bomb) Particles::PlayOnce(parts_.effects, at, ParticleStyle::Sparks(theme::kGold));
  }
  Fall(outcome.popped);
  Fall(outcome.dropped);
  if (outcome.star) PlaySound(kStarClip);
  if (outcome.bomb) PlaySound(kBombClip);
  // What hangs is tested after the match, and again after a star's and a bomb's pops.
  for (int test = 0; test < outcome.drop_tests; ++test) PlaySound(kShakeClip);
  // A bubble that sticks without a match pops nothing, so the score needs no update.
  if (!outcome.popped.empty()) {
    PlaySound(kPopClip);
    parts_.score.Show(board_.Score());
    ShowPoints(outcome.points, PlaceOf(*spot));
  }
  Watch();
}

// Returns at the first bubble found in the top row. It writes to the log and leaves the board as
// it is.
void BubblePuzzleManager::CheckCompleted() const {
  for (int column = 0; column < board_.RowWidth(0); ++column) {
    if (board_.Spot(board_.SpotAt(0, column)).bubble) return;
  }
  Log("Deberiamos spawnear otra fila");
}

void BubblePuzzleManager::ShowPoints(int points, Vec2 at) {
  Object& rising = parts_.effects.Child("Points").At(at).Sized(120, 40);
  auto& text = rising.Add<Label>(
      fmt::format("+{}", points),
      theme::Outlined(points >= kBigPoints ? 28 : 22, points >= kBigPoints ? theme::kGold : kWhite,
                      theme::kMidnight));
  // The figure has an object of its own, which goes when its rise is over.
  FloatAway(text).OnComplete({this, [&rising] { rising.Destroy(); }});
}

void BubblePuzzleManager::Fall(const std::vector<Popped>& bubbles) {
  for (const Popped& each : bubbles) parts_.falling.Add(PlaceOf(each.spot), each.bubble);
}

void BubblePuzzleManager::Watch() {
  const int lowest = board_.LowestFilledRow();
  // Warns when the lowest bubble sinks further at or below the warning row: from 8 to 9 or from 9
  // to 10, but not when it stays at 9. The old value is needed here, so it is replaced afterwards.
  if (lowest >= kWarningRow && lowest > lowest_row_) ShowRewardedButton();
  lowest_row_ = lowest;
}

void BubblePuzzleManager::ShowRewardedButton() {
  // Without an advert ready there is nothing to offer, and a button already on screen keeps its
  // earlier time limit.
  if (!ads::RewardedReady()) return;
  _refreshedRewarded = true;
  // Must come before HideRewarded starts, as that routine remembers this number as its own.
  ++warnings_;
  AidButton& button = parts_.clean;
  CanvasGroup& group = button.Group();
  // A button that is already up is not faded in again; the new routine just gives it more time.
  if (!button.Shown()) {
    group.SetTouchable(true);
    tween::Fade(group, 1, kButtonFadeSeconds).RealTime();
  }
  StartRoutine(HideRewarded());
}

Routine BubblePuzzleManager::HideRewarded() {
  // With warnings at 0 and 6 seconds, the first routine wakes at 10, finds the count changed and
  // leaves the button alone; the second hides it at 16.
  const int warning = warnings_;
  co_await RealSeconds(tuning.rewardedHalfSeconds);
  _refreshedRewarded = false;
  co_await RealSeconds(tuning.rewardedHalfSeconds);
  if (warning != warnings_ || !parts_.clean.Shown()) co_return;
  CanvasGroup& group = parts_.clean.Group();
  group.SetTouchable(false);
  tween::Fade(group, 0, kButtonFadeSeconds).RealTime();
}

void BubblePuzzleManager::UseRewarded() {
  CanvasGroup& group = parts_.clean.Group();
  // The group's own flag tells whether the button still takes presses, so no separate state is
  // kept for it.
  if (!group.blocks_pointer || _gameEnded) return;
  group.SetTouchable(false);
  tween::Fade(group, 0, kButtonOutSeconds).RealTime();
  ads::ShowRewarded({this, &BubblePuzzleManager::CleanBubbles});
}

void BubblePuzzleManager::CleanBubbles() {
  // The match may have ended between the press and this call.
  if (_gameEnded) return;
  const std::vector<Popped> cleaned = board_.Clean();
  for (const Popped& each : cleaned) {
    Particles::PlayOnce(parts_.effects, PlaceOf(each.spot), ParticleStyle::Sparks(theme::kSky));
  }
  Fall(cleaned);
  PlaySound(kPopClip);
  // A clean can only raise the lowest row, so no warning is due. Storing the higher row lets a
  // later descent warn again.
  lowest_row_ = board_.LowestFilledRow();
}

void BubblePuzzleManager::Endgame() {
  // Update and Lose can both arrive here; the exchange makes sure that the result is handed over
  // once.
  if (std::exchange(_gameEnded, true)) return;
  _gameActive = false;
  PlaySound(kEndClip);
  FinishMatch({.score = board_.Score(),
               .rule = RecordRule::kHigher,
               .record_key = kRecordKey,
               .won_by_record = true,
               .challenge = {this, [](int score) {
                               // The score has to be above the challenge's number: with 500 asked
                               // for, 500 is not enough and 501 is.
                               MeetChallengeIf(
                                   Reto::etipoReto::bubblePuzzle_points,
                                   [score](const Reto& reto) { return reto.iNumVariable < score; });
                             }}});
}

}  // namespace merivalo::bubble_shooter
