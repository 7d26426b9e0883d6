/*
 * Brings a drag, an expired clock, the computer's choice and a received move record to one method,
 * PintarLine, which draws the line for the side to move. A line that closes no box hands the turn
 * over; one that does updates scores and faces, then either ends the match or lets the same side
 * go on. Two routines run beside the frame update, one counting the turn's time and one making a
 * computer move, and both check the match again after waiting. difPuntos1 keeps the lead last
 * shown and later decides the result.
 */
#include "games/dots_and_boxes/controller.h"

#include <algorithm>
#include <array>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "games/common/board_size.h"
#include "games/dots_and_boxes/opponent.h"
#include "services/analytics/firebase_events_launcher.h"
#include "services/rating/rate_window_system.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/frame/aid_press.h"
#include "shell/frame/match_end.h"
#include "shell/frame/navigation.h"
#include "shell/frame/pause_menu.h"
#include "shell/kit/counters.h"
#include "shell/kit/pop_up_window.h"
#include "shell/kit/refusal.h"
#include "shell/kit/slab_button.h"
#include "shell/texts/translate.h"

namespace merivalo::dots_and_boxes {
namespace {

constexpr char kRecordKey[] = "Record_DOTS";
constexpr char kLevelKey[] = "dificultadIA";
// 1 while the free undo is left, unlike the other games' keys.
constexpr char PP_REWARDEDSLEFT[] = "reawrdedleftdots";
constexpr char kComputerName[] = "Zu Ver ";
constexpr char kSoundKey[] = "sonido";
constexpr char kRateShownKey[] = "rateMostrado";
// The surprise near the end is one clip, heard as a crowd.
constexpr int kSurpriseVoices = 6;
constexpr std::array lNombresFakeBot{"Teomir", "Bardel"};

constexpr float kVoiceDelay = 0.25f;
constexpr float kMaxFaceDelay = 1;
constexpr float kInterstitialDelay = 2.5f;
constexpr float kCrownSeconds = 0.3f;

const std::array<Clip, 3> audiosYeah{"dots_and_boxes/yeah1", "dots_and_boxes/yeah2",
                                     "dots_and_boxes/yeah3"};
const std::array<Clip, 3> audiosRisaMalvada{"dots_and_boxes/laugh1", "dots_and_boxes/laugh2",
                                            "dots_and_boxes/laugh3"};

}  // namespace

Configuration Configuration::Load() {
  Configuration config;
  config.online = Prefs().GetInt("online") == 1;
  config.fake_bot = Prefs().GetInt("fakeBot") == 1;
  config.colours = Prefs().GetInt("colores");
  const std::string size = Prefs().GetString(kBoardSizeKey, kDefaultBoardSize);
  // The stored size counts only in a match against the computer. With either remote flag set, a
  // valid size is passed over silently and the default stays; only one that fails to parse is
  // logged.
  if (const auto dots = ParseBoardSize(size); dots && !config.online && !config.fake_bot) {
    config.dots = *dots;
  } else if (!dots) {
    LogWarning("Dots and boxes: the stored board size \"{}\" is none that can be played", size);
  }
  return config;
}

// strokes_ is built from board_, so board_ must stay declared ahead of it: members are initialised
// in the order of the class, not of this list.
Ctrl_Matriz::Ctrl_Matriz(Parts parts)
    : parts_(parts),
      undo_aid_(PP_REWARDEDSLEFT, RewardedAid::Flag::Left),
      board_(parts.config.dots),
      strokes_(board_) {}

void Ctrl_Matriz::OnCreate() {
  Instance = this;
  parts_.board.Area().OnDown.Add(this, [this](const PointerEvent&) { PressBoard(); });
  parts_.board.Area().OnUp.Add(this, [this](const PointerEvent&) { ReleaseBoard(); });
  parts_.undo.OnClick.Add(this, &Ctrl_Matriz::HintButton);
  parts_.sound.OnClick.Add(this, &Ctrl_Matriz::CambiarEstadoSonido);
  turns_.OnTurn.Add(this, &Ctrl_Matriz::ShowTurn);
  // The turn arrow, like the clock, takes the mover's colour.
  parts_.turns.UseArrows(false);
  parts_.turns.Human().TintArrow(parts_.board.Colors().Of(Side::Player1));
  parts_.turns.Computer().TintArrow(parts_.board.Colors().Of(Side::Player2));
}

void Ctrl_Matriz::Start() {
  CargarConfiguracion();
  parts_.undo.SetShown(false);
  MarkAidButton(undo_aid_, parts_.undo);
  ActualizarMarcadores();
  PauseMenu::instance->SetTutorialActions({this, &Ctrl_Matriz::IniciarPartida}, false);
}

void Ctrl_Matriz::CargarConfiguracion() {
  // The level is read only here. A finished match stores a new one without touching dificultadIA,
  // so it takes effect at the next load. A missing key gives 0, and a stored 7 becomes 3.
  dificultadIA = std::clamp(Prefs().GetInt(kLevelKey, kMinLevel), kMinLevel, kMaxLevel);
  probFalloIA = ProbFalloIA(dificultadIA);
  sonido_ = Prefs().GetInt(kSoundKey, 1) != 0;
  ShowSound();
  TurnMark& computer = parts_.turns.Computer();
  computer.Name().SetText(parts_.config.fake_bot ? std::string(Random().Pick(lNombresFakeBot))
                                                 : kComputerName + std::to_string(dificultadIA));
  computer.SetStatus("", Translate("kit_thinking"));
}

void Ctrl_Matriz::IniciarPartida() {
  // Keeps a second TurnClock from starting, which would take the time off twice in each frame.
  if (turns_.Running() || juegoTerminado) return;
  for (const Cell box : board_.Boxes().Cells()) {
    const Vec2 centre =
        (parts_.board.DotCenter(box) + parts_.board.DotCenter(box + Cell{1, 1})) / 2;
    Log("Creando box: ({:.1f}, {:.1f}) {}", centre.x, centre.y, board_.LinesOf(box).size());
  }
  ads::ShowBanner();
  StartChallengeClock();
  turns_.Begin(0);
  StartRoutine(TurnClock());
}

// A side that closes a box keeps the turn without passing through here. For that case PintarLine
// refills the clock and ComprobarFinPartida starts the computer's next move.
void Ctrl_Matriz::ShowTurn(int seat) {
  parts_.turns.ShowSeat(seat);
  parts_.clock.fill = parts_.board.Colors().Of(Mover());
  tiempoTurnoRestante = tiempoMaxTurno;
  if (Mover() == Side::Player2) StartRoutine(MovimientoIALanzar());
}

void Ctrl_Matriz::Update() {
  ShowUndo();
  if (dragging_) {
    // The right to move can lapse in mid-drag, so it is asked for again in each frame. The preview
    // is redrawn only when the line under the pointer differs from preview_, where -1 means none.
    if (!AwaitsLine()) {
      CancelDrag();
    } else if (const int line = parts_.board.LineUnder(board_, Pointer().position, preview_);
               line != preview_) {
      if (line >= 0) {
        PintarLine(line, false);
      } else {
        preview_ = -1;
        parts_.board.ShowPreview(-1, Side::None);
        parts_.board.MarkLast(-1);
      }
    }
  }
}

// The mover's time, in game time; it stands still while the match does. On the computer's turn it
// runs out without effect.
Routine Ctrl_Matriz::TurnClock() {
  while (!juegoTerminado) {
    co_await NextFrame();
    if (!turns_.Moving()) {
      co_await turns_.UntilMoving();
      continue;
    }
    // Nobody's time runs out behind the score window or the rate window.
    if (parts_.objFinPartida.window.Shown() || RateWindowOpen()) continue;
    // The time stops at 0, so the clock's value stays between 0 and 1: 6 seconds left of 15 give
    // 0.4.
    tiempoTurnoRestante = std::max(0.f, tiempoTurnoRestante - Time::Delta());
    parts_.clock.value = tiempoTurnoRestante / tiempoMaxTurno;
    // The player's time is up: whatever they are dragging is dropped, and a line is drawn for them.
    if (tiempoTurnoRestante <= 0 && turns_.HumansTurn()) {
      CancelDrag();
      RandomLine();
    }
  }
}

void Ctrl_Matriz::PressBoard() {
  if (!AwaitsLine()) return;
  dragging_ = true;
  preview_ = -1;
}

void Ctrl_Matriz::ReleaseBoard() {
  // Reads and clears the flag in one step, so a release whose press was not accepted does nothing.
  if (!std::exchange(dragging_, false)) return;
  if (turns_.HumansTurn()) Log("Fin CLick");
  const int line = AwaitsLine() ? parts_.board.LineUnder(board_, Pointer().position, preview_) : -1;
  if (line >= 0) return PintarLine(line, true);
  if (AwaitsLine() && parts_.board.OnDrawnLine(board_, Pointer().position)) {
    RefuseTap(parts_.board.object());
  }
  CancelDrag();
}

void Ctrl_Matriz::CancelDrag() {
  dragging_ = false;
  // Without a preview the method stops here, which leaves the mark on the last finished line in
  // place.
  if (preview_ < 0) return;
  preview_ = -1;
  parts_.board.ShowPreview(-1, Side::None);
  parts_.board.MarkLast(-1);
}

void Ctrl_Matriz::RandomLine() {
  const int line = dots_and_boxes::RandomLine(board_, Random());
  if (line >= 0) PintarLine(line, true);
}

// With `final` false only the view and preview_ change, and the board stays as it was. With
// `final` true the line must be free: Draw answers a drawn line with an empty list, which would be
// taken for a move without a box and pass the turn.
void Ctrl_Matriz::PintarLine(int line, bool final) {
  const Side mover = Mover();
  Log("Pintar Line: {}", final ? "True" : "False");
  parts_.board.MarkLast(line);
  if (!final) {
    preview_ = line;
    parts_.board.ShowPreview(line, mover);
    return;
  }
  if (mover == Side::Player1) {
    // The snapshot must precede the changes below. The computer's lines do not replace it, so an
    // undo after the computer's reply takes back that reply together with the player's own line.
    undo_.Clear();
    undo_.Push({board_, strokes_});
  }
  Play("dots_and_boxes/line");
  preview_ = -1;
  parts_.board.ShowPreview(-1, Side::None);
  strokes_.lines[line] = mover;
  for (const Cell dot : board_.DotsOf(line)) strokes_.dots[dot] = mover;
  const std::vector<Cell> closed = board_.Draw(line, mover);
  parts_.board.ShowStrokes(board_, strokes_);
  // From here on the mover has closed a box and goes again with a full clock. The scores are
  // updated before the end is checked, because TerminarPartida takes the result from difPuntos1.
  if (closed.empty()) return CambiarTurno();
  for (const Cell box : closed) PintarBoxCerrada(box, mover);
  tiempoTurnoRestante = tiempoMaxTurno;
  ActualizarMarcadores();
  ComprobarFinPartida();
}

void Ctrl_Matriz::PintarBoxCerrada(Cell box, Side mover) {
  Play("dots_and_boxes/close");
  BoxView& view = parts_.board.AddBox(box, mover);
  // A new box starts with the look its side already has. If this line changes the lead,
  // ActualizarMarcadores runs afterwards and sends it the new one.
  view.SetFace(carasSorprendidasPorFinal ? Face::Sorprendido
               : mover == Side::Player1  ? ultimoGestoP1
                                         : ultimoGestoP2);
  CharacterVoice(mover);
}

void Ctrl_Matriz::CharacterVoice(Side mover) {
  // A voice within 2 seconds of the last one is dropped, whichever side it belongs to. last_voice_
  // starts at -2, so the first can sound from time 0 on.
  if (Time::Now() - last_voice_ < minDistSonidosPersonajes) return;
  last_voice_ = Time::Now();
  const Clip& voice = EffectsRandom().Pick(mover == Side::Player1 ? audiosYeah : audiosRisaMalvada);
  Invoke(Seconds(kVoiceDelay), [this, voice] { Play(voice); });
}

void Ctrl_Matriz::CambiarTurno() { turns_.HandOver(); }

void Ctrl_Matriz::ComprobarFinPartida() {
  if (board_.Full()) return TerminarPartida();
  if (Mover() == Side::Player2) StartRoutine(MovimientoIALanzar());
  // Of 25 boxes the threshold is 21.25, so the 22nd closed box sets off the surprise. The flag
  // then keeps later boxes from setting it off again.
  if (carasSorprendidasPorFinal ||
      board_.ClosedCount() < relativoSorprenderBoxes * static_cast<float>(board_.BoxCount())) {
    return;
  }
  // Near the end every face in a box looks up in surprise, and keeps that look until the end.
  for (const Side side : {Side::Player1, Side::Player2}) {
    for (BoxView* box : parts_.board.BoxesOf(side)) box->SetFace(Face::Sorprendido);
  }
  carasSorprendidasPorFinal = true;
  for (int voice = 0; voice < kSurpriseVoices; ++voice) Play("dots_and_boxes/surprise");
}

// The leader's crown and the faces follow the lead: a side that takes it is pleased, the other
// worried, and both are calm again when the scores draw level.
void Ctrl_Matriz::ActualizarMarcadores() {
  const int points1 = board_.Score(Side::Player1);
  const int points2 = board_.Score(Side::Player2);
  parts_.turns.Human().ShowScore(points1);
  parts_.turns.Computer().ShowScore(points2);
  // Both leads are positive for Player1; p is the one last shown. From 1 to -1 the crown moves
  // from Player1 to Player2. From 0 to 2 there is no old crown to take off. From 1 to 3 neither
  // branch runs, so crown and faces stay.
  const int d = points1 - points2;
  const int p = difPuntos1;
  if ((d > 0 && p <= 0) || (d < 0 && p >= 0)) {
    const Side ahead = d > 0 ? Side::Player1 : Side::Player2;
    Crown(ahead, true);
    if (p != 0) Crown(Other(ahead), false);
    ActualizarCaras(ahead, Face::Contento1);
    ActualizarCaras(Other(ahead), Face::Preocupado);
  } else if (d == 0 && p != 0) {
    Crown(p > 0 ? Side::Player1 : Side::Player2, false);
    ActualizarCaras(Side::Player1, Face::Indiferente);
    ActualizarCaras(Side::Player2, Face::Indiferente);
  }
  difPuntos1 = d;
  ShowScores();
}

void Ctrl_Matriz::ActualizarCaras(Side side, Face face) {
  MarkOf(side).face.sprite = SpriteOf(face);
  // The face on the plate has changed by now, even during the surprise. The boxes and the
  // remembered look are left alone until the flag falls.
  if (carasSorprendidasPorFinal) return;
  for (BoxView* box : parts_.board.BoxesOf(side)) {
    // Each box changes after its own random delay of up to a second. An undo may remove the box
    // meanwhile, so the callback holds a Ref and tests it first.
    Invoke(Seconds(EffectsRandom().Range(0.f, kMaxFaceDelay)), [box = Ref<BoxView>(box), face] {
      if (box) box->SetFace(face);
    });
  }
  (side == Side::Player1 ? ultimoGestoP1 : ultimoGestoP2) = face;
}

void Ctrl_Matriz::Crown(Side side, bool win) {
  Object& crown = MarkOf(side).crown;
  if (win == crown.ActiveSelf()) return;
  crown.SetActive(win);
  if (win) tween::PopIn(crown, kCrownSeconds);
}

void Ctrl_Matriz::TerminarPartida() {
  // The flag has to fall before the calls of ActualizarCaras below, or the boxes would keep their
  // surprised look instead of showing the result.
  carasSorprendidasPorFinal = false;
  // TurnClock leaves its loop on this flag, and a computer move still in its pause gives up.
  juegoTerminado = true;
  CancelDrag();
  turns_.End();
  parts_.turns.ShowNoTurn();
  parts_.clock.value = 0;
  Invoke(Seconds(kInterstitialDelay), [] { ads::ShowInterstitial(); });
  ads::RemoveBanner();

  const int d = difPuntos1;
  EndGamePopUpType result = EndGamePopUpType::draw;
  int event = game_result::kDraw;
  if (d > 0) {
    result = EndGamePopUpType::win;
    event = game_result::kWin;
    Play("dots_and_boxes/win");
    ActualizarCaras(Side::Player1, Face::Contento2);
    ActualizarCaras(Side::Player2, Face::Triste);
    if (!parts_.config.fake_bot) Prefs().SaveInt(kLevelKey, std::min(kMaxLevel, dificultadIA + 1));
  } else if (d < 0) {
    result = EndGamePopUpType::lose;
    event = game_result::kLose;
    ActualizarCaras(Side::Player2, Face::Contento2);
    ActualizarCaras(Side::Player1, Face::Triste);
    Play("dots_and_boxes/lose");
    Prefs().SaveInt(kLevelKey, std::max(kMinLevel, dificultadIA - 1));
  } else {
    Play("dots_and_boxes/lose");
    ActualizarCaras(Side::Player1, Face::Indiferente);
    ActualizarCaras(Side::Player2, Face::Indiferente);
  }
  ShowScores();
  FinishMatch({.result = result,
               .score = board_.Score(Side::Player1),
               .rule = RecordRule::kHigher,
               .record_key = kRecordKey,
               .event = event,
               .challenge = {this, [d](int) {
                               if (d > 0) {
                                 MeetTargetChallenge(Reto::etipoReto::dotsboxes_ganardiferencia, d);
                               }
                             }}});
}

// An undo with nothing to take back would spend the free use or an advertisement for nothing.
void Ctrl_Matriz::HintButton() {
  if (!turns_.HumansTurn() || juegoTerminado || undo_.Empty()) return;
  PressAidButton(undo_aid_, parts_.undo, {this, &Ctrl_Matriz::Clear});
}

void Ctrl_Matriz::Clear() {
  // The press was checked in HintButton, but this runs as the aid's callback, so the turn and the
  // match are checked again.
  if (!turns_.HumansTurn() || juegoTerminado) return;
  const std::optional<Snapshot> before = undo_.Pop();
  if (!before) return;
  CancelDrag();
  // Boxes closed since the snapshot lose their view, whoever closed them. The comparison needs the
  // present board, so board_ may be overwritten only after this loop.
  for (const Cell box : board_.Boxes().Cells()) {
    if (board_.Closed(box) && !before->board.Closed(box)) parts_.board.RemoveBox(box);
  }
  board_ = before->board;
  strokes_ = before->strokes;
  parts_.board.ShowStrokes(board_, strokes_);
  parts_.board.MarkLast(-1);
  ActualizarMarcadores();
}

// The player has the first turn, so the button shows before the start too, and during a pause.
void Ctrl_Matriz::ShowUndo() {
  parts_.undo.SetShown(ads::RewardedReady() && turns_.KindOf(turns_.Current()) == SeatKind::Human &&
                       !juegoTerminado);
  parts_.undo.SetAvailable(!undo_.Empty());
}

void Ctrl_Matriz::Play(const Clip& clip) const {
  if (sonido_) PlaySound(clip);
}

void Ctrl_Matriz::CambiarEstadoSonido() {
  PlayClick();
  sonido_ = !sonido_;
  Prefs().SaveInt(kSoundKey, sonido_ ? 1 : 0);
  ShowSound();
}

void Ctrl_Matriz::ShowSound() {
  if (Image* icon = parts_.sound.Icon()) {
    icon->sprite = sonido_ ? "icons/sound_on" : "icons/sound_off";
  }
}

void Ctrl_Matriz::MostrarRate() {
  Prefs().SaveInt(kRateShownKey, 1);
  if (const Ref<RateWindowSystem>& rating = RateWindowSystem::Instance) rating->OpenRateWindow();
}

bool Ctrl_Matriz::RateWindowOpen() {
  const Ref<RateWindowSystem>& rating = RateWindowSystem::Instance;
  return rating && rating->IsWindowOpen();
}

void Ctrl_Matriz::OcultarRate() {
  if (const Ref<RateWindowSystem>& rating = RateWindowSystem::Instance) rating->CloseRateWindon();
}

void Ctrl_Matriz::ClickSettings() {
  // Brings the window up to date before it appears. TurnClock takes no time off while it is shown.
  ShowScores();
  parts_.objFinPartida.window.Show();
}

void Ctrl_Matriz::ShowScores() {
  for (const Side side : {Side::Player1, Side::Player2}) {
    const int seat = side == Side::Player1 ? 0 : 1;
    // The sprite is copied from the plate, so a new face must be set there before this runs.
    parts_.objFinPartida.faces[seat]->sprite = MarkOf(side).face.sprite;
    parts_.objFinPartida.scores[seat]->SetText(std::to_string(board_.Score(side)));
  }
}

void Ctrl_Matriz::MarcarMovimientoOnline(const OnlineMsg& msg) {
  const int line = msg.LineOn(board_);
  // The sign is tested first, so Drawn is not asked about line -1. A rejected record leaves the
  // turn where it is.
  if (line < 0 || board_.Drawn(line)) {
    LogWarning("Dots and boxes: a move record names no free line ({}, {})", msg.posX, msg.posY);
    return;
  }
  PintarLine(line, true);
}

void Ctrl_Matriz::ClickReiniciar() {
  if (parts_.config.online || parts_.config.fake_bot) return ClickMenu();
  ReplayAtOnce();
}

void Ctrl_Matriz::ClickMenu() { GoHomeAtOnce(); }

Routine Ctrl_Matriz::MovimientoIALanzar() {
  if (juegoTerminado) co_return;
  // The candidates are found before the pause because its length depends on them. The undo is
  // refused on the computer's turn, so it cannot change the board under them.
  const Candidates candidates = Consider(board_, dificultadIA);
  const auto [shortest, longest] = ThinkingSeconds(candidates, parts_.config.fake_bot);
  co_await turns_.Think({shortest, longest});
  // The match or the turn may have ended during the pause, and PintarLine would then draw the line
  // for whichever side is current.
  if (juegoTerminado || !turns_.ComputersTurn()) co_return;
  const int line = ChooseLine(board_, candidates, probFalloIA, Random());
  if (line >= 0) PintarLine(line, true);
}

}  // namespace merivalo::dots_and_boxes
