/*
 * Alternates turns between the human and the computer until the side that has just placed has a
 * full board. TurnFlow calls BeginTurn, which leads to a new die and a roll; the human then places
 * by drop or tap through Place, while ComputerTurn waits and picks a column itself. Both enter the
 * die in boards_, move it and call Settle, which breaks matching dice opposite. boards_ holds the
 * faces and dice_ the views at the same indices, so the two must change together. rolling_ and
 * placing_ keep input out while a routine runs.
 */
#include "games/knucklebones/controller.h"

#include <fmt/format.h>

#include "engine/anim/tween.h"
#include "engine/core/dice.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/render/shape.h"
#include "services/analytics/firebase_events_launcher.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/frame/aid_press.h"
#include "shell/frame/match_end.h"
#include "shell/frame/navigation.h"
#include "shell/frame/pause_menu.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/die_view.h"
#include "shell/kit/drag_drop.h"
#include "shell/kit/refusal.h"

namespace merivalo::knucklebones {
namespace {

constexpr char kRecordKey[] = "KnuckleBonesRecord";
// These index boards_ and dice_, and Settle finds the opposite side as 1 - side, so they must stay
// 0 and 1. Board() in the header relies on the same order.
constexpr int kHuman = 0;
constexpr int kComputer = 1;
constexpr int _flips = 15;
constexpr float kFirstFlip = 0.05f;
constexpr float kMoveSeconds = 0.2f;
// A die of 56 shrinks to 42 when placed, and so lies well inside its hole of 60.
constexpr float kPlacedScale = 0.75f;
constexpr float kRecolourSeconds = 0.05f;
constexpr float kCrossSeconds = 0.15f;
constexpr float kShakeSeconds = 0.5f;
// A broken die jolts hard, by up to half its size.
constexpr float kShakeStrength = 20;
constexpr int kShakeVibrato = 30;
constexpr float kGoneAfterShake = 0.1f;
constexpr float kCrossInset = 8;
constexpr Vec2 kTimesSize{28, 20};
constexpr float kTimesSeconds = 1.25f;
constexpr float kTimesPop = 0.15f;
// Longer than a roll of about 1.24 seconds, so the computer's die lies still for a while before it
// moves.
constexpr float kMinWait = 2.25f;
constexpr float kMaxWait = 2.5f;
constexpr float kAfterWait = 0.25f;
constexpr Vec2 kDieSize{56, 56};

const Clip _highlight = "knucklebones/highlight";
const Clip _double = "knucklebones/double";
const Clip _triple = "knucklebones/triple";
const Clip _delete = "knucklebones/delete";
const Clip _win = "knucklebones/win";
const Clip _lose = "knucklebones/lose";

// The seconds of the 15 flips of a roll: each is longer than the last by its own length squared.
float RollSeconds() {
  // The lengths run 0.05, 0.0525, about 0.0553 and so on up to about 0.143, which adds up to about
  // 1.24 seconds.
  float length = kFirstFlip, total = 0;
  for (int flip = 0; flip < _flips; ++flip) {
    total += length;
    length *= length + 1;
  }
  return total;
}

}  // namespace

void KNB_GameManager::OnCreate() {
  instance = this;
  parts_.player.OnColumnTapped.Add(this, &KNB_GameManager::TapColumn);
  parts_._refreshDice.OnClick.Add(this, &KNB_GameManager::Refresh);
  for (int column = 0; column < kColumns; ++column) {
    // The column is captured by value, because the loop is over by the time the rule is asked.
    parts_.player.Target(column).SetRule(this, [this, column](const Draggable&) {
      return MayPlace() && boards_[kHuman][column].PositionAvailable();
    });
    parts_.player.Target(column).OnDropped.Add(this, [this, column](Draggable&) { Place(column); });
  }
  turns_.OnTurn.Add(this, &KNB_GameManager::BeginTurn);
}

void KNB_GameManager::Start() {
  // The match does not begin here: the menu gets StartMatch as an action, and until that runs
  // _gameActive is false and MayPlace refuses.
  PauseMenu::instance->SetTutorialActions({this, &KNB_GameManager::StartMatch}, false);
  ads::ShowBanner();
  parts_._refreshDice.SetShown(false);
  parts_._record.SetActive(false);
  parts_.turns.Human().TintPiece(theme::kGold);
  parts_.turns.Computer().TintPiece(theme::kCoral);
  ShowScores();
}

const SideBoard& KNB_GameManager::View(bool player) const {
  return player ? parts_.player : parts_.rival;
}

bool KNB_GameManager::MayPlace() const {
  // _playerDice is null before the first roll and after a placement, rolling_ covers the flips,
  // and placing_ covers the move into the column. Drops, taps and Place all test this.
  return _gameActive && _playerDice && !rolling_ && !placing_ && turns_.MayAct();
}

bool KNB_GameManager::RefreshOffered() const { return parts_._refreshDice.Shown(); }

void KNB_GameManager::StartMatch() {
  // A second call during a match would begin another turn, and with it put a second die on the
  // table.
  if (_gameActive) return;
  _gameActive = true;
  turns_.Begin(kHuman);
}

void KNB_GameManager::BeginTurn(int seat) {
  parts_.turns.ShowSeat(seat);
  if (seat == kHuman) {
    DieView& die = NewDie(true);
    // Stays set until HumanPlaces has settled the die. It is null during the computer's turn,
    // which by itself shuts out MayPlace and Refresh.
    _playerDice = &die;
    StartRoutine(Roll(die, true));
  } else {
    parts_._refreshDice.SetShown(false);
    StartRoutine(ComputerTurn());
  }
}

DieView& KNB_GameManager::NewDie(bool player) {
  Object& spawn = player ? parts_._playerSpawnPoint : parts_._rivalSpawnPoint;
  Object& die = spawn.Child("Dice").Sized(kDieSize);
  DieView& view = die.Add<DieView>();
  view.flip_sound = "knucklebones/shuffle";
  if (player) {
    Draggable& drag = die.Add<Draggable>();
    // Locked until Roll has finished. The computer's dice get no Draggable at all, which is why
    // Roll tests for one.
    drag.draggable = false;
    drag.lift_scale = 1.1f;
    drag.OnMoved.Add(this, [this](Draggable&) { DragOver(); });
    // Also on a return, so that the highlight goes out once the die is no longer carried.
    drag.OnReturned.Add(this, [this](Draggable&) { DragOver(); });
  }
  tween::PopIn(die, 0.2f);
  return view;
}

// The die starts on face 1, so its first flip never shows it.
Routine KNB_GameManager::Roll(DieView& die, bool player) {
  rolling_ = true;
  if (Draggable* drag = die.object().Get<Draggable>()) drag->draggable = false;
  // Faces count from 0 here.
  rolled_ = {RollDie(Random()) - 1};
  // The result is settled before the die turns: index 3 in rolled_ becomes four pips through
  // FaceOf. Both sides share rolled_, which holds until the next Roll.
  die.Roll(FaceOf(rolled_).pips, RollSeconds());
  co_await Until([&die] { return !die.Rolling(); });
  // Cleared before the human's die is unlocked, since MayPlace refuses a drop while it is set.
  rolling_ = false;
  if (!player) co_return;
  OfferRefresh();
  if (Draggable* drag = die.object().Get<Draggable>()) drag->draggable = true;
}

void KNB_GameManager::OfferRefresh() {
  // A re-roll ends here too, so another can be offered in the same turn if an ad is ready.
  if (turns_.Current() != kHuman || !ads::RewardedReady()) return;
  MarkAidButton(refresh_aid_, parts_._refreshDice);
  parts_._refreshDice.SetShown(true);
}

void KNB_GameManager::Refresh() {
  if (!_playerDice || rolling_ || placing_ || !turns_.MayAct()) return;
  parts_._refreshDice.SetShown(false);
  ReportButtonTap("knucklebones_refresh_btn", "knucklebones_screen");
  // The state is tested again inside the callback, because the die may have been placed since the
  // press; _playerDice would then be null.
  PressAidButton(refresh_aid_, parts_._refreshDice, {this, [this] {
                                                       if (_playerDice && !placing_)
                                                         StartRoutine(Roll(*_playerDice, true));
                                                     }});
}

void KNB_GameManager::DragOver() {
  int over = -1;
  if (_playerDice && _playerDice->object().Get<Draggable>()->Carried()) {
    const Vec2 at = _playerDice->object().WorldPosition();
    for (int column = 0; column < kColumns; ++column) {
      // A full column counts as no column, so it neither lights up nor makes a sound.
      if (parts_.player.Column(column).WorldRect().Contains(at) &&
          boards_[kHuman][column].PositionAvailable()) {
        over = column;
      }
    }
  }
  // Moves within one column end here, which keeps the sound to a change of column.
  if (over == highlighted_) return;
  if (highlighted_ >= 0) parts_.player.SetHighlight(highlighted_, false);
  highlighted_ = over;
  if (over >= 0) {
    parts_.player.SetHighlight(over, true);
    PlaySound(_highlight);
  }
}

// A tap on a column places the die as a drop over it would; the die takes no second one.
void KNB_GameManager::TapColumn(int column) {
  if (!MayPlace()) return;
  if (!boards_[kHuman][column].PositionAvailable()) {
    RefuseTap(parts_.player.Column(column));
    return;
  }
  if (Draggable* drag = _playerDice->object().Get<Draggable>()) drag->draggable = false;
  Place(column);
}

void KNB_GameManager::Place(int column) {
  if (!MayPlace()) return;
  // Raised before the routine starts, so a second tap or drop during the 0.2 seconds of the move
  // fails at MayPlace.
  placing_ = true;
  if (highlighted_ >= 0) parts_.player.SetHighlight(highlighted_, false);
  highlighted_ = -1;
  StartRoutine(HumanPlaces(column));
}

Routine KNB_GameManager::HumanPlaces(int column) {
  DieView& die = *_playerDice;
  if (Draggable* drag = die.object().Get<Draggable>()) drag->draggable = false;
  parts_._refreshDice.SetShown(false);
  // Read before Place fills it: with dice in places 0 and 1 this gives 2, while afterwards it
  // would give -1.
  const int place = boards_[kHuman][column].FirstFree();
  boards_[kHuman][column].Place(FaceOf(rolled_));
  tween::Scale(die.object(), kPlacedScale, kMoveSeconds);
  // The die is still a child of its spawn point, hence a target in world coordinates. Settle puts
  // it under the column once it has arrived.
  co_await tween::MoveInWorld(die.object(), parts_.player.PlaceWorld(column, place), kMoveSeconds);
  Settle(true, column, place, die);
  // Both are cleared before HandOver, so the next turn starts with no human die and no placement
  // under way.
  _playerDice = nullptr;
  placing_ = false;
  ShowScores();
  // A triple counts for the challenge once a match.
  if (!triple_reported_ && HasTriple(boards_[kHuman])) {
    // The flag takes what MeetChallenge returns, so after a false the next placement with a triple
    // on the board tries again.
    triple_reported_ = MeetChallenge(Reto::etipoReto::knucklebones_triple);
  }
  // Tested after Settle, so the dice just broken opposite are already missing from the final
  // scores.
  if (BoardFull(boards_[kHuman])) {
    EndGame();
    co_return;
  }
  turns_.HandOver();
}

Routine KNB_GameManager::ComputerTurn() {
  std::vector<int> valid;
  for (int column = 0; column < kColumns; ++column) {
    if (boards_[kComputer][column].PositionAvailable()) valid.push_back(column);
  }
  if (valid.empty()) co_return;
  DieView& die = NewDie(false);
  // The wait runs from the start of the roll.
  StartRoutine(Roll(die, false));
  co_await RealSeconds(Random().Range(kMinWait, kMaxWait));
  // The roll normally ends within the wait. If it takes longer, this keeps the die from moving off
  // while it still flips.
  co_await Until([this] { return !rolling_; });
  co_await UntilUnpaused();
  co_await RealSeconds(kAfterWait);
  // Asked again, because a pause may have begun during the last quarter of a second.
  co_await UntilUnpaused();
  // The list in valid was gathered before the waits and still holds: boards_ changes only through
  // placements, and the human has no die to place meanwhile.
  const int column = GetTargetColumn(boards_[kComputer], boards_[kHuman], valid, rolled_, Random());
  // The computer's place is taken as soon as it plays.
  const int place = boards_[kComputer][column].FirstFree();
  boards_[kComputer][column].Place(FaceOf(rolled_));
  tween::Scale(die.object(), kPlacedScale, kMoveSeconds);
  co_await tween::MoveInWorld(die.object(), parts_.rival.PlaceWorld(column, place), kMoveSeconds);
  PlaySound(_highlight);
  Settle(false, column, place, die);
  ShowScores();
  if (BoardFull(boards_[kComputer])) {
    EndGame();
    co_return;
  }
  turns_.HandOver();
}

void KNB_GameManager::Settle(bool player, int column, int place, DieView& die) {
  const int side = player ? kHuman : kComputer;
  const int other = 1 - side;
  die.object().SetParent(View(player).Column(column));
  // The die now covers part of its column, so a tap on it is a tap on the column.
  if (player) die.OnTapped.Add(this, [this, column] { TapColumn(column); });
  dice_[side][column][place] = {&die, std::nullopt};
  Recolour(player, column);
  // rolled_ must still be the face just placed, so Settle has to run before the hand-over leads to
  // another roll. A 5 set against 5, 2, 5 frees places 0 and 2, and the loop then breaks the views
  // there.
  for (const int freed : boards_[other][column].DestroyDices(FaceOf(rolled_))) {
    Ref<DieView>& gone = dice_[other][column][freed].view;
    if (!gone) continue;
    PlaySound(_delete);
    ColourDie(*gone, Repeats::Cross, kCrossSeconds);
    Object& object = gone->object();
    auto& cross = object.Child("Cross")
                      .Stretch({kCrossInset, kCrossInset, kCrossInset, kCrossInset})
                      .Add<Image>("icons/close", kWhite.WithAlpha(0));
    tween::Fade(cross, 1, kCrossSeconds);
    // The broken die stays for 0.5 seconds of shaking and 0.1 more. The callbacks carry their own
    // Ref and test it, as the die may be gone by then.
    tween::Shake(object, kShakeSeconds, kShakeStrength, kShakeVibrato)
        .OnComplete({this, [this, broken = gone] {
                       Invoke(Seconds(kGoneAfterShake), [broken] {
                         if (broken) broken->object().Destroy();
                       });
                     }});
    // Empties the slot in dice_ at once, since gone is a reference to it, so a new die can take
    // the place while the broken one still shakes.
    gone = nullptr;
  }
  Recolour(!player, column);
}

void KNB_GameManager::Recolour(bool player, int column) {
  const int side = player ? kHuman : kComputer;
  const DiceColumn& dice = boards_[side][column];
  for (int place = 0; place < kPlaces; ++place) {
    PlacedDie& placed = dice_[side][column][place];
    // A free place has to be skipped: Count would return the number of free places for it.
    if (!placed.view || dice.At(place).pips == 0) continue;
    const int count = dice.Count(dice.At(place));
    const Repeats repeats = count == 1   ? Repeats::Single
                            : count == 2 ? Repeats::Twice
                                         : Repeats::Thrice;
    // When a 4 joins 4 and 2, both fours now count 2 and change, each with its sound and badge,
    // while the 2 stays as it is. A die just placed has no shown value, so it gets past this test
    // even when single.
    if (placed.shown == repeats) continue;
    placed.shown = repeats;
    ColourDie(*placed.view, repeats, kRecolourSeconds);
    if (repeats == Repeats::Single) PlayClick();
    if (repeats == Repeats::Twice) PlaySound(_double, 0.5f);
    if (repeats == Repeats::Thrice) PlaySound(_triple, 0.5f);
    if (repeats != Repeats::Single) ShowTimes(*placed.view, count);
  }
}

// A badge on the die's corner that says how often its face is in the column, for a moment.
void KNB_GameManager::ShowTimes(DieView& die, int times) {
  // A third die can come while the badge of the second is still up; x3 then replaces x2 instead of
  // lying over it.
  if (Object* old = die.object().Find("Times")) old->DestroyAtOnce();
  Object& badge = die.object()
                      .Child("Times")
                      .Pin(anchor::kTopRight)
                      .At(-4, -4)
                      .Sized(kTimesSize)
                      .Add<Shape>(theme::kMidnight, kTimesSize.y / 2)
                      .object();
  badge.Child("Text").Stretch().Add<Label>(fmt::format("x{}", times), theme::Bold(13));
  tween::PopIn(badge, kTimesPop);
  // The badge may have been replaced or have gone with its die before the 1.25 seconds are over,
  // hence the test on the Ref.
  Invoke(Seconds(kTimesSeconds), [shown = Ref<Object>(&badge)] {
    if (shown) shown->Destroy();
  });
}

void KNB_GameManager::ShowScores() {
  parts_.player.ShowScores(boards_[kHuman]);
  parts_.rival.ShowScores(boards_[kComputer]);
  parts_.turns.Human().ShowScore(BoardValue(boards_[kHuman]));
  parts_.turns.Computer().ShowScore(BoardValue(boards_[kComputer]));
}

void KNB_GameManager::EndGame() {
  // Cleared first, so that MayPlace refuses from here on.
  _gameActive = false;
  turns_.End();
  parts_.turns.ShowNoTurn();
  parts_._refreshDice.SetShown(false);
  const int mine = BoardValue(boards_[kHuman]);
  const int theirs = BoardValue(boards_[kComputer]);
  // Submitted before FinishMatch, which needs the best score from it. The human's points count for
  // the record even in a lost match.
  const RecordResult record = SubmitRecord(kRecordKey, mine);
  parts_._record.SetActive(record.is_new);
  const EndGamePopUpType result = ResultOfPoints(mine, theirs);
  FinishMatch({.result = result,
               .score = mine,
               .best = record.best,
               .challenge = {this, [result, mine](int) {
                               // The win challenge needs a win, while the points challenge below
                               // is told the score whatever the result.
                               if (result == EndGamePopUpType::win) {
                                 MeetChallenge(Reto::etipoReto::knucklebones_win);
                               }
                               MeetTargetChallenge(Reto::etipoReto::knucklebones_points, mine);
                             }}});
  if (result == EndGamePopUpType::win) PlaySound(_win);
  if (result == EndGamePopUpType::lose) PlaySound(_lose);
}

void KNB_GameManager::ClickReplay() { ReplayAtOnce(); }

void KNB_GameManager::ClickHome() { GoHomeAtOnce(); }

}  // namespace merivalo::knucklebones
