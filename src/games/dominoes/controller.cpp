/*
 * Runs a dominoes match between the player and the computer: it deals rounds, lays tiles, draws
 * from the boneyard and adds up scores until one side reaches the target. A move enters
 * pieceStructure at once, while its picture flies there; CheckEndMatch then passes the turn,
 * starts a draw or ends the round. The hand, the computer's tiles with their face-up copies, and
 * the boneyard are lists of views with counts beside them, which have to be kept in step. Whatever
 * takes time is a routine, and StartRound stops them all before the table is cleared.
 */
#include "games/dominoes/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ease.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/ui/canvas_group.h"
#include "games/dominoes/hand.h"
#include "games/dominoes/opponent.h"
#include "games/dominoes/scene_manager.h"
#include "games/dominoes/table_view.h"
#include "games/dominoes/tile_view.h"
#include "games/dominoes/windows.h"
#include "services/analytics/firebase_events_launcher.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/aid_press.h"
#include "shell/frame/match_end.h"
#include "shell/frame/pause_menu.h"
#include "shell/frame/rewarded_aid.h"
#include "shell/kit/drag_drop.h"
#include "shell/texts/translate.h"

namespace merivalo::dominoes {
namespace {

constexpr char kRecordKey[] = "Record_Domino";
constexpr int kPlayerSeat = 0, kComputerSeat = 1;
constexpr float kWindowFade = 0.2f;
constexpr float kEndRoundFade = 0.3f;
constexpr float kDrawWait = 1;
constexpr float kDrawFlight = 0.5f;
constexpr ThinkingTime kThinking{0.5f, 0.5f};
constexpr float kCopiesDrop = 150 * kCanvasUnit;
constexpr float kDuckedMusic = 0.3f;
constexpr Color kMarkActive{0, 1, 0, 1};
constexpr Color kMarkInactive = kWhite;
const Clip kDrawClip = "dominoes/draw";
const Clip kShuffleClip = "dominoes/shuffle";

void Play(const Clip& clip) {
  if (AudioManager::Instance) AudioManager::Instance->PlaySound(clip);
}

float Curve(float t) { return Evaluate(Ease::InOutQuad, t); }

int SeatOf(DO_Player who) { return who == DO_Player::PLAYER ? kPlayerSeat : kComputerSeat; }

// The shorter way round to a turn of `degrees`.
float ShortestTurn(float degrees) {
  // The two remainders bring negative angles into 0 to 360 as well: -350 becomes 10, and 270
  // becomes -90, the shorter way back.
  float turn = std::fmod(std::fmod(degrees, 360.f) + 360.f, 360.f);
  return turn > 180 ? turn - 360 : turn;
}

}  // namespace

void DO_Game::OnCreate() {
  Instance = this;
  turns_.OnTurn.Add(this, &DO_Game::SetTurn);
  // A lifted tile is taken over the table, where the finger is above the hand's band.
  parts_.table.TableObject().Add<DropTarget>().SetRule(
      this, [this](const Draggable&) { return overBoard; });
}

void DO_Game::Start() {
  parts_.manager.game_ = this;
  ApplyTheme();
  parts_.manager.ADS_ShowBanner();
  parts_.turns.Human().Name().SetText(Translate("kit_you"));
  parts_.turns.Computer().Name().SetText(Translate("kit_computer"));
  SetTexts();
  PauseMenu::instance->SetTutorialActions({this, &DO_Game::StartMatch}, false);
  PauseMenu::instance->SetPauseActions({this, &DO_Game::Pause}, {this, &DO_Game::Resume});
}

// A tile that is held when the menu opens goes back to the hand, so that none hangs after it.
void DO_Game::Pause() {
  // Stops Update from following the finger and MayPress from allowing presses until Resume.
  _gameState = false;
  if (DO_MyPiece* held = lifted_.Get(); held && held->Carried()) held->StartReturning();
}

void DO_Game::StartLifted(DO_MyPiece& piece) {
  // Only the flag is lowered, not the touch state of the hand's group as SetInteractable would do:
  // further presses are refused while the lifted tile can still be dragged.
  interactable_ = false;
  lifted_ = &piece;
  isDragging = true;
  overBoard = false;
}

void DO_Game::StopDragging() {
  isDragging = false;
  HideMarks();
}

Vec2 DO_Game::Confine(Vec2 world, float scale) const {
  const Object& area = parts_.table.Area();
  const Vec2 half = area.Size() / 2;
  const Vec2 at = area.WorldToLocal(world);
  // The limits are in the area's own coordinates, with the origin at its centre: in an area 1000
  // wide, a scale of 1 allows x from -450 to 450. The area has to be at least 100 * scale wide, or
  // the lower limit would pass the upper one.
  const float x = std::clamp(at.x, 50 * scale - half.x, half.x - 50 * scale);
  const float y = std::clamp(at.y, -half.y, parts_.table.DraggingThresholdTop(scale));
  return area.ToWorld()(Vec2{x, y});
}

void DO_Game::Resume() { _gameState = true; }

bool DO_Game::MayPress() const { return _gameState && interactable_ && turns_.MayAct(); }

void DO_Game::ApplyTheme() {
  const int index = CurrentTheme();
  parts_.table.SetTheme(index);
  parts_.remainingPiecesWindow.SetTheme(index);
  for (TileFace* face : parts_.table.PiecesContainer().GetAllInChildren<TileFace>()) {
    face->SetTheme(index);
  }
  for (const DO_OponentsPiece& hidden : opponents_) hidden.view->Get<TileBack>()->SetTheme(index);
  for (TileFace* copy : copies_) copy->SetTheme(index);
  for (DO_MyPiece* piece : hand_) piece->SetTheme(index);
  for (DO_RemainingPiece* entry : remainingPieces_) entry->SetTheme(index);
  // Laid tiles that are still in flight have left hand_ and opponents_ already, so their faces are
  // found through the layers that carry them.
  for (Object* flying :
       {&parts_.table.DraggingPieceContainer(), &parts_.table.OpponentsMovingPieceContainer()}) {
    for (TileFace* face : flying->GetAllInChildren<TileFace>()) face->SetTheme(index);
  }
}

void DO_Game::StartRound(bool continued) {
  DropEndgameSound();
  AudioManager* audio = AudioManager::Instance.Get();
  if (audio && audio->GetVolume()) {
    // A further round keeps the music playing and only restores the volume that the end-of-round
    // window lowered; a new match takes the next piece of music.
    if (continued) {
      audio->SetMusicVolume(backMusicNormalVolume);
    } else {
      audio->PlayMusic(parts_.manager.NextMusic(), backMusicNormalVolume);
    }
  }
  // Whatever the last round left running stops here: a draw, a flight, a fade, a lifted tile.
  StopAllRoutines();
  lifted_ = {};
  isDragging = false;
  overBoard = false;
  interactable_ = false;
  turns_.End();
  StartRoutine(CR_StartRound(continued));
}

Routine DO_Game::CR_StartRound(bool continued) {
  DO_Table& table = parts_.table;
  if (parts_.optionsWindow.Shown()) parts_.optionsWindow.Hide();
  parts_.remainingPiecesWindow.object().SetActive(false);
  parts_.endRoundWindow.object().SetActive(false);
  if (parts_.endGameWindow.Shown()) parts_.endGameWindow.Hide();
  table.OpponentsGroup().alpha = 1;
  table.OpponentsEndGroup().alpha = 0;
  table.OpponentsEndPiecesContainer().position.y = 0;
  HideMarks();
  pieceStructure = PieceStructure{};
  table.Center().SetLine(pieceStructure);
  SetInteractable(false);

  for (Object* child : table.PiecesContainer().Children()) {
    // The container holds more than tiles, and what has no TileFace outlives the round.
    if (!child->Get<TileFace>()) continue;
    // A destroyed tile may remain a child for a while, so it is hidden at once.
    child->SetActive(false);
    child->Destroy();
  }
  for (Object* container :
       {&table.MyPiecesContainer(), &table.OpponentsPiecesContainer(),
        &table.OpponentsEndPiecesContainer(), &parts_.remainingPiecesWindow.Grid(),
        &table.DraggingPieceContainer(), &table.OpponentsMovingPieceContainer(),
        &table.OpponentsTakingPieceContainer()}) {
    for (Object* child : container->Children()) child->SetActive(false);
    container->DestroyChildren();
  }
  // These lists hold plain pointers to the objects just destroyed. They are emptied before the
  // first wait, so that nothing which runs meanwhile, such as ApplyTheme, follows one.
  firstView_ = nullptr;
  branchViews_ = {};
  hand_.clear();
  opponents_.clear();
  copies_.clear();
  remainingPieces_.clear();
  co_await NextFrame();
  // The new tiles go into these same containers, where old ones that are still leaving would be
  // laid out among them.
  co_await Until([&table] {
    return table.MyPiecesContainer().ChildCount() == 0 &&
           table.OpponentsPiecesContainer().ChildCount() == 0;
  });

  Deal();
  // A continued round keeps the totals and the reported challenge; a new match clears both.
  if (continued) {
    ++round;
  } else {
    round = 1;
    myTotalScore = opponentTotalScore = 0;
    challengeReported_ = false;
  }
  SetTexts();
  StartGame();
}

void DO_Game::Deal() {
  Tiles set = GenerateAllPieces();
  StrongShuffle(set, StrongRandom());
  // `struct` is needed because inside the class the name Deal means this method.
  const struct Deal deal = DealOf(set);
  // The counts start from 0 because each Add call below raises its own.
  myPiecesAmount = opponentsPiecesAmount = remainingPieceAmount = 0;
  for (const Tile tile : deal.player) AddHandTile(tile);
  for (const Tile tile : deal.computer) AddOpponentsTile(tile);
  Object& grid = parts_.remainingPiecesWindow.Grid();
  for (int i = 0; i < static_cast<int>(deal.boneyard.size()); ++i) {
    // Two centred rows of seven: entry 0 lies at {-330, 105}, entry 6 at {330, 105} and entry 7 at
    // {-330, -105}. From entry 14 on, places in the lower row would repeat.
    Object& entry = grid.Child("Remaining").At((i % 7 - 3) * 110.f, i < 7 ? 105 : -105);
    remainingPieces_.push_back(&entry.Add<DO_RemainingPiece>().Initialize(deal.boneyard[i], this));
    ++remainingPieceAmount;
  }
}

void DO_Game::AddHandTile(Tile values) {
  Object& tile = parts_.table.MyPiecesContainer().Child("MyPiece");
  hand_.push_back(&tile.Add<DO_MyPiece>(this, values));
  ++myPiecesAmount;
}

// Each of the computer's tiles has two views: a back for play and a face-up copy that is revealed
// when the round ends. Both lists are appended to together, so that one index means the same tile
// in both; IA_Turn and ShuffleHand depend on that.
void DO_Game::AddOpponentsTile(Tile values) {
  Object& hidden = parts_.table.OpponentsPiecesContainer().Child("OponentsPiece");
  hidden.Add<TileBack>(true);
  opponents_.push_back({&hidden, values});
  Object& copy = parts_.table.OpponentsEndPiecesContainer().Child("OpponentsEndPiece");
  copy.Add<DO_MyPiece>(nullptr, values);
  copies_.push_back(copy.Get<TileFace>());
  ++opponentsPiecesAmount;
}

Tiles DO_Game::HandValues() const {
  Tiles values;
  for (const DO_MyPiece* piece : hand_) values.push_back(piece->Values());
  return values;
}

Tiles DO_Game::OpponentsValues() const {
  Tiles values;
  for (const DO_OponentsPiece& hidden : opponents_) values.push_back(hidden.values_);
  return values;
}

void DO_Game::StartGame() {
  isYourTurn = YouStart(HandValues(), OpponentsValues());
  SetPiecesStatus(false);
  turns_.Begin(isYourTurn ? kPlayerSeat : kComputerSeat);
}

// Answers turns_.OnTurn. The hand opens for the player, while the computer starts its move at
// once. Whoever gives a turn has to make sure beforehand that the seat can play, since nothing
// here draws or passes.
void DO_Game::SetTurn(int seat) {
  SetTurnMarks(seat == kPlayerSeat ? DO_Player::PLAYER : DO_Player::IA);
  if (seat == kPlayerSeat) {
    SetInteractable(true);
  } else {
    IA_Turn();
  }
}

void DO_Game::SetTurnMarks(std::optional<DO_Player> who) {
  if (!who) return parts_.turns.ShowNoTurn();
  parts_.turns.ShowTurn(*who == DO_Player::PLAYER);
}

// The flag and the group go together: the flag is what MayPress asks, and the group is what lets
// touches reach the hand.
void DO_Game::SetInteractable(bool interactable) {
  interactable_ = interactable;
  parts_.table.MyPiecesGroup().SetTouchable(interactable);
}

bool DO_Game::CanPlay(DO_Player who) const {
  return dominoes::CanPlay(who == DO_Player::PLAYER ? HandValues() : OpponentsValues(),
                           pieceStructure);
}

void DO_Game::SetPiecesStatus(bool showAll) {
  const auto ends = pieceStructure.BranchValues();
  for (DO_MyPiece* piece : hand_) {
    const Tile v = piece->Values();
    // On an empty chain every tile fits. Otherwise one half has to equal an open end: with ends 3
    // and 5, the tile 5-2 is enabled and 2-4 is not.
    const bool fits = pieceStructure.Empty() || v[0] == ends[0] || v[0] == ends[1] ||
                      v[1] == ends[0] || v[1] == ends[1];
    piece->SetEnabled(showAll || fits);
  }
}

void DO_Game::SetTexts() {
  parts_.table.RoundText().SetText(Translate("DO_round") + " " + std::to_string(round));
  const std::string mine = Translate("DO_myScore") + ": " + std::to_string(myTotalScore);
  const std::string theirs = Translate("DO_rivalScore") + ": " + std::to_string(opponentTotalScore);
  parts_.turns.Human().SetStatus(mine, mine);
  parts_.turns.Computer().SetStatus(theirs, theirs);
}

Object& DO_Game::EndView(int branch) const {
  // A branch without tiles of its own ends at the first tile, so after one move both ends are the
  // same view. The first tile has to be laid before this is called.
  return branchViews_[branch].empty() ? *firstView_ : *branchViews_[branch].back();
}

Object& DO_Game::AddTableTile(Tile values, DO_Branch where) {
  const DO_Piece& laid = pieceStructure.AddPiece(values, where);
  Object& tile = parts_.table.PiecesContainer().Child("Piece");
  TileFace& face = tile.Add<TileFace>(values);
  // The laid tile is there but invisible, as the goal of the flight; CR_PlacePiece shows it on
  // landing.
  face.Group().alpha = 0;
  face.Group().SetTouchable(false);
  tile.At(laid.position).Rotated(laid.rotation);
  if (where == DO_Branch::FIRST) {
    firstView_ = &tile;
  } else {
    // Whatever is not FIRST or LEFT is filed on the right, so BOTH has to be settled into one end
    // before the call.
    branchViews_[where == DO_Branch::LEFT ? 0 : 1].push_back(&tile);
  }
  // The markers stay above the tiles.
  for (int branch = 0; branch < 2; ++branch) parts_.table.Mark(branch).BringToFront();
  return tile;
}

DO_Branch DO_Game::NearerEnd(Vec2 world) const {
  const float left = (EndView(0).WorldPosition() - world).Length();
  const float right = (EndView(1).WorldPosition() - world).Length();
  // At equal distances the left end wins, so the choice is definite.
  return left <= right ? DO_Branch::LEFT : DO_Branch::RIGHT;
}

void DO_Game::HideMarks() {
  for (int branch = 0; branch < 2; ++branch) parts_.table.Mark(branch).SetActive(false);
}

void DO_Game::MarkPossibleEdges(Tile tile, bool withProximity) {
  nextBranch = pieceStructure.WherePlace(tile);
  const auto set = [this](DO_Branch branch, Color color) {
    const PieceStructure::Mark mark = pieceStructure.MarkOf(branch);
    Object& marker = parts_.table.Mark(branch == DO_Branch::LEFT ? 0 : 1);
    marker.At(mark.position).Rotated(mark.turned ? 90 : 0);
    marker.Get<Image>()->color = color;
    // The active end is told by its size as well as by its colour.
    marker.scale = color == kMarkActive ? Vec2{1.25f, 1.1f} : Vec2{1, 1};
    marker.SetActive(true);
  };
  switch (nextBranch) {
    case DO_Branch::LEFT:
    case DO_Branch::RIGHT:
      set(nextBranch, kMarkActive);
      break;
    case DO_Branch::BOTH:
      // Where both ends fit and the finger is over the table, only the nearer end is marked
      // active. Away from the table, or while a single tile is both ends, the two markers look
      // alike, because there is nothing to choose between yet.
      if (withProximity && &EndView(0) != &EndView(1)) {
        const DO_Branch nearer = NearerEnd(Pointer().position);
        set(DO_Branch::LEFT, nearer == DO_Branch::LEFT ? kMarkActive : kMarkInactive);
        set(DO_Branch::RIGHT, nearer == DO_Branch::RIGHT ? kMarkActive : kMarkInactive);
      } else {
        set(DO_Branch::LEFT, kMarkActive);
        set(DO_Branch::RIGHT, kMarkActive);
      }
      break;
    default:
      break;
  }
}

// Follows the finger while a tile is lifted: whether it is over the table, and the ends it fits.
void DO_Game::Update() {
  // The tile can be let go or vanish without a call to StopDragging, so this is checked before
  // lifted_ is used below. It comes before the test for a pause, so that the markers also go when
  // Pause sends the tile back.
  if (isDragging && (!lifted_ || !lifted_->Carried())) StopDragging();
  if (!_gameState || !isDragging) return;
  const Vec2 finger = parts_.table.Area().WorldToLocal(Pointer().position);
  overBoard = finger.y > parts_.table.DraggingThreshold();
  MarkPossibleEdges(lifted_->Values(), overBoard);
}

// The tile leaves the hand for the layer of flights, at the size that it is shown unless `shown`
// gives its size on the screen.
void DO_Game::LayFromHand(DO_MyPiece& piece, DO_Branch where, float shown) {
  Object& laid = AddTableTile(piece.Values(), where);
  StopDragging();
  lifted_ = {};
  // The tile leaves hand_ now, before SetPiecesStatus goes through the list, but myPiecesAmount
  // falls only when CheckEndMatch runs after the landing.
  std::erase(hand_, &piece);
  Object& tile = piece.object();
  // Measured before the change of parent, because the old parent's scale is part of the size
  // shown: 1.1 in a hand scaled to 0.8 is 0.88.
  if (shown <= 0) shown = tile.scale.x * tile.Parent()->scale.x;
  tile.SetParent(parts_.table.DraggingPieceContainer());
  tile.scale = {shown, shown};
  piece.SetInteractable(false);
  SetPiecesStatus(false);
  StartRoutine(CR_PlacePiece(&tile, &laid, DO_Player::PLAYER));
}

// Calls `step` once a frame with the share of the time that has passed, and with exactly 1 at the
// end, so that end values are reached whatever the frame rate: 0.2 seconds at frames of 0.15 give
// 0.75 and then 1. Callers may capture their locals by reference, as they wait for this routine
// and their frames live on.
Routine DO_Game::Animate(float seconds, std::function<void(float t)> step) {
  float elapsed = 0;
  for (;;) {
    // During a pause the time stands still, yet `step` goes on being called with the same value.
    if (!turns_.Paused()) elapsed += Time::Delta();
    const float t = std::clamp(elapsed / seconds, 0.f, 1.f);
    step(t);
    if (t >= 1) co_return;
    co_await NextFrame();
  }
}

Routine DO_Game::CR_PlacePiece(Ref<Object> moving, Ref<Object> target, DO_Player mover) {
  // Either object can be destroyed while the routine waits, so both are held as Ref and tested
  // again after each wait.
  if (!moving || !target) co_return;
  const Vec2 p0 = moving->WorldPosition();
  const float s0 = moving->scale.x;
  const float angle0 = moving->rotation;
  Object& pieces = parts_.table.PiecesContainer();
  co_await Animate(timeToPlace, [&](float t) {
    if (!target || !moving) return;
    const float a = Curve(t);
    // The goal is read anew in each frame, as is the scale of the pieces below, so the tile still
    // lands in place if the table moves or is resized during the flight.
    moving->SetWorldPosition(p0 + (target->WorldPosition() - p0) * a);
    // The turn follows plain time and not the eased curve. From 350 to 0 degrees it goes on by 10
    // instead of back by 350.
    moving->rotation = angle0 + t * ShortestTurn(target->rotation - angle0);
    const float scale = s0 + a * (pieces.scale.x - s0);
    moving->scale = {scale, scale};
  });
  if (!target) co_return;
  // The laid tile appears in the same frame in which the flying one is hidden, so the change from
  // one to the other does not show.
  target->Get<TileFace>()->Group().alpha = 1;
  AudioManager::Instance->PlaySound(settings_.placeClip, 1, EffectsRandom().Range(0.9f, 1.1f));
  if (moving) {
    moving->SetActive(false);
    moving->Destroy();
  }
  co_await NextFrame();
  CheckEndMatch(mover);
}

// Decides what follows a landed tile, and the order of the tests is the rule of the game. An empty
// hand ends the round first; then the other side moves if it can; in the classic mode it draws
// while tiles remain; failing that, the mover goes again. If nobody can play, the round is blocked
// and ends.
void DO_Game::CheckEndMatch(DO_Player mover) {
  int& count = mover == DO_Player::PLAYER ? myPiecesAmount : opponentsPiecesAmount;
  --count;
  const DO_Player other = mover == DO_Player::PLAYER ? DO_Player::IA : DO_Player::PLAYER;
  const DO_GameMode mode = settings_.mode;
  if (count <= 0) return EndRound();
  if (CanPlay(other)) return turns_.GiveTurnTo(SeatOf(other));
  if (mode == DO_GameMode::CLASSIC && remainingPieceAmount >= 1) {
    // NOTHING is passed because the draw itself picks the next action once it is over, in
    // PlayerTakeNewPiece or CR_IATakeNewPiece.
    StartRoutine(CR_EnableRemainingWindow(
        other == DO_Player::PLAYER ? DO_ForWho::PLAYER : DO_ForWho::IA, DO_DominoeAction::NOTHING));
    return;
  }
  if (CanPlay(mover)) return turns_.GiveTurnTo(SeatOf(mover));
  EndRound();
}

void DO_Game::IA_Turn() {
  SetInteractable(false);
  const int chosen = ChooseTile(OpponentsValues(), pieceStructure);
  if (chosen < 0) return;
  // The face-up copy goes at once, while the back stays in the computer's hand until the thinking
  // time is over. `chosen` is the tile's place in both lists.
  copies_[chosen]->object().SetActive(false);
  copies_[chosen]->object().Destroy();
  copies_.erase(copies_.begin() + chosen);
  StartRoutine(CR_OpponentTurn(chosen));
}

Routine DO_Game::CR_OpponentTurn(int chosen) {
  co_await turns_.Think(kThinking);
  // The list may have changed during the wait, so the index is tested again.
  if (chosen >= static_cast<int>(opponents_.size())) co_return;
  // A copy and not a reference, because the entry is erased below while its values are needed
  // until the tile is laid.
  const DO_OponentsPiece hidden = opponents_[chosen];
  DO_Table& table = parts_.table;
  Object& container = table.OpponentsMovingPieceContainer();
  container.rotation = 0;
  container.SetWorldPosition({table.Area().WorldPosition().x, hidden.view->WorldPosition().y});
  Object& moving = container.Child("OpponentsMovingPiece");
  TileFace& face = moving.Add<TileFace>(hidden.values_);
  const float s0 = table.OpponentsPiecesContainer().scale.x;
  moving.scale = {s0, s0};
  face.Group().alpha = 0;
  hidden.view->SetActive(false);
  hidden.view->Destroy();
  opponents_.erase(opponents_.begin() + chosen);

  const float y0 = container.WorldPosition().y;
  const float yG = table.Area().WorldPosition().y;
  // The tile first comes halfway from the hand to the middle of the table: from a height of 400
  // above a middle at 0, it stops at 200.
  const float yT = yG + (y0 - yG) * 0.5f;
  const float x = container.WorldPosition().x;
  co_await Animate(timeToPlace, [&](float t) {
    const float a = Curve(t);
    container.SetWorldPosition({x, y0 + a * (yT - y0)});
    const float scale = s0 + a * (kMaxScale - s0);
    moving.scale = {scale, scale};
    // The face is fully visible after a third of the way.
    face.Group().alpha = std::min(3 * t, 1.f);
  });

  DO_Branch where = pieceStructure.WherePlace(hidden.values_);
  // AddTableTile needs one definite end, so a tile that fits both gets one at random.
  if (where == DO_Branch::BOTH) where = EitherEnd(Random());
  if (where == DO_Branch::NONE) co_return;
  Object& laid = AddTableTile(hidden.values_, where);
  StopDragging();
  SetPiecesStatus(false);
  // The second half of the flight is shared with the player's tiles; it starts from wherever the
  // first half left this one.
  co_await CR_PlacePiece(&moving, &laid, DO_Player::IA);
}

Routine DO_Game::CR_EnableRemainingWindow(DO_ForWho forWho, DO_DominoeAction nextAction) {
  DO_RemainingPiecesWindow& window = parts_.remainingPiecesWindow;
  CanvasGroup& group = window.Group();
  SetInteractable(false);
  // Read before the window is activated below. Closing fades only a window that was fully visible:
  // after the computer's draw it is active with an alpha of 0, and a fade would make it flash up.
  const bool was_shown = window.object().ActiveSelf() && group.alpha >= 1;
  window.object().SetActive(true);
  // The controls stay off until the fade is over, so no tile can be taken from a window that is
  // still appearing.
  window.DisableControls();
  switch (forWho) {
    case DO_ForWho::PLAYER:
      SetTurnMarks(DO_Player::PLAYER);
      window.SetTitleText(false);
      co_await Animate(kWindowFade, [&group](float t) { group.alpha = t; });
      window.EnableControls();
      break;
    case DO_ForWho::IA:
      SetTurnMarks(DO_Player::IA);
      window.SetTitleText(true);
      // While the computer draws, the window is active but cannot be seen.
      group.alpha = 0;
      co_await CR_IApicksPieces();
      break;
    case DO_ForWho::CLOSE:
      if (was_shown) {
        co_await Animate(kWindowFade, [&group](float t) { group.alpha = 1 - t; });
      }
      group.alpha = 0;
      window.object().SetActive(false);
      // Comes last, so that the next turn or the end of the round finds the window closed.
      RunAction(nextAction);
      break;
  }
}

void DO_Game::RunAction(DO_DominoeAction action) {
  switch (action) {
    case DO_DominoeAction::END_ROUND:
      return EndRound();
    case DO_DominoeAction::IA_TURN:
      return turns_.GiveTurnTo(kComputerSeat);
    case DO_DominoeAction::PLAYER_TURN:
      return turns_.GiveTurnTo(kPlayerSeat);
    case DO_DominoeAction::NOTHING:
      return;
  }
}

void DO_Game::PlayerTakeNewPiece(DO_RemainingPiece& entry) {
  Play(kDrawClip);
  --remainingPieceAmount;
  AddHandTile(entry.Values());
  SetPiecesStatus(false);
  // If the new tile does not help and others remain, neither branch runs: the window stays open
  // and the player draws again. When the last tile does not help either, the computer moves if it
  // can, and otherwise the round is blocked.
  if (CanPlay(DO_Player::PLAYER)) {
    StartRoutine(CR_EnableRemainingWindow(DO_ForWho::CLOSE, DO_DominoeAction::PLAYER_TURN));
  } else if (remainingPieceAmount <= 0) {
    StartRoutine(CR_EnableRemainingWindow(DO_ForWho::CLOSE, CanPlay(DO_Player::IA)
                                                                ? DO_DominoeAction::IA_TURN
                                                                : DO_DominoeAction::END_ROUND));
  }
}

Routine DO_Game::CR_IApicksPieces() {
  SetInteractable(false);
  parts_.remainingPiecesWindow.DisableControls();
  // An empty animation serves as a wait that stands still during a pause.
  co_await Animate(kDrawWait, [](float) {});
  // Drawn entries stay in remainingPieces_, so the choice is made among the indices of the others:
  // of four entries with 0 and 2 drawn, this holds 1 and 3. The result is used as an index into
  // the full list.
  std::vector<int> undrawn;
  for (int i = 0; i < static_cast<int>(remainingPieces_.size()); ++i) {
    if (!remainingPieces_[i]->AlreadyUsed()) undrawn.push_back(i);
  }
  const int drawn = DrawPosition(undrawn, StrongRandom());
  if (drawn < 0) co_return;
  remainingPieces_[drawn]->TakeOut();
  co_await CR_IATakeNewPiece(remainingPieces_[drawn]->Values());
}

// From the middle of the left edge of the play area to the middle of its top, on a quarter of
// an ellipse, turning over once.
Routine DO_Game::CR_IATakeNewPiece(Tile values) {
  Play(kDrawClip);
  --remainingPieceAmount;
  Object& container = parts_.table.OpponentsTakingPieceContainer();
  Object& flying = container.Child("TakingPiece");
  flying.Add<TileBack>(false);
  const float hand = parts_.table.OpponentsPiecesContainer().scale.x;
  flying.scale = {hand, hand};
  const Vec2 size = parts_.table.Area().Size();
  // The centre of the ellipse is the top left corner of the area, and its half axes are half the
  // width and half the height.
  const float cx = -size.x / 2, cy = size.y / 2, A = size.x / 2, B = size.y / 2;
  co_await Animate(kDrawFlight, [&](float t) {
    // The angle runs from -89 to 0 degrees, because at -90 the tangent would have no finite value.
    // In an area of 800 by 600 the tile starts near {-395, 0} and ends at {0, 300}.
    const float tangent = std::tan(Radians(89 * t - 89));
    const float d = std::sqrt(B * B + A * A * tangent * tangent);
    flying.At(cx + A * B / d, cy + A * B * tangent / d).Rotated(180 - 180 * t);
  });
  flying.SetActive(false);
  flying.Destroy();
  AddOpponentsTile(values);
  if (CanPlay(DO_Player::IA)) {
    co_await CR_EnableRemainingWindow(DO_ForWho::CLOSE, DO_DominoeAction::IA_TURN);
  } else if (remainingPieceAmount > 0) {
    // Still no tile that fits: the two routines call each other until one does or the boneyard is
    // empty.
    co_await CR_IApicksPieces();
  } else {
    co_await CR_EnableRemainingWindow(DO_ForWho::CLOSE, CanPlay(DO_Player::PLAYER)
                                                            ? DO_DominoeAction::PLAYER_TURN
                                                            : DO_DominoeAction::END_ROUND);
  }
}

void DO_Game::EndRound() {
  SetPiecesStatus(true);
  SetInteractable(false);
  turns_.End();
  // Each side scores the pips left in the other's hand. If the computer still holds 6-4 and 1-0
  // and the player 2-1, the player gets 11 and the computer 3. After a blocked round both can
  // score.
  const int playRoundScore = PipsOf(OpponentsValues());
  const int opRoundScore = PipsOf(HandValues());
  myTotalScore += playRoundScore;
  opponentTotalScore += opRoundScore;
  const int target = settings_.scoreToWin;
  // The match goes on while both totals are below the target. Both can pass it in the same round,
  // so equal totals are possible at the end and count as a draw.
  if (myTotalScore < target && opponentTotalScore < target) {
    ComprobarRetos(myTotalScore - opponentTotalScore);
    parts_.endRoundWindow.SetTexts(opRoundScore, playRoundScore, opponentTotalScore, myTotalScore);
    SetTurnMarks(std::nullopt);
    // An equal round is treated as won when the sound is chosen.
    StartRoutine(CR_EnableEndRoundWindow(playRoundScore >= opRoundScore));
    return;
  }
  SetTurnMarks(std::nullopt);
  const EndGamePopUpType result = myTotalScore == opponentTotalScore  ? EndGamePopUpType::draw
                                  : myTotalScore > opponentTotalScore ? EndGamePopUpType::win
                                                                      : EndGamePopUpType::lose;
  FinishMatch({.result = result,
               .score = myTotalScore,
               .rule = RecordRule::kHigher,
               .record_key = kRecordKey});
}

// One completion a match at most: a match may end many rounds in the lead, and only one
// completion is paid at its end.
void DO_Game::ComprobarRetos(int difference) {
  if (challengeReported_) return;
  // Stays false until the lead is large enough, so each later round tries again.
  challengeReported_ = MeetTargetChallenge(Reto::etipoReto::domino_ganardiferencia, difference);
}

Routine DO_Game::CR_EnableEndRoundWindow(bool playerWins) {
  SetInteractable(false);
  DO_EndRoundWindow& window = parts_.endRoundWindow;
  window.object().SetActive(true);
  window.DisableControls();
  if (AudioManager* audio = AudioManager::Instance.Get()) {
    // The handle is kept so that StartRound can end the sound when the next round begins before it
    // is over.
    endgameSound =
        audio->PlayManualSound(playerWins ? settings_.winRoundClip : settings_.loseRoundClip);
  }
  DO_Table& table = parts_.table;
  co_await Animate(kEndRoundFade, [&](float t) {
    window.Group().alpha = t;
    window.Window().scale = {t, t};
    // The backs fade out while the face-up copies fade in and slide down into view, which shows
    // what the computer still held.
    table.OpponentsGroup().alpha = 1 - t;
    table.OpponentsEndGroup().alpha = t;
    table.OpponentsEndPiecesContainer().position.y = -kCopiesDrop * t;
    if (AudioManager::Instance) {
      // The music falls to 30 percent of its normal volume along with the fade; halfway it is at
      // 65 percent. StartRound brings it back.
      AudioManager::Instance->SetMusicVolume(
          std::clamp(backMusicNormalVolume - t * 0.7f * backMusicNormalVolume,
                     kDuckedMusic * backMusicNormalVolume, backMusicNormalVolume));
    }
  });
  window.EnableControls();
}

void DO_Game::DropEndgameSound() {
  if (endgameSound && AudioManager::Instance) {
    AudioManager::Instance->DeleteManualAudioSource(endgameSound);
  }
  // Cleared in either case, so a second call finds nothing to delete.
  endgameSound = {};
}

void DO_Game::PressContinueWithNextRound() {
  parts_.manager.ADS_ShowInterstitial(DO_AfterInterstitial::CONTINUE);
}

void DO_Game::PressRestartButton() {
  parts_.optionsWindow.Hide();
  parts_.manager.ADS_ShowInterstitial(DO_AfterInterstitial::RESTART);
}

void DO_Game::PressHomeButton() {
  // The match is reported as abandoned before the way to the main menu begins.
  ReportEndGame(game_result::kAbandon);
  parts_.manager.ADS_ShowInterstitial(DO_AfterInterstitial::MAIN_MENU);
}

void DO_Game::PressOptionsButton() {
  parts_.optionsWindow.Initialize();
  parts_.optionsWindow.Show();
}

void DO_Game::PressCloseOptionsButton() { parts_.optionsWindow.Hide(); }

RewardedAid DO_Game::ReshuffleAid() const {
  return RewardedAid(settings_.rewardedKey, RewardedAid::Flag::Left);
}

void DO_Game::RewardedClick() { PressAid(ReshuffleAid(), {this, &DO_Game::ShuffleHand}); }

// Deals the player's hand and the undrawn tiles anew between them, so that the hand gets at least
// one tile that fits. The size of the hand and the number of undrawn tiles stay as they were.
void DO_Game::ShuffleHand() {
  const auto fitting = [this] {
    return std::ranges::find_if(remainingPieces_, [this](const DO_RemainingPiece* entry) {
      return !entry->AlreadyUsed() && pieceStructure.Fits(entry->Values());
    });
  };
  auto saved = fitting();
  // No undrawn tile fits, so one that does is taken from the computer in exchange for the first
  // undrawn one, and the search is repeated.
  if (saved == remainingPieces_.end()) {
    const auto first_undrawn = std::ranges::find_if(
        remainingPieces_, [](const DO_RemainingPiece* entry) { return !entry->AlreadyUsed(); });
    for (int i = 0;
         i < static_cast<int>(opponents_.size()) && first_undrawn != remainingPieces_.end(); ++i) {
      if (!pieceStructure.Fits(opponents_[i].values_)) continue;
      const Tile given = opponents_[i].values_;
      const Tile taken = (*first_undrawn)->Values();
      (*first_undrawn)->Initialize(given, this);
      opponents_[i].values_ = taken;
      // The face-up copy has to follow the exchange, or the end of the round would reveal a tile
      // that the computer no longer has.
      copies_[i]->object().Get<DO_MyPiece>()->ReInitialize(taken);
      break;
    }
    saved = fitting();
  }
  // Without a fitting tile to give, nothing is shuffled and no sound is played.
  if (saved == remainingPieces_.end()) return;
  Play(kShuffleClip);
  // Copied before the entries get their new values below.
  const Tile kept = (*saved)->Values();
  Tiles pairs = HandValues();
  std::vector<DO_RemainingPiece*> undrawn;
  for (DO_RemainingPiece* entry : remainingPieces_) {
    if (entry->AlreadyUsed()) continue;
    undrawn.push_back(entry);
    pairs.push_back(entry->Values());
  }
  Random().Shuffle(pairs);
  pairs.erase(std::ranges::find(pairs, kept));
  // The fitting tile goes to the front of the shuffled list, and the first tile of the hand takes
  // it. It is sure to be found above, because it was collected from an undrawn entry.
  pairs.insert(pairs.begin(), kept);
  std::size_t next = 0;
  // `next` runs on through both loops: with 3 tiles in the hand and 5 undrawn, the hand takes 0 to
  // 2 and the boneyard 3 to 7.
  for (DO_MyPiece* piece : hand_) piece->ReInitialize(pairs[next++]);
  for (DO_RemainingPiece* entry : undrawn) entry->Initialize(pairs[next++], this);
  SetPiecesStatus(false);
  if (CanPlay(DO_Player::PLAYER)) {
    // The player may have been drawing when the aid was used; the draw window closes and the turn
    // goes on. If it was not open, this closes it without a fade.
    StartRoutine(CR_EnableRemainingWindow(DO_ForWho::CLOSE, DO_DominoeAction::PLAYER_TURN));
  }
}

}  // namespace merivalo::dominoes
