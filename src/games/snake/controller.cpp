/*
 * Runs a game of snake from the first start to the record. Swipes and arrow keys both end in
 * CambiarDireccion, and LateUpdate moves the snake through Advance while gameState is true. Eating
 * changes the score and places new items. A crash goes through TerminarPartida, which hands over
 * to crown rush, offers a continuation or finishes the match. Two flags steer this: gameState is
 * false in a pause as well, while partidaTerminada marks a crash until a new snake is sent in.
 */
#include "games/snake/controller.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/render/label.h"
#include "games/snake/board_view.h"
#include "games/snake/face_view.h"
#include "games/snake/rewarded_panel.h"
#include "games/snake/snake_view.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/frame/match_end.h"
#include "shell/frame/navigation.h"
#include "shell/frame/pause_menu.h"
#include "shell/kit/counters.h"
#include "shell/kit/swipe_detector.h"
#include "shell/root/game_manager.h"
#include "shell/rush/crown_rush_manager.h"
#include "shell/texts/translate.h"

namespace merivalo::snake {
namespace {

constexpr char kRecordKey[] = "record_snake";
constexpr int kMaxContinues = 3;
constexpr float kUnseenSeconds = 0.4f;
constexpr float kSecondsBetweenHisses = 5;
constexpr float kAppleBounce = 0.3f;
constexpr float kAppleBounceSeconds = 0.3f;

// Those of eating, of new items and of the crash are played at once: in crown rush the time may
// just have stopped, and they would be heard in the next game.
const Clip audioSnake = "snake/hiss";
const Clip audioComer = "snake/eat";
const Clip audioSaleManzana = "snake/apple";
const Clip audioSalePizza = "snake/pizza";
const Clip audioSaleCrown = "snake/crown";
const Clip audioTerminarPerder = "snake/end";
const Clip audioTerminarGanar = "snake/record";
const Clip audioChoque = "snake/crash";
const Clip audioGiro = "snake/turn";

}  // namespace

// Null until the first snake is sent in, which is how the other methods tell that the game has not
// begun.
const Ctrl_SnakeCasillaController* Ctrl_GameSnake::Snake() const {
  return cuadradoSnakeCabeza ? &cuadradoSnakeCabeza->snake : nullptr;
}

void Ctrl_GameSnake::Start() {
  object().Add<SwipeDetector>(
      Callback<Cell>{this, [this](Cell step) { CambiarDireccion(step.column, step.row); }});
  PauseMenu::instance->SetTutorialActions({this, &Ctrl_GameSnake::IniciarSnake}, false);
  PauseMenu::instance->SetPauseActions(
      {this, [this] { gameState = false; }},
      {this, [this] { gameState = Snake() && !partidaTerminada; }});

  const std::string caption = GameManager::Instance ? Translate("max") : "";
  parts_.txtRecord.SetText(caption + std::to_string(Prefs().GetCount(kRecordKey)));
  // Has to be known before ActualizarPuntos, which shows the score differently in crown rush.
  modoCrownRush = JoinCrownRush(this);
  ActualizarPuntos();
}

void Ctrl_GameSnake::Update() {
  if (const auto step = ArrowKeyPressed()) CambiarDireccion(step->column, step->row);
}

// After the frame's input, so that a turn at the last moment still counts.
void Ctrl_GameSnake::LateUpdate() {
  if (gameState) {
    if (Time::Delta() > 0) Advance(Time::Delta());
    // The snake's steps are counted here, so the window must not wait while it runs.
    Engine::Current().DueIn(0);
    return;
  }
  // A stopped snake eats nothing, but a pizza's time runs on while a crash waits for its answer.
  const bool pizza = std::ranges::any_of(
      lPosManzanas, [](const Ctrl_ManzanaSnake* item) { return item->kind == ItemKind::Pizza; });
  if (!Snake() || !pizza || PauseMenu::MatchPaused()) return;
  // Passing false lets items age and expire without being eaten.
  if (Time::Delta() > 0) UpdateItems(Time::Delta(), false);
  Engine::Current().DueIn(0);
}

void Ctrl_GameSnake::IniciarSnake() {
  // A second call changes nothing, so the running snake and its items survive it.
  if (Snake()) return;
  ads::ShowBanner();
  SendSnakeIn();
  CrearManzanaRandomPos();
}

// Serves both the first start and a continuation. The old snake is removed and a new one built
// from `size`, which Eat raises, so length carries over. Score and items are left alone.
void Ctrl_GameSnake::SendSnakeIn() {
  Object& layer = parts_.board.SnakeLayer();
  layer.DestroyChildren();
  cuadradoSnakeCabeza = &layer.Child("Snake").Add<SnakeView>(Ctrl_SnakeCasillaController(size));
  partidaTerminada = false;
  gameState = true;
  ultimoRuidoSnake = Time::Now();
  StartRoutine(RevealSnake());
}

Routine Ctrl_GameSnake::RevealSnake() {
  cuadradoSnakeCabeza->SetSerpienteActiva(false);
  // Time is added only while the game runs, so a pause in the middle of the 0.4 seconds does not
  // use them up.
  for (float unseen = 0; unseen < kUnseenSeconds; unseen += gameState ? Time::Delta() : 0) {
    co_await NextFrame();
  }
  Hiss();
  cuadradoSnakeCabeza->SetSerpienteActiva(true);
}

void Ctrl_GameSnake::Hiss() {
  PlaySound(audioSnake);
  Animator& face = cuadradoSnakeCabeza->Face().Clips();
  // A clip that is already playing, such as the opening mouth, is not cut off by the hiss.
  if (!face.Playing()) face.Trigger("iddle");
}

void Ctrl_GameSnake::CambiarDireccion(int dirX, int dirY) {
  // A turn that the snake refuses ends here and makes no sound.
  if (!Snake() || partidaTerminada || !cuadradoSnakeCabeza->snake.Turn({dirX, dirY})) return;
  // Each accepted turn has its own sound, but a hiss joins it only when more than 5 seconds have
  // passed since the last one counted here or since the snake was sent in.
  if (Time::Now() - ultimoRuidoSnake > kSecondsBetweenHisses) {
    Hiss();
    ultimoRuidoSnake = Time::Now();
  }
  PlaySound(audioGiro);
}

// The order matters: the snake moves, then eats what it touches, and only then is it checked for
// biting itself, so food reached in the same step still counts. A new target is chosen only on
// arrival at the old one.
void Ctrl_GameSnake::Advance(float seconds) {
  Ctrl_SnakeCasillaController& snake = cuadradoSnakeCabeza->snake;
  snake.Glide(seconds);
  UpdateItems(seconds, true);
  if (snake.BitesItself()) return TerminarPartida();
  if (!snake.Arrived()) return;
  // The mouth opens one cell ahead, so this must look at Next() before the target is updated.
  if (YaHayManzana(snake.Next())) cuadradoSnakeCabeza->AnimarCara("abrir");
  if (!snake.ActualizarObjetivo()) TerminarPartida();
}

bool Ctrl_GameSnake::YaHayManzana(Cell cell) const {
  return std::ranges::any_of(lPosManzanas, [cell](auto* item) { return item->pos == cell; });
}

void Ctrl_GameSnake::PlaceItem(ItemKind kind, Cell cell) {
  lPosManzanas.push_back(&parts_.board.Items().Child("Item").Add<Ctrl_ManzanaSnake>(kind, cell));
}

// False when no cell could be found; nothing is placed then. The snake must exist.
bool Ctrl_GameSnake::PlaceAtRandom(ItemKind kind) {
  const std::optional<Cell> cell = GetRandomPosSinSnake(*Snake(), Random());
  if (cell) PlaceItem(kind, *cell);
  return cell.has_value();
}

void Ctrl_GameSnake::CrearManzanaRandomPos() {
  if (!PlaceAtRandom(ItemKind::Apple)) return;
  // The draw depends on the score, so ComerManza adds its point first: an apple eaten at 9 points
  // draws with 10.
  if (!DrawExtraItem(puntos, Random())) return PlaySoundAtOnce(audioSaleManzana);
  modoCrownRush ? CrearCrownRandomPos() : CrearPizzaRandomPos();
  PlaySoundAtOnce(audioSalePizza);
}

void Ctrl_GameSnake::CrearCrownRandomPos() {
  if (PlaceAtRandom(ItemKind::Crown)) PlaySoundAtOnce(audioSaleCrown);
}

void Ctrl_GameSnake::UpdateItems(float seconds, bool eats) {
  // Over a copy, since eating places new ones.
  for (Ctrl_ManzanaSnake* item : std::vector(lPosManzanas)) {
    item->Age(seconds);
    if (!item->Expired()) {
      if (!eats || !Snake()->Touches(item->pos)) continue;
      // Eat still reads the item's place, kind and time left, so removal has to wait until it
      // returns. An expired item skips this and goes straight to removal.
      Eat(*item);
    }
    ManzanaComida(*item);
  }
}

void Ctrl_GameSnake::ManzanaComida(Ctrl_ManzanaSnake& item) {
  parts_.board.ShowCrumbs(CenterOf(item.pos), item.CrumbColor());
  // Off the list before it is destroyed, so that no later pass meets a dead pointer.
  std::erase(lPosManzanas, &item);
  item.object().Destroy();
}

void Ctrl_GameSnake::Eat(const Ctrl_ManzanaSnake& item) {
  ++size;
  switch (item.kind) {
    case ItemKind::Apple:
      ComerManza(CenterOf(item.pos));
      break;
    case ItemKind::Pizza:
      ComerPizza(PizzaPoints(item.SecondsLeft()), CenterOf(item.pos));
      break;
    case ItemKind::Crown:
      ComerCrown(item.object());
      break;
  }
  PlaySoundAtOnce(audioComer);
}

void Ctrl_GameSnake::ComerManza(Vec2 at) {
  ++puntos;
  ActualizarPuntos();
  CrearManzanaRandomPos();
  Grow();
  parts_.board.ShowPoints(at, 1);
}

void Ctrl_GameSnake::ComerPizza(int points, Vec2 at) {
  puntos += points;
  ActualizarPuntos();
  parts_.board.ShowPoints(at, points);
}

void Ctrl_GameSnake::ComerCrown(const Object& crown) {
  CollectCrown(crown);
  ActualizarPuntos();
  Grow();
}

void Ctrl_GameSnake::Grow() {
  cuadradoSnakeCabeza->snake.AumentarVelocidad();
  cuadradoSnakeCabeza->snake.AgrandarSerpiente();
}

void Ctrl_GameSnake::ActualizarPuntos() {
  // A bounce cut short would leave the apple at an odd scale, and quick bites would add up; hence
  // the reset to 1 before the next one.
  tween::KillAll(parts_.manzanaAnim);
  parts_.manzanaAnim.Scaled(1);
  tween::PunchScale(parts_.manzanaAnim, kAppleBounce, kAppleBounceSeconds);
  if (!modoCrownRush) return parts_.score.Show(puntos);
  parts_.score.ShowOutOf(puntos, iPuntosCrownRush);
  // The exchange is reached only at the goal and yields the old flag, so Superado is called once.
  // With a goal of 10, the score 9 stops at the first test, 10 finds false and calls, and 11 finds
  // true.
  if (puntos >= iPuntosCrownRush && !std::exchange(rush_passed_, true)) {
    CrownRushManager::Instance->Superado();
  }
}

void Ctrl_GameSnake::TerminarPartida() {
  PlaySoundAtOnce(audioChoque);
  // Both flags change before anything else can respond: the first stops Advance, the second
  // refuses turns and keeps a pause from restarting the snake.
  gameState = false;
  partidaTerminada = true;
  cuadradoSnakeCabeza->Face().dazed = true;
  parts_.board.ShowCrash(Snake()->PointAt(0));

  if (modoCrownRush) {
    // With the game's time at zero, only effects in real time, such as the crash above, go on
    // moving.
    Time::SetScale(0);
    CrownRushManager::Instance->Perder();
  } else if (ads::RewardedReady() && rewardedWatched < kMaxContinues) {
    SnakeRewardedPanel::Instance->Show();
  } else {
    Finish();
  }
}

void Ctrl_GameSnake::ContinueGame() {
  ++rewardedWatched;
  SendSnakeIn();
}

void Ctrl_GameSnake::ComprobarRetosPuntos() const {
  MeetTargetChallenge(Reto::etipoReto::snake_puntos, puntos);
}

void Ctrl_GameSnake::Finish() {
  // Takes away the banner that IniciarSnake showed; it stays up through continuations.
  ads::RemoveBanner();
  const RecordResult record =
      FinishMatch({.score = puntos,
                   .rule = RecordRule::kHigher,
                   .record_key = kRecordKey,
                   .won_by_record = true,
                   .challenge = {this, [this](int) { ComprobarRetosPuntos(); }}});
  // The result tells whether the record was beaten, so the sound can only be chosen after
  // FinishMatch.
  PlaySound(record.is_new ? audioTerminarGanar : audioTerminarPerder);
}

void Ctrl_GameSnake::ClickHome() { GoHomeAtOnce(); }

void Ctrl_GameSnake::ClickRestart() { ReplayAtOnce(); }

}  // namespace merivalo::snake
