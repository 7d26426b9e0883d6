/*
 * Drives a Ludo match on top of LudoTable, which holds the rules, while the routines here add the
 * waiting, animation and input. A turn runs from BeginTurn through a roll and, if a pawn can go,
 * MovePawn, and ends in NextTurn, which starts the next turn or ends the match. Computers go
 * through BotTurn; the human goes through PressDice, WaitDice and PawnSelected, with a possible
 * re-roll between the last two. The flags for rolling, moving and a live die keep taps from
 * starting a second action while one is under way.
 */
#include "games/ludo/controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/anim/tween.h"
#include "engine/core/dice.h"
#include "engine/core/random.h"
#include "engine/input/pointer_area.h"
#include "engine/render/image.h"
#include "games/ludo/board_view.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/frame/match_end.h"
#include "shell/frame/navigation.h"
#include "shell/frame/pause_menu.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/die_view.h"
#include "shell/kit/pop_up_window.h"
#include "shell/kit/slab_button.h"
#include "shell/texts/translate.h"

namespace merivalo::ludo {
namespace {

// The key under which the finishing place is recorded; changing it would separate new results from
// the stored ones.
constexpr char kRecordKey[] = "Record_Ludo";
constexpr float kBotWait = 2;
constexpr float kUserWait = 0.25f;
constexpr float kForfeitWait = 0.5f;
constexpr float kBeforeChoice = 1;
constexpr float kOutSeconds = 0.25f;
constexpr float kStepSeconds = 0.2f;
constexpr float kArrowBob = 0.35f;
constexpr float kPlayPopSeconds = 0.2f;

const Clip _button = "ludo/button";
const Clip _movePawn = "ludo/move";
const Clip _captured = "ludo/captured";
const Clip _pawnCompleted = "ludo/completed";
const Clip _win = "ludo/win";

}  // namespace

void LudoPawn::OnCreate() {
  object().Add<Image>("ludo/pawn");
  _arrow = &object().Child("Arrow").At(0, 26).Sized(16, 14).Inactive();
  _arrow->Add<Image>("ludo/arrow");
  tween::MoveY(*_arrow, 34, kArrowBob)
      .Eased(Ease::InOutSine)
      .Loops(kForever, Loop::Yoyo)
      .RealTime();
  area_ = &object().Add<PointerArea>();
  area_->padding = 8;
  // Both the area and the flag gate the tap, so OnTapped is raised just for a pawn that EnablePawn
  // has opened.
  area_->OnTap.Add(this, [this](const PointerEvent&) {
    if (enabled_) OnTapped(*this);
  });
  // A pawn that may not move lets a tap through to one below it on the same cell.
  area_->SetEnabled(false);
}

// The flag, the arrow and the tap area change together here and in DisablePawn; setting one alone
// would show an arrow on a pawn that ignores taps, or the reverse.
void LudoPawn::EnablePawn() {
  enabled_ = true;
  _arrow->SetActive(true);
  area_->SetEnabled(true);
}

void LudoPawn::DisablePawn() {
  enabled_ = false;
  _arrow->SetActive(false);
  area_->SetEnabled(false);
}

// Creates the sixteen pawns as children of the board and wires up the controls. Pawns are stored
// by slot and index, the same numbering LudoTable uses, so a rules result can be applied straight
// to its view.
void LudoGameManager::OnCreate() {
  Instance = this;
  for (int slot = 0; slot < kColors; ++slot) {
    for (int pawn = 0; pawn < kPawns; ++pawn) {
      Object& object = parts_.board.object().Child("Pawn").Sized(18, 24);
      // The pivot sits a quarter of the way up, so a pawn placed on a cell's middle stands on it
      // with most of its body above.
      object.pivot = {0.5f, 0.25f};
      LudoPawn& view = object.Add<LudoPawn>(slot, pawn);
      object.Get<Image>()->color = ColorOf(static_cast<LudoColor>(slot));
      view.OnTapped.Add(this, &LudoGameManager::PawnSelected);
      pawns_[slot][pawn] = &view;
    }
  }
  parts_.dice.OnTapped.Add(this, &LudoGameManager::PressDice);
  parts_.reroll.OnClick.Add(this, &LudoGameManager::PressReRoll);
  for (int slot = 0; slot < kColors; ++slot) {
    // The slot is captured by value, since the loop variable is gone by the time the tile is
    // clicked.
    parts_.tiles[slot]->OnClick.Add(this, [this, slot] { SelectColor(slot); });
  }
  parts_.play.OnClick.Add(this, &LudoGameManager::Play);
  clock_ = &object().Add<MatchClock>();
}

// Puts the controls in their waiting state. No turn begins here: that takes a chosen colour and
// Play.
void LudoGameManager::Start() {
  PauseMenu::instance->SetTutorialActions({this, &LudoGameManager::ShowSelection}, false);
  ads::ShowBanner();
  // It appears once a colour has been chosen.
  parts_.play.object().SetActive(false);
  parts_.reroll.SetShown(false);
  parts_.dice.SetTappable(false);
  for (int slot = 0; slot < kColors; ++slot) {
    parts_.turns.Seat(slot).TintPiece(ColorOf(static_cast<LudoColor>(slot)));
    parts_.turns.Seat(slot).Name().SetText(Translate("kit_computer"));
    parts_.turns.Seat(slot).SetStatus("", "");
  }
  LayOut();
}

// Does nothing once a match has started, so the callback given to the pause menu cannot bring the
// colour choice back over a running game.
void LudoGameManager::ShowSelection() {
  if (!started_) parts_.selection.Show();
}

bool LudoGameManager::Choosing() const { return parts_.selection.Shown(); }

// May be called again before Play; the last colour chosen counts.
void LudoGameManager::SelectColor(int slot) {
  PlaySound(_button);
  selected_ = slot;
  for (int each = 0; each < kColors; ++each) {
    parts_.tiles[each]->Face().scale = each == slot ? Vec2{1.08f, 1.08f} : Vec2{1, 1};
    parts_.tiles[each]->Icon()->sprite = each == slot ? "ludo/pawn_on" : "ludo/pawn";
  }
  // The play button pops in on the first choice and stays put when the choice changes.
  if (!parts_.play.object().Active()) {
    parts_.play.object().SetActive(true);
    tween::PopIn(parts_.play.object(), kPlayPopSeconds).RealTime();
  }
}

void LudoGameManager::Play() {
  // Needs a chosen colour, and a second press is ignored, since it would replace the table of a
  // running match.
  if (selected_ < 0 || started_) return;
  started_ = true;
  parts_.selection.Hide();
  // The earlier table was built for the default slot; this one marks the chosen slot as human and
  // has all pawns back in their yards.
  table_ = LudoTable(selected_);
  for (int slot = 0; slot < kColors; ++slot) {
    parts_.turns.Seat(slot).Name().SetText(
        Translate(slot == selected_ ? "kit_you" : "kit_computer"));
  }
  clock_->Begin();
  _gameState = true;
  // Begin hands the turn on from the drawn slot, so a draw of 3 lets slot 0 go first.
  table_.Begin(Random().Range(0, kColors));
  BeginTurn();
}

// Also runs when the same player has an owed turn, so it must set up everything a turn needs and
// not rely on the slot having changed.
void LudoGameManager::BeginTurn() {
  const int slot = table_.Current();
  const Color color = ColorOf(static_cast<LudoColor>(slot));
  parts_.turns.ShowSeat(slot);
  parts_.dice.SetColors(color, theme::kInk, 0.2f);
  // A human turn stops here until PressDice; a computer's turn carries on by itself.
  if (table_.Player(slot).human) {
    dice_live_ = true;
    parts_.dice.SetTappable(true);
    parts_.turns.Seat(slot).SetStatus("", Translate("kit_your_turn"));
  } else {
    StartRoutine(BotTurn());
  }
}

// Combines whose move it is with what is going on: the die must be waiting for the human, at rest,
// in a running match and not behind a pause.
bool LudoGameManager::DiceLive() const {
  return dice_live_ && !rolling_ && _gameState && !PauseMenu::MatchPaused();
}

bool LudoGameManager::RerollOffered() const { return parts_.reroll.Shown(); }

// The result is stored before the die stops turning, so callers must wait for rolling_ to clear
// before they act on rolled_.
Routine LudoGameManager::Roll() {
  rolling_ = true;
  rolled_ = RollDie(Random());
  parts_.dice.Roll(rolled_);
  co_await Until([this] { return !parts_.dice.Rolling(); });
  rolling_ = false;
}

// A computer plays at random: a six brings its first pawn out of the yard, if any.
Routine LudoGameManager::BotTurn() {
  const int slot = table_.Current();
  StartRoutine(Roll());
  // The wait runs alongside the roll, so a computer takes at least two seconds and longer if the
  // die is still turning.
  co_await RealSeconds(kBotWait);
  co_await UntilUnpaused();
  co_await Until([this] { return !rolling_; });
  const int roll = rolled_;
  // CountSix changes the run of sixes, so it must be called exactly once for each roll. A third
  // six in a row ends the turn without a move.
  if (table_.CountSix(slot, roll)) co_return NextTurn(true, false);
  const LudoPlayerState& player = table_.Player(slot);
  if (roll == 6) {
    for (int pawn = 0; pawn < kPawns; ++pawn) {
      if (!player._pawns[pawn].AtHome()) continue;
      // Coming out uses up the six: no turn is owed for it, just as in PawnSelected.
      StartRoutine(MovePawn(slot, pawn, roll));
      co_return;
    }
  }
  std::vector<int> movable;
  for (int pawn = 0; pawn < kPawns; ++pawn) {
    if (player._pawns[pawn].CanMove(roll)) movable.push_back(pawn);
  }
  // A six that no pawn can use passes the turn on too, because the extra turn is owed below this
  // check.
  if (movable.empty()) co_return NextTurn(true, false);
  if (roll == 6) table_.OweTurn(slot);
  StartRoutine(MovePawn(slot, Random().Pick(movable), roll));
}

void LudoGameManager::PressDice() {
  if (!DiceLive() || !table_.Player(table_.Current()).human) return;
  dice_live_ = false;
  parts_.dice.SetTappable(false);
  parts_.turns.Seat(table_.Current()).SetStatus("", "");
  // The handle is kept so that PawnSelected can stop the routine as soon as a pawn is chosen.
  waiting_ = StartRoutine(WaitDice());
}

// Takes the human from the roll to the choice of a pawn, and is run again from the start after a
// re-roll. It ends without moving anything: the move starts from the tap on a pawn.
Routine LudoGameManager::WaitDice() {
  const int slot = table_.Current();
  StartRoutine(Roll());
  co_await RealSeconds(kUserWait);
  co_await Until([this] { return !rolling_; });
  co_await UntilUnpaused();
  const int roll = rolled_;
  if (table_.CountSix(slot, roll)) {
    co_await RealSeconds(kForfeitWait);
    co_await UntilUnpaused();
    co_return NextTurn(true, false);
  }
  const std::vector<int> movable = table_.Movable(slot, roll);
  // Pawns can be tapped from here on, during the one second wait as well. A tap then stops this
  // routine, so the re-roll is not offered in the middle of a move.
  for (const int pawn : movable) pawns_[slot][pawn]->EnablePawn();
  co_await RealSeconds(kBeforeChoice);
  co_await UntilUnpaused();
  // Without a pawn to move there is no re-roll either; the turn passes after the wait.
  if (movable.empty()) co_return NextTurn(true, false);
  if (ads::RewardedReady()) parts_.reroll.SetShown(true);
}

// Whether the pawn was in the yard is taken before it comes out.
void LudoGameManager::PawnSelected(LudoPawn& pawn) {
  // Drops taps that come during a move, a roll or a pause, and those on a pawn whose colour is not
  // at turn.
  if (moving_ || rolling_ || PauseMenu::MatchPaused() || pawn.Slot() != table_.Current()) return;
  const int slot = pawn.Slot();
  const bool atHome = table_.Player(slot)._pawns[pawn.Index()].AtHome();
  waiting_.Stop();
  parts_.reroll.SetShown(false);
  // All four are closed before the move begins, so one roll cannot move two pawns.
  for (LudoPawn* each : pawns_[slot]) each->DisablePawn();
  // A six spent on a pawn already on the path owes another turn. It is noted before the move, so
  // NextTurn finds it.
  if (rolled_ == 6 && !atHome) table_.OweTurn(slot);
  StartRoutine(MovePawn(slot, pawn.Index(), rolled_));
}

// A re-roll always costs an advertisement; nothing changes until it has paid.
void LudoGameManager::PressReRoll() {
  if (moving_ || rolling_ || !parts_.reroll.Shown() || !table_.Player(table_.Current()).human) {
    return;
  }
  parts_.reroll.SetShown(false);
  ads::ShowRewarded({this, [this] {
                       if (moving_ || rolling_) return;
                       // Must come before the new roll: it hands rolled_ to TakeBackSix, and that
                       // has to be the roll being given up.
                       BlockPawns();
                       waiting_ = StartRoutine(WaitDice());
                     }});
}

void LudoGameManager::BlockPawns() {
  const int slot = table_.Current();
  for (LudoPawn* each : pawns_[slot]) each->DisablePawn();
  parts_.reroll.SetShown(false);
  // Without this a six that is re-rolled into another six would count as two in a row.
  table_.TakeBackSix(slot, rolled_);
}

// The table is changed at once and the view then catches up, so while moving_ is set the pawn's
// stored index is already ahead of the picture. The roll must be one the pawn can use: a six from
// the yard, or a count that fits on the path.
Routine LudoGameManager::MovePawn(int slot, int pawn, int roll) {
  moving_ = true;
  const LudoColor color = static_cast<LudoColor>(slot);
  // Read before the table moves the pawn, since the steps below start from the old index.
  const int from = table_.Player(slot)._pawns[pawn]._currentIndex;
  const MoveOutcome outcome = table_.MovePawn(slot, pawn, roll);
  Object& view = pawns_[slot][pawn]->object();
  // Lifts the pawn above the others while it travels; the reset after the walk gives it back its
  // usual order.
  view.draw_order = theme::layer::kDragged;
  const auto world_of = [this](Cell cell) {
    return parts_.board.object().ToWorld()(parts_.board.CenterOf(cell));
  };
  if (outcome.came_out) {
    co_await tween::MoveInWorld(view, world_of(outcome.to), kOutSeconds).RealTime();
    PlaySound(_movePawn);
  } else {
    // Hops cell by cell along the path: from index 10 with a roll of 3 it lands on 11, 12 and 13.
    // A pause is honoured between hops.
    for (int step = from + 1; step <= from + roll; ++step) {
      co_await UntilUnpaused();
      co_await tween::Jump(view, world_of(PathOf(color)[step]), 6, 1, kStepSeconds).RealTime();
      PlaySound(_movePawn);
    }
  }
  view.draw_order.reset();
  // These moves are started without waiting, so all captured pawns fly home together, and the
  // single wait below lasts as long as one flight.
  for (const auto& [other, taken] : outcome.captured) {
    PlaySound(_captured);
    tween::MoveInWorld(pawns_[other][taken]->object(), WorldOf(YardPlace(other, taken)),
                       kOutSeconds)
        .RealTime();
  }
  if (!outcome.captured.empty()) co_await RealSeconds(kOutSeconds);
  // Puts the pawns exactly in place, including those left behind on the old cell, which may now
  // have more room.
  LayOut();
  // Cleared before NextTurn, so the next turn does not begin with its taps blocked.
  moving_ = false;
  co_await UntilUnpaused();
  NextTurn(false, outcome.finished);
}

void LudoGameManager::NextTurn(bool skipTurn, bool pawnCompleted) {
  if (pawnCompleted && !skipTurn) PlaySound(_pawnCompleted);
  // False from the table means the match is over, and then no further turn may begin.
  if (!table_.NextTurn(skipTurn, pawnCompleted)) return EndGame();
  BeginTurn();
}

Vec2 LudoGameManager::WorldOf(Vec2 board) const { return parts_.board.object().ToWorld()(board); }

Vec2 LudoGameManager::YardPlace(int slot, int pawn) const {
  return parts_.board.CenterOf(YardOf(static_cast<LudoColor>(slot))[pawn]);
}

// Pawns that share a cell make room for each other, however many there are.
void LudoGameManager::LayOut() {
  std::map<std::pair<int, int>, std::vector<LudoPawn*>> cells;
  for (int slot = 0; slot < kColors; ++slot) {
    for (int pawn = 0; pawn < kPawns; ++pawn) {
      const PawnState& state = table_.Player(slot)._pawns[pawn];
      Object& view = pawns_[slot][pawn]->object();
      if (state.AtHome()) {
        view.SetWorldPosition(WorldOf(YardPlace(slot, pawn)));
        view.Scaled(1);
        continue;
      }
      const Cell cell = PathOf(static_cast<LudoColor>(slot))[state._currentIndex];
      cells[{cell.column, cell.row}].push_back(pawns_[slot][pawn]);
    }
  }
  const float pitch = parts_.board.Pitch();
  for (const auto& [where, here] : cells) {
    const Vec2 middle = parts_.board.CenterOf({where.first, where.second});
    const int count = static_cast<int>(here.size());
    // The smallest square grid that holds them sets the width: two pawns stand side by side, while
    // five take three across and two down.
    const int across =
        count == 1 ? 1 : static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    const int down = (count + across - 1) / across;
    const float share = 1.f / static_cast<float>(across);
    for (int i = 0; i < count; ++i) {
      // Centres the grid on the cell. With five pawns the share is a third, so the first stands a
      // third of a pitch to the left and a sixth above the middle.
      const Vec2 offset{(static_cast<float>(i % across) - (across - 1) / 2.f) * share * pitch,
                        ((down - 1) / 2.f - static_cast<float>(i / across)) * share * pitch};
      here[i]->object().SetWorldPosition(WorldOf(middle + offset));
      here[i]->object().Scaled(count == 1 ? 1 : std::min(0.8f, share * 1.3f));
    }
  }
  // Has to follow the placing, because it sorts by the positions just set.
  KeepDrawingOrder();
}

// A pawn lower on the board is drawn over, and takes taps before, the ones above it.
void LudoGameManager::KeepDrawingOrder() {
  std::vector<LudoPawn*> all;
  for (const auto& pawns : pawns_) all.insert(all.end(), pawns.begin(), pawns.end());
  // The pawns are put back from their lowest sibling index upwards, so they stay together there.
  int first = std::numeric_limits<int>::max();
  for (const LudoPawn* pawn : all) first = std::min(first, pawn->object().SiblingIndex());
  // Highest y first, so pawns lower down get later indices. The sort is stable, which keeps pawns
  // at equal height from swapping places between calls.
  std::ranges::stable_sort(all, std::greater{},
                           [](const LudoPawn* pawn) { return pawn->object().WorldPosition().y; });
  for (int i = 0; i < static_cast<int>(all.size()); ++i)
    all[i]->object().SetSiblingIndex(first + i);
}

// Reached when the human's last pawn is in, so the position read below has been set. Computers
// still on their way are not played out.
void LudoGameManager::EndGame() {
  _gameState = false;
  clock_->Stop();
  parts_.dice.SetTappable(false);
  parts_.reroll.SetShown(false);
  parts_.turns.ShowNoTurn();
  const int p = table_.Player(table_.User()).position;
  const RecordResult record = SubmitRecord(kRecordKey, p, RecordOrder::kLowerIsBetter);
  if (p == 1) PlaySound(_win);
  const int seconds = clock_->WholeSeconds();
  FinishMatch(
      {.result = p == 1 ? EndGamePopUpType::win : EndGamePopUpType::lose,
       .score = p,
       .best = record.best,
       .challenge = {this, [p, seconds](int) {
                       MeetChallengeIf(Reto::etipoReto::ludo_position,
                                       [p](const Reto& reto) { return p <= reto.iNumVariable; });
                       MeetChallengeIf(Reto::etipoReto::ludo_time, [seconds](const Reto& reto) {
                         return seconds >= reto.iNumVariable;
                       });
                     }}});
}

void LudoGameManager::ClickHelp() { PauseMenu::instance->Tutorial(); }

void LudoGameManager::ClickReplay() { ReplayAtOnce(); }

void LudoGameManager::ClickHome() { GoHomeAtOnce(); }

}  // namespace merivalo::ludo
