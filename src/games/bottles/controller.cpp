/*
 * Runs a match: one tap chooses a bottle, the next pours from it, and routines play the pour. A
 * pour and an undo both go through PrepPour, Pour once for each layer, and EndPour. pouring_ spans
 * the whole routine and refuses taps, undo and sorting, while _canChoose says whether a bottle may
 * be chosen in between. EndPour looks for the win through EnableChoose; after a player's pour, a
 * check for remaining moves follows. Endgame clears _gameActive, which closes the match to further
 * input.
 */
#include "games/bottles/controller.h"

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/canvas_group.h"
#include "games/bottles/bottle_view.h"
#include "services/ads/ads_central.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/frame/match_end.h"
#include "shell/frame/navigation.h"
#include "shell/frame/pause_menu.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/pop_up_window.h"

namespace merivalo::bottles {
namespace {

constexpr char kMatchesKey[] = "BottlesMatches";
constexpr char kRecordKey[] = "Record_bottles";
constexpr int kShortMixMatches = 2;
constexpr int kShortMix = 25;
constexpr float kFadeDelay = 0.25f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kStreamDelay = 0.1f;
constexpr float kPourInDelay = 0.05f;
constexpr float kEndDelay = 0.25f;
constexpr int kRestOrder = 10;
constexpr int kUnderOrder = 50;
constexpr int kOverOrder = 51;

const Clip _win = "bottles/win";

}  // namespace

void Bottles_Gamemanager::OnCreate() {
  // A second manager removes itself before it hooks up any event, so taps are not handled twice.
  if (instance) return object().Destroy();
  instance = this;
  // The board stays unseen and untouchable until FadeInBoard has finished.
  parts_._board.alpha = 0;
  parts_._board.SetTouchable(false);
  for (Bottle* bottle : parts_._boardBottles) {
    bottle->OnTapped.Add(this, &Bottles_Gamemanager::SelectBottle);
  }
  parts_.undo.OnClick.Add(this, &Bottles_Gamemanager::Undo);
  parts_._additionalBottleButton.OnClick.Add(this, &Bottles_Gamemanager::WatchAdBottle);
  parts_._additionalBottleButton.ShowAdMark(true);
}

void Bottles_Gamemanager::OnEnable() {
  AdsCentral::OnRewardedLoaded.Add(this, &Bottles_Gamemanager::CheckRewarded);
}

void Bottles_Gamemanager::OnDisable() { AdsCentral::OnRewardedLoaded.Remove(this); }

void Bottles_Gamemanager::Start() {
  // StartMatch is handed over as an action, so mixing waits until the pause menu runs it.
  PauseMenu::instance->SetTutorialActions({this, &Bottles_Gamemanager::StartMatch}, false);
  parts_._additionalBottleButton.SetShown(ads::RewardedReady());
  ShowUndo();
  ads::ShowBanner();
}

std::vector<Bottle*> Bottles_Gamemanager::ShownBottles() const {
  // Extra bottles that have not been added are inactive, and they count neither for the win nor
  // for the moves left.
  std::vector<Bottle*> shown;
  for (Bottle* bottle : parts_._boardBottles) {
    if (bottle->object().ActiveSelf()) shown.push_back(bottle);
  }
  return shown;
}

void Bottles_Gamemanager::StartMatch() {
  if (_gameActive) return;
  MixBottles();
  StartRoutine(FadeInBoard());
}

Routine Bottles_Gamemanager::FadeInBoard() {
  co_await RealSeconds(kFadeDelay);
  co_await tween::Fade(parts_._board, 1, kFadeSeconds).RealTime();
  parts_._board.SetTouchable(true);
  _gameActive = _canChoose = true;
  // The mixing may leave a bottle complete already; passing true as `first` registers it without
  // sound or confetti.
  for (Bottle* bottle : ShownBottles()) bottle->CheckCompleted(true, true);
  ShowUndo();
}

void Bottles_Gamemanager::MixBottles() {
  int moves = _mixMovements;
  // The count rises only in matches with the short mix, so it stops once it has passed the limit.
  if (Prefs().GetCount(kMatchesKey) <= kShortMixMatches) {
    moves = kShortMix;
    Prefs().AddAndSave(kMatchesKey);
  }
  std::vector<BottleModel> models;
  for (int i = 0; i < kBaseBottles; ++i) models.push_back(parts_._boardBottles[i]->Model());
  // The mixing works on copies of the models. The namespace is spelled out because the member
  // function of the same name would hide the free one.
  bottles::MixBottles(models, moves, Random());
  // The views follow the model, layer by layer, as the mixing left it.
  for (int i = 0; i < kBaseBottles; ++i) {
    Bottle& bottle = *parts_._boardBottles[i];
    // Reset clears the view's state as well; the layers it brings are then poured out, so filling
    // starts from an empty bottle.
    bottle.Reset();
    while (bottle.HasContent()) bottle.PourOutInmediatly();
    // Liquid goes in from the bottom up, so slot 3 comes first. If the model has LiquidLayers() at
    // 2, slots 3 and 2 are poured and the loop stops.
    for (int slot = kLayers - 1; slot >= models[i].LiquidLayers(); --slot) {
      bottle.PourInInmediatly(models[i].Slot(slot));
    }
  }
}

void Bottles_Gamemanager::SelectBottle(Bottle& bottle) {
  if (!CanChoose() || pouring_ || PauseMenu::MatchPaused()) return;
  // The first tap needs a bottle with something to pour; an empty one is ignored.
  if (!_originBottle) {
    if (!bottle.HasContent()) return;
    _originBottle = &bottle;
    bottle.Select();
    return;
  }
  if (&bottle == _originBottle) {
    bottle.Deselect(false);
    _originBottle = nullptr;
    return;
  }
  // The target must have room and be empty or show the same colour on top. _originBottle stays set
  // during the pour and is cleared by EndPour.
  if (bottle.HasRoom() &&
      (!bottle.HasContent() || bottle.TopColor() == _originBottle->TopColor())) {
    StartRoutine(PourRoutine(_originBottle, &bottle));
    return;
  }
  // A tap on a bottle that cannot take the liquid drops the choice and does not move it to the
  // tapped one.
  _originBottle->Deselect(true);
  _originBottle = nullptr;
}

Routine Bottles_Gamemanager::PrepPour(Bottle& origin, Bottle& dest) {
  _canChoose = false;
  // During the flight the origin is drawn over the target. On arrival the two swap, so the stream
  // falls behind the target's glass.
  dest.SetCanvasOrder(kUnderOrder);
  origin.SetCanvasOrder(kOverOrder);
  co_await RealSeconds(origin.MoveToTarget(dest));
  dest.SetCanvasOrder(kOverOrder);
  origin.SetCanvasOrder(kUnderOrder);
  // The colour is read before the first layer leaves. One reading serves the whole pour, since all
  // its layers share that colour.
  _topColor = origin.TopColor();
}

Routine Bottles_Gamemanager::Pour(Bottle& origin, Bottle& dest, bool inverse) {
  origin.PourOut(inverse);
  co_await RealSeconds(kStreamDelay);
  origin.StreamEffect(_topColor, false, inverse);
  co_await RealSeconds(kPourInDelay);
  // The target starts to fill 0.1 + 0.05 = 0.15 seconds after the tilt began, just when the tilt
  // is due to end.
  dest.PourIn(_topColor);
  // A pause holds the routine here, between layers, so the next layer waits until play goes on.
  co_await UntilUnpaused();
}

Routine Bottles_Gamemanager::EndPour(Bottle& origin, Bottle& dest, bool inverse) {
  origin.StreamEffect(_topColor, true, inverse);
  co_await RealSeconds(kEndDelay);
  origin.ResetPos(kRestOrder);
  dest.SetCanvasOrder(kRestOrder);
  // The win is looked for here, once the last layer is in the model, so the match can end while
  // the origin is still on its way back.
  EnableChoose();
  // ResetPos only turned the bottle; this carries it back to its place.
  origin.Deselect(false);
  dest.Deselect(false);
  _originBottle = nullptr;
}

Routine Bottles_Gamemanager::PourRoutine(Ref<Bottle> origin_ref, Ref<Bottle> dest_ref) {
  pouring_ = true;
  Bottle& origin = *origin_ref;
  Bottle& dest = *dest_ref;
  co_await PrepPour(origin, dest);
  // The side is read after the flight, when the origin stands beside the target: from the right it
  // has to tilt left.
  const bool inverse = origin.object().WorldPosition().x > dest.object().WorldPosition().x;
  int layers = 0;
  // The rule is tested again before each layer. Two red layers over a blue one, poured into a
  // bottle with room for one, move a single layer; with more room both go, and the blue stops the
  // loop.
  while (origin.HasContent() && dest.HasRoom() &&
         (!dest.HasContent() || origin.TopColor() == dest.TopColor())) {
    co_await Pour(origin, dest, inverse);
    ++layers;
  }
  _movements.Push({dest.Idx(), origin.Idx(), layers});
  co_await EndPour(origin, dest, inverse);
  pouring_ = false;
  // EnableChoose has already allowed choosing, but pouring_ refused taps until now. With no moves
  // left, choosing goes off again and the panel appears; after a win this is skipped.
  if (_gameActive) _canChoose = CheckMovementsAvailable(true);
  ShowUndo();
  // The exchange clears the debt as it is read, so a bottle earned during the pour is added once.
  if (std::exchange(bottle_owed_, false)) AddBottle();
}

// Choosing comes back unless the pour solved the level, and never after the end.
void Bottles_Gamemanager::EnableChoose() {
  if (!_gameActive || CheckCompleted()) {
    _canChoose = false;
    return;
  }
  _canChoose = true;
}

bool Bottles_Gamemanager::CheckCompleted() {
  for (const Bottle* bottle : ShownBottles()) {
    if (!bottle->IsCompleted()) return false;
  }
  // The check has an effect: when no shown bottle is incomplete, it ends the match itself.
  Endgame();
  return true;
}

// Only the bottles that are shown count: an extra bottle not yet added is no room.
bool Bottles_Gamemanager::CheckMovementsAvailable(bool showPanel) {
  std::vector<const BottleModel*> models;
  for (const Bottle* bottle : ShownBottles()) models.push_back(&bottle->Model());
  if (MovementsAvailable(models)) return true;
  if (showPanel) parts_._noMovementsCanvas.Show();
  return false;
}

bool Bottles_Gamemanager::NoMovesShown() const { return parts_._noMovementsCanvas.Shown(); }

void Bottles_Gamemanager::HideNoMoves() {
  if (parts_._noMovementsCanvas.Shown()) parts_._noMovementsCanvas.Hide();
}

// An undo waits for no pour: while one runs, it is refused.
void Bottles_Gamemanager::Undo() {
  if (!_gameActive || _movements.Empty() || pouring_) return;
  // Undoing is a way out when no moves are left, so the panel goes before the routine starts.
  HideNoMoves();
  _canChoose = false;
  if (_originBottle) _originBottle->Deselect(false);
  _originBottle = nullptr;
  StartRoutine(UndoPourRoutine(*_movements.Pop()));
}

Routine Bottles_Gamemanager::UndoPourRoutine(Movement movement) {
  pouring_ = true;
  // The bottle in `to` pours here and the one in `from` receives.
  Bottle& origin = *parts_._boardBottles.at(movement.to);
  Bottle& dest = *parts_._boardBottles.at(movement.from);
  co_await PrepPour(origin, dest);
  const bool inverse = origin.object().WorldPosition().x > dest.object().WorldPosition().x;
  // The stored count decides and not the colours, as the receiving rule need not hold backwards: a
  // layer may return onto a different colour.
  for (int layer = 0; layer < movement.layers; ++layer) co_await Pour(origin, dest, inverse);
  co_await EndPour(origin, dest, inverse);
  pouring_ = false;
  // No search for moves is needed after an undo, because the move just taken back is open again.
  ShowUndo();
  if (std::exchange(bottle_owed_, false)) AddBottle();
}

void Bottles_Gamemanager::CheckRewarded() {
  if (_gameActive && _currentAdditionalBottles < _maxAdditionalBottles) {
    parts_._additionalBottleButton.SetShown(true);
  }
}

void Bottles_Gamemanager::WatchAdBottle() {
  if (!_gameActive || _currentAdditionalBottles >= _maxAdditionalBottles) return;
  // The button is hidden as soon as it is used; CheckRewarded shows it again when another ad has
  // loaded and a bottle is still to be had.
  parts_._additionalBottleButton.SetShown(false);
  ads::ShowRewarded({this, [this] {
                       // A bottle that arrives while a pour runs waits for its end.
                       if (pouring_) {
                         bottle_owed_ = true;
                       } else {
                         AddBottle();
                       }
                     }});
}

void Bottles_Gamemanager::AddBottle() {
  if (_currentAdditionalBottles >= _maxAdditionalBottles) return;
  if (_originBottle) _originBottle->Deselect(false);
  _originBottle = nullptr;
  // The placeholder gives way to the real bottle of the same number: the first extra one is at
  // kBaseBottles + 0.
  parts_._fakeBottles[_currentAdditionalBottles]->SetActive(false);
  Bottle& added = *parts_._boardBottles[kBaseBottles + _currentAdditionalBottles];
  added.object().SetActive(true);
  added.Reset();
  // With the panel up, choosing was off. The new bottle changes that, so both are undone together.
  if (NoMovesShown()) {
    HideNoMoves();
    _canChoose = true;
  }
  // The count is raised last because it served as the index above.
  ++_currentAdditionalBottles;
}

void Bottles_Gamemanager::Endgame() {
  // A second call does nothing, so a win is counted and announced once.
  if (!_gameActive) return;
  _gameActive = false;
  // The stored number rises with each win and is shown as both score and best.
  const int record = Prefs().AddAndSave(kRecordKey);
  FinishMatch({.result = EndGamePopUpType::win,
               .score = record,
               .best = record,
               .challenge = {this, [this](int) { CheckRetos(); }}});
  PlaySound(_win);
  ShowUndo();
  parts_._additionalBottleButton.SetShown(false);
}

// Strictly fewer moves than the target.
void Bottles_Gamemanager::CheckRetos() const {
  const int moves = Moves();
  // With a target of 20, 19 moves meet it and 20 do not.
  MeetChallengeIf(Reto::etipoReto::bottles_movements,
                  [moves](const Reto& reto) { return moves < reto.iNumVariable; });
}

void Bottles_Gamemanager::ShowUndo() { parts_.undo.SetShown(_gameActive && !_movements.Empty()); }

// Space sorts every bottle again, while nothing moves; the moves and the choice go with it.
void Bottles_Gamemanager::Update() {
  if (!KeyPressed(Key::Space) || !_gameActive || pouring_ || PauseMenu::MatchPaused()) return;
  ReSort();
}

void Bottles_Gamemanager::ReSort() {
  if (_originBottle) _originBottle->Deselect(false);
  _originBottle = nullptr;
  // Sorted bottles count as completed again, as at the start, or the level could never be won.
  for (Bottle* bottle : parts_._boardBottles) {
    bottle->Reset();
    bottle->CheckCompleted(true, true);
  }
  // The recorded moves describe layers that are no longer where they were, so undoing them would
  // spoil the sorted bottles.
  _movements.Clear();
  ShowUndo();
  // Sorted bottles leave moves enough: the no-moves panel goes, and choosing comes back.
  HideNoMoves();
  _canChoose = true;
}

void Bottles_Gamemanager::ClickReplay() { ReplayAtOnce(); }

void Bottles_Gamemanager::ClickHome() { GoHomeAtOnce(); }

}  // namespace merivalo::bottles
