/*
 * Runs a carrom match between the human, side 0, and the computer, side 1, on a physics board. A
 * turn routine waits until the tokens rest and puts the striker on its baseline; pointer gestures
 * or BotRelease then aim it. Both end in Release, which pushes the striker and starts ResolveTurn,
 * and that picks the next turn. Meanwhile the pockets report through Pocketed, which passes points
 * and fouls to the tally. The turn, the state and the flags for an active or ended match are
 * shared by these steps and decide which input and scoring count.
 */
#include "games/carrom/controller.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/pointer_area.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/render/shape.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/frame/match_end.h"
#include "shell/frame/navigation.h"
#include "shell/frame/pause_menu.h"
#include "shell/texts/translate.h"

namespace merivalo::carrom {
namespace {

constexpr char kRecordKey[] = "Record_Carrom";
// A slower token is brought to a full stop, so that the turn does not wait for the last crawl.
constexpr float kStopSpeed = 6;
constexpr float kTokenMass = 1;
constexpr float kStrikerMass = 1.6f;
constexpr float kDamping = 1.25f;
constexpr float kBounce = 0.75f;
constexpr float _strenght = 9;
// The strongest shot, so that nothing can leave the board.
constexpr float kMaxImpulse = 1500;
// A pull closer than this to the striker cancels the shot.
constexpr float DeathZone = 14;
constexpr float kFrontLine = 120;
constexpr float kSpawnRing = 46;
constexpr int kSpawners = 8;
constexpr Vec2 P1SpawnLimits_{70, 0};
constexpr float kSettleWait = 0.25f;
constexpr float kBotAimSeconds = 1;
constexpr float kHitCooldown = 0.25f;
// The message bar takes the colour of a new turn more slowly than that of a message.
constexpr float kTurnTint = 0.25f;

constexpr Color P0Color_ = Color::Hex(0xFF9F43);
constexpr Color P1Color_ = Color::Hex(0x45B4FF);

const Clip _point = "carrom/point";
const Clip _foul = "carrom/foul";
// A knock of tokens: one of these at random, so that a run of them does not drone.
const std::array<Clip, 3> _hit{"carrom/hit", "carrom/hit_low", "carrom/hit_high"};
const Clip _win = "carrom/win";
const Clip _lose = "carrom/lose";

Sprite SpriteOf(TokenColor color) {
  switch (color) {
    case TokenColor::Orange:
      return "carrom/orange";
    case TokenColor::Blue:
      return "carrom/blue";
    case TokenColor::Queen:
      return "carrom/queen";
    case TokenColor::Striker:
      break;
  }
  return "carrom/striker";
}

}  // namespace

void RegularToken::OnCreate() {
  // The striker is the same kind of token, set apart by its radius, mass and sprite.
  const float radius = _color == TokenColor::Striker ? kStrikerRadius : kTokenRadius;
  object().Sized(Vec2{2, 2} * radius);
  object().Add<Image>(SpriteOf(_color));
  body_ = &object().Add<Body>();
  body_->mass = _color == TokenColor::Striker ? kStrikerMass : kTokenMass;
  body_->damping = kDamping;
  body_->angular_damping = 3;
  auto& collider = object().Add<CircleCollider>(radius);
  collider.bounce = kBounce;
  collider.friction = 0.1f;
  collider.OnCollision.Add(this, [this](const Collision& hit) {
    // Soft touches are silent, and a token that has just sounded stays quiet for a quarter second.
    if (cooldown_ > 0 || hit.speed < 20) return;
    cooldown_ = kHitCooldown;
    // The volume grows with the speed: 200 gives half, and 400 or more gives full.
    PlaySound(EffectsRandom().Pick(_hit), std::min(1.f, hit.speed / 400));
  });
}

void RegularToken::FixedUpdate() {
  cooldown_ = std::max(0.f, cooldown_ - Time::kFixedStep);
  const float speed = body_->velocity.Length();
  // Only speed along the board counts. A token that merely spins is at rest too, and Stop ends its
  // spin.
  if (speed < kStopSpeed) {
    Stop();
  } else {
    _stopped = false;
  }
}

void RegularToken::Stop() {
  body_->velocity = {};
  body_->angular_velocity = 0;
  // Set at once, without waiting for the next physics step, so AllStopped can rely on it straight
  // after Stop.
  _stopped = true;
}

Vec2 Carrom_Gamemanager::WorldOf(Vec2 field) const { return parts_.field.ToWorld()(field); }
Vec2 Carrom_Gamemanager::FieldOf(Vec2 world) const { return parts_.field.WorldToLocal(world); }

void Carrom_Gamemanager::OnCreate() {
  Instance = this;
  // The walls, thick enough that nothing passes them, and the pockets in the corners.
  for (const auto& [at, size] : {std::pair{Vec2{0, kHalf + 20}, Vec2{2 * kHalf + 80, 40}},
                                 std::pair{Vec2{0, -kHalf - 20}, Vec2{2 * kHalf + 80, 40}},
                                 std::pair{Vec2{kHalf + 20, 0}, Vec2{40, 2 * kHalf + 80}},
                                 std::pair{Vec2{-kHalf - 20, 0}, Vec2{40, 2 * kHalf + 80}}}) {
    // Each wall is 40 thick with its middle 20 outside the edge, so its inner face lies exactly on
    // kHalf. The extra 80 in length closes the corners.
    parts_.field.Child("Wall").At(at).Add<BoxCollider>(size).bounce = 0.6f;
  }
  for (const Vec2 pocket : Pockets()) {
    // Slightly smaller than the pocket that BoardView paints.
    auto& hole = parts_.field.Child("Hole").At(pocket).Add<CircleCollider>(kPocketRadius - 3);
    hole.is_trigger = true;
    hole.OnTriggerEnter.Add(this, &Carrom_Gamemanager::Pocketed);
  }
  for (int i = 0; i < kSpawners; ++i) {
    // The step is 360 / 8; another number of spawners needs another angle to keep the ring even.
    const float angle = Radians(45.f * static_cast<float>(i));
    auto& spot = parts_.field.Child("Spawner")
                     .At(Vec2{std::cos(angle), std::sin(angle)} * kSpawnRing)
                     .Add<CircleCollider>(kTokenRadius);
    // Triggers only mark places, so tokens roll across them unhindered.
    spot.is_trigger = true;
    _spawners.push_back(&spot);
  }
  for (const StartPlace& place : StartingLayout()) AddToken(place.color, place.at);
  striker_ = &AddToken(TokenColor::Striker, OnBaseline(0, true));
  striker_collider_ = striker_->object().Get<CircleCollider>();
  parts_.dragArea.OnDown.Add(this, &Carrom_Gamemanager::Down);
  parts_.dragArea.OnDrag.Add(this, &Carrom_Gamemanager::DragTo);
  parts_.dragArea.OnUp.Add(this, &Carrom_Gamemanager::Up);
}

RegularToken& Carrom_Gamemanager::AddToken(TokenColor color, Vec2 at) {
  // Indexed by the value of TokenColor, so the order must match that enum.
  const char* names[] = {"ORANGE", "BLUE", "QUEEN", "Striker"};
  RegularToken& token =
      parts_.field.Child(names[static_cast<int>(color)]).At(at).Add<RegularToken>(color);
  // The striker stays out of the list: it is never counted as a token left, nor picked as a
  // target, and AllStopped asks for it separately.
  if (color != TokenColor::Striker) _tokens.emplace_back(&token);
  return token;
}

void Carrom_Gamemanager::Start() {
  parts_.turns.Human().Name().SetText(Translate("FC_jugador") + " 1");
  parts_.turns.Computer().Name().SetText(Translate("FC_jugador") + " 2");
  for (int side = 0; side < 2; ++side) {
    queen_marks_.at(side) = &parts_.turns.Seat(side)
                                 .Piece()
                                 .Child("Queen")
                                 .Pin({1, 0})
                                 .At(-2, 2)
                                 .Sized(16, 16)
                                 .Inactive()
                                 .Add<Image>(SpriteOf(TokenColor::Queen));
  }
  ShowPoints();
  // The match does not begin here; the pause menu is handed StartMatch to call.
  PauseMenu::instance->SetTutorialActions({this, &Carrom_Gamemanager::StartMatch}, false);
  ads::ShowBanner();
  parts_._frontLine.object().SetActive(false);
  parts_._backLine.object().SetActive(false);
}

// The board stands still while the match is paused.
void Carrom_Gamemanager::Update() { parts_.world.SetEnabled(!PauseMenu::MatchPaused()); }

void Carrom_Gamemanager::StartMatch() {
  // A second call would start a second turn routine beside the first, so it is ignored, as is a
  // call after the end.
  if (_gameActive || ended_) return;
  _gameActive = true;
  // The first player's turn from the start, so that the human cannot play into the computer's.
  _currentTurn = Random().Range(0, 2);
  if (_currentTurn == 0) {
    StartRoutine(PlayerTurn(true));
  } else {
    StartRoutine(ComputerTurn(true));
  }
}

int Carrom_Gamemanager::TokensLeft(TokenColor color) const {
  return static_cast<int>(std::ranges::count_if(_tokens, [color](const Ref<RegularToken>& token) {
    return token && token->Color() == color;
  }));
}

// The pointers are good only while the tokens exist, so take what is needed before waiting in a
// routine.
std::vector<const RegularToken*> Carrom_Gamemanager::Tokens(TokenColor color) const {
  std::vector<const RegularToken*> found;
  for (const Ref<RegularToken>& token : _tokens) {
    if (token && token->Color() == color) found.push_back(token.Get());
  }
  return found;
}

bool Carrom_Gamemanager::AllStopped() const {
  // Tokens that are gone count as resting, and so does a striker taken off the board; otherwise
  // the wait could hang on them.
  return std::ranges::all_of(
             _tokens, [](const Ref<RegularToken>& token) { return !token || token->Stopped(); }) &&
         (!striker_->object().ActiveSelf() || striker_->Stopped());
}

bool Carrom_Gamemanager::HumanToPlay() const {
  // The state shuts the human out from the shot until PlayerTurn sets it again, even though the
  // turn still reads 0 while tokens roll.
  return _gameActive && _currentTurn == 0 && state_ != TurnState::waitingResult &&
         !PauseMenu::MatchPaused();
}

void Carrom_Gamemanager::SetState(TurnState state) {
  state_ = state;
  // The human's zone glows while the striker waits to be placed, and fades out on any change.
  Shape& zone = parts_._zone0Image;
  // The glow loops forever, so it must be ended before another fade of the same zone starts.
  tween::KillAll(zone);
  // Reads the current turn, which is why both turn routines set the turn before they call
  // SetState.
  if (state == TurnState::positioningToken && _currentTurn == 0) {
    zone.color = zone.color.WithAlpha(0);
    tween::Fade(zone, 0.6f, 0.5f).Loops(kForever, Loop::Yoyo);
  } else {
    tween::Fade(zone, 0, 0.1f);
  }
}

void Carrom_Gamemanager::ShowTurn(int player) { parts_.turns.ShowSeat(player); }

Routine Carrom_Gamemanager::PlayerTurn(bool change_turn) {
  if (change_turn) ShowTurn(0);
  co_await Until([this] { return AllStopped(); });
  _currentTurn = 0;
  SetState(TurnState::positioningToken);
  if (!striker_->object().ActiveSelf()) {
    // A striker that was pocketed was only switched off, so it is the same object that returns.
    striker_->object().SetActive(true);
  }
  striker_->Stop();
  // Keeps the striker's x from the last shot and moves it to the human's baseline.
  striker_->object().At(OnBaseline(striker_->object().position.x, true));
  // While it is being placed, the striker can slide over tokens without pushing them; Up switches
  // the collider on again.
  striker_collider_->SetEnabled(false);
  SetText(0, "carromPlaceStriker", kTurnTint);
}

void Carrom_Gamemanager::Down(const PointerEvent& event) {
  if (!HumanToPlay()) return;
  gesture_open_ = true;
  aimed_ = false;
  // A mere tap is handled as a drag too, so it already moves the striker to the finger.
  DragTo(event);
}

void Carrom_Gamemanager::DragTo(const PointerEvent& event) {
  // A press begun while it was not the human's turn opened no gesture, so its drags do nothing.
  if (!HumanToPlay() || !gesture_open_) return;
  const Vec2 at = FieldOf(event.position);
  if (state_ == TurnState::positioningToken) {
    striker_->object().At(OnBaseline(at.x, true));
    return;
  }
  aimed_ = true;
  Aim(at);
}

// The aim: the back line from the finger to the striker, the front line on through it.
void Carrom_Gamemanager::Aim(Vec2 release) {
  const Vec2 striker = striker_->object().position;
  // Mirrors the finger through the striker, as with a sling: with the striker at (10, -100) and
  // the finger at (10, -140), the aim is (10, -60) and the shot goes up.
  _releasePos = striker * 2 - release;
  const Vec2 ahead = (_releasePos - striker).Normalized() * kFrontLine;
  parts_._frontLine.object().SetActive(true);
  parts_._backLine.object().SetActive(true);
  parts_._frontLine.points = {striker, striker + ahead};
  parts_._backLine.points = {release, striker};
}

// One end for each gesture, aimed from where it was let go.
void Carrom_Gamemanager::Up(const PointerEvent& event) {
  // The gesture is closed first, even when the turn or a pause forbids acting on it, so that it
  // cannot be carried on later.
  if (!std::exchange(gesture_open_, false) || !HumanToPlay()) return;
  if (state_ == TurnState::positioningToken) {
    // Letting go for the first time only fixes the place; the shot takes a second gesture.
    striker_collider_->SetEnabled(true);
    SetState(TurnState::ShootToken);
    SetText(0, "carromDragShoot");
    return;
  }
  const Vec2 at = FieldOf(event.position);
  // Letting go near the striker leaves the state at ShootToken, so the player can pull again.
  if (!aimed_ || Distance(at, striker_->object().position) < DeathZone) {
    parts_._frontLine.object().SetActive(false);
    parts_._backLine.object().SetActive(false);
    return;
  }
  Aim(at);
  Release();
}

void Carrom_Gamemanager::Release() {
  parts_._frontLine.object().SetActive(false);
  parts_._backLine.object().SetActive(false);
  striker_collider_->SetEnabled(true);
  striker_->Physics().AddImpulse(
      ShotImpulse(striker_->object().position, _releasePos, _strenght, kMaxImpulse));
  // Set before the routine starts, so no further pointer event can shoot during this roll.
  SetState(TurnState::waitingResult);
  StartRoutine(ResolveTurn());
}

Routine Carrom_Gamemanager::ComputerTurn(bool change_turn) {
  if (change_turn) ShowTurn(1);
  co_await Until([this] { return AllStopped(); });
  co_await UntilUnpaused();
  // Changed only after the wait, so pockets hit by the previous shot are still credited to its
  // shooter.
  _currentTurn = 1;
  SetState(TurnState::positioningToken);
  striker_->object().SetActive(true);
  striker_->Stop();
  SetText(1, "carromOpponentTurn", kTurnTint);
  // A random start within 70 of the middle, on the computer's baseline.
  striker_->object().At(OnBaseline(Random().Range(-P1SpawnLimits_.x, P1SpawnLimits_.x), false));
  striker_collider_->SetEnabled(true);
  // Its own tokens while it has many; near the end the queen too, and then the queen alone.
  std::vector<const RegularToken*> candidates = Tokens(TokenColor::Blue);
  const auto queen = Tokens(TokenColor::Queen);
  // With 4 or more left the queen is no target, with 3 or 2 she joins them, and with 1 she
  // replaces it. With none left she is the only choice, and the human's tokens are aimed at once
  // she is gone too.
  const int left = static_cast<int>(candidates.size());
  if (left <= 3 && !queen.empty()) candidates.push_back(queen.front());
  if (left == 1 && !queen.empty()) candidates = queen;
  if (candidates.empty()) candidates = Tokens(TokenColor::Orange);
  if (candidates.empty()) co_return;
  // The position is copied, so the aim does not depend on the token during the waits that follow.
  const Vec2 target = Random().Pick(candidates)->object().position;
  SetState(TurnState::ShootToken);
  co_await BotRelease(target);
}

// The computer shoots straight at its target, a little off, with the force of the distance.
Routine Carrom_Gamemanager::BotRelease(Vec2 target) {
  co_await RealSeconds(Random().Range(0.5f, 1.f));
  co_await UntilUnpaused();
  const Vec2 aim = target + Vec2{Random().Range(-1.f, 1.f), Random().Range(-1.f, 1.f)};
  const Vec2 striker = striker_->object().position;
  for (float elapsed = 0; elapsed < kBotAimSeconds; elapsed += Time::Delta()) {
    const Vec2 shown = Lerp(striker, aim, elapsed / kBotAimSeconds);
    // Aim mirrors its argument, so the point is mirrored beforehand; the front line then points at
    // the target.
    Aim(striker * 2 - shown);
    co_await NextFrame();
    co_await UntilUnpaused();
  }
  // At least a firm shot, so that it always reaches.
  const Vec2 pull = aim - striker;
  // Replaces the aim left by the loop. A target 40 away is shot at as if it were 90 away, while
  // one at 200 keeps its 200.
  _releasePos = striker + pull.Normalized() * std::max(pull.Length(), 90.f);
  Release();
}

void Carrom_Gamemanager::Pocketed(Collider& collider) {
  auto* token = collider.object().Get<RegularToken>();
  // Anything without a token component that reaches a pocket is left alone.
  if (!token) return;
  switch (token->Color()) {
    case TokenColor::Orange:
    case TokenColor::Blue:
      // The check inside still counts this token: a side's last one is missed at the turn's end.
      Point(static_cast<int>(token->Color()));
      break;
    case TokenColor::Queen:
      QueenScored();
      break;
    case TokenColor::Striker:
      token->Stop();
      // Switched off, not destroyed, because later turns use the same striker; the return skips
      // the removal below.
      token->object().SetActive(false);
      FoulWhite();
      return;
  }
  // Comes after the scoring, which may have added tokens to the list. The pointer leads to the
  // token itself, not into the list, so that growth does not harm it.
  std::erase_if(_tokens,
                [token](const Ref<RegularToken>& each) { return !each || each.Get() == token; });
  token->object().Destroy();
}

void Carrom_Gamemanager::Point(int player) {
  if (!_gameActive) return;
  PlaySound(_point);
  // Takes the owner of the token and the side that shot, which differ when a player sinks the
  // other's token.
  switch (tally_.Token(player, _currentTurn)) {
    case Pot::kCover:
      covered_by_ = _currentTurn;
      SetText(_currentTurn, "carromQueenCovered");
      if (_currentTurn == 0) MeetChallenge(Reto::etipoReto::carrom_scoreQueen);
      ShowQueenMarks();
      break;
    case Pot::kQueenFoul:
      FoulQueen();
      break;
    default:
      break;
  }
  ShowPoints();
  if (CheckCompleted()) striker_->SetEnabled(false);
}

void Carrom_Gamemanager::QueenScored() {
  if (!_gameActive) return;
  // FoulQueen sets its own text, sound, marks and points, so the rest is skipped.
  if (tally_.Queen(_currentTurn) == Pot::kQueenFoul) return FoulQueen();
  PlaySound(_point);
  SetText(_currentTurn, "carromQueenScored");
  ShowQueenMarks();
  ShowPoints();
}

// The tally has taken its point; the queen comes back to the board.
void Carrom_Gamemanager::FoulQueen() {
  SetText(_currentTurn, "carromQueenFoul");
  AddToken(TokenColor::Queen, GetValidSpawnPosition());
  PlaySound(_foul);
  ShowQueenMarks();
  ShowPoints();
}

void Carrom_Gamemanager::FoulWhite() {
  if (!_gameActive) return;
  tally_.Striker(_currentTurn);
  // The side that sank its striker gets one token of its own colour back on the board.
  AddToken(_currentTurn == 0 ? TokenColor::Orange : TokenColor::Blue, GetValidSpawnPosition());
  SetText(_currentTurn, "carromStrikerFoul");
  PlaySound(_foul);
  ShowPoints();
}

void Carrom_Gamemanager::ShowQueenMarks() {
  for (int side = 0; side < 2; ++side) {
    Image* mark = queen_marks_.at(side);
    if (!mark) continue;
    const bool covered = covered_by_ == side;
    const bool waiting = tally_.QueenWaiting() == side;
    mark->object().SetActive(covered || waiting);
    // A covered queen shows at full strength, one still waiting for her cover is paler.
    mark->color = kWhite.WithAlpha(covered ? 1 : 0.55f);
  }
}

Vec2 Carrom_Gamemanager::GetValidSpawnPosition() {
  // A copy is shuffled, which leaves the stored ring in order.
  std::vector<Collider*> spots = _spawners;
  Random().Shuffle(spots);
  // Tokens placed this frame are not yet among a spot's overlaps, so the distance decides.
  const auto occupied = [this](Vec2 at) {
    const auto near = [at](const Object& token) {
      // Two tokens overlap when their middles are closer than two radii.
      return (token.position - at).Length() < 2 * kTokenRadius;
    };
    if (striker_ && striker_->object().Active() && near(striker_->object())) return true;
    return std::ranges::any_of(
        _tokens, [&](const Ref<RegularToken>& each) { return each && near(each->object()); });
  };
  for (Collider* spot : spots) {
    if (!occupied(spot->object().position)) return spot->object().position;
  }
  // With every spot taken, the token goes to the middle of the field.
  return {};
}

// Each side is tested on its own: a side that has cleared its tokens before the queen is covered
// gets one back and loses a point.
bool Carrom_Gamemanager::CheckCompleted() {
  // After the end this still answers true but changes nothing, so callers stop without a further
  // refill or a second ending.
  if (ended_) return true;
  const Tally::Completion completion =
      tally_.Check(TokensLeft(TokenColor::Orange), TokensLeft(TokenColor::Blue));
  if (completion.refill[0]) AddToken(TokenColor::Orange, GetValidSpawnPosition());
  if (completion.refill[1]) AddToken(TokenColor::Blue, GetValidSpawnPosition());
  ShowPoints();
  if (completion.over) Endgame();
  return completion.over;
}

Routine Carrom_Gamemanager::ResolveTurn() {
  // Tokens learn that they move only in a physics step. Without this pause the wait below could
  // find the striker still marked as stopped and end the turn at once.
  co_await RealSeconds(kSettleWait);
  co_await Until([this] { return AllStopped(); });
  co_await UntilUnpaused();
  // By now Pocketed has removed the sunk tokens, so a side's last one, still counted inside Point,
  // is noticed here.
  if (CheckCompleted()) co_return;
  const Tally::ShotEnd end = tally_.EndShot(_currentTurn);
  if (end.queen_lost) FoulQueen();
  // With sides 0 and 1, taking the turn from 1 gives the other side.
  const int next = end.again ? _currentTurn : 1 - _currentTurn;
  if (next == 0) {
    // When the same side plays again, the seat display is left as it is.
    StartRoutine(PlayerTurn(!end.again));
  } else {
    StartRoutine(ComputerTurn(!end.again));
  }
}

void Carrom_Gamemanager::Endgame() {
  if (ended_) return;
  ended_ = true;
  // Closes the board to the human and stops tokens that are still rolling from scoring.
  _gameActive = false;
  const int mine = tally_.Points(0), theirs = tally_.Points(1);
  parts_.turns.ShowNoTurn();
  const EndGamePopUpType result = ResultOfPoints(mine, theirs);
  FinishMatch({.result = result,
               .score = mine,
               .rule = RecordRule::kHigher,
               .record_key = kRecordKey,
               .challenge = {this, [mine, theirs](int) {
                               if (mine > theirs) MeetChallenge(Reto::etipoReto::carrom_win);
                               // Tested apart from the win, so 7 points count in a lost match as
                               // well.
                               MeetChallengeIf(Reto::etipoReto::carrom_7points,
                                               [mine](const Reto&) { return mine >= 7; });
                             }}});
  // An equal score, such as 5 to 5, takes the second clip.
  PlaySound(mine > theirs ? _win : _lose);
}

void Carrom_Gamemanager::SetText(int player, const char* code, float tint_seconds) {
  tween::Tint(parts_._infoPanel, player == 0 ? P0Color_ : P1Color_, tint_seconds);
  parts_._infoText.SetText(Translate(code));
}

void Carrom_Gamemanager::ShowPoints() {
  parts_.turns.Human().ShowScore(tally_.Points(0));
  parts_.turns.Computer().ShowScore(tally_.Points(1));
}

void Carrom_Gamemanager::ClickHome() { GoHomeAtOnce(); }

void Carrom_Gamemanager::ClickReplay() { ReplayAtOnce(); }

}  // namespace merivalo::carrom
