/*
 * Builds the object tree of a match in one pass and wires its components together by reference.
 * BuildScene sets up the shell's frame first, then puts the score boxes, the board and the tray
 * inside its board area, while the drag layer, the effects and the pop-ups hang directly from the
 * root. The construction order follows the dependencies: the drag container needs the resizer, the
 * board needs both, the tray needs the board, and Game needs them all. The clicks that lead to
 * Game are therefore attached last.
 */
#include "games/block_puzzle/scene.h"

#include "engine/anim/animator.h"
#include "engine/input/pointer_area.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/render/shape.h"
#include "engine/ui/canvas_group.h"
#include "games/block_puzzle/board.h"
#include "games/block_puzzle/controller.h"
#include "games/block_puzzle/drag.h"
#include "games/block_puzzle/explosion.h"
#include "games/block_puzzle/game_manager.h"
#include "games/block_puzzle/replay_fade.h"
#include "games/block_puzzle/resizers.h"
#include "games/block_puzzle/rewarded_button.h"
#include "games/block_puzzle/score_counter.h"
#include "games/block_puzzle/standalone/windows.h"
#include "games/block_puzzle/status_placer.h"
#include "games/block_puzzle/tray.h"
#include "games/block_puzzle/tutorial.h"
#include "shell/frame/game_screen.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/counters.h"
#include "shell/kit/slab.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"

namespace merivalo::block_puzzle {
namespace {

constexpr BackdropColors kBackdrop{Color::Hex(0x3450C8), Color::Hex(0x1D2472)};
constexpr float kSquareOffset = 0.016f;
// From the right edge to where new pieces wait, out of sight.
constexpr float kSpawnDistance = 100;

// The button starts with an empty action because the Game that handles its click takes this very
// button as a part and so cannot exist yet. BuildScene adds the handler to OnClick once Game is
// built.
AidButton& AddClearButton(Object& place) {
  Object& holder = place.Child("Clear");
  auto& button = holder.Add<AidButton>("block_puzzle/broom", Action{});
  holder.Add<RewardedButton>(button, 0.f, 0.f);
  holder.Stretch();
  return button;
}

// A darker band from one edge of the screen to the other.
Object& AddShelf(Object& area) {
  Object& shelf = area.Child("Shelf").Span({0, 0}, {1, kTrayShare}, {0, -8, -6, -8});
  shelf.Add<Gradient>(theme::kMidnight.WithAlpha(0.7f), theme::kMidnight.WithAlpha(0.45f));
  return shelf;
}

// The match's own end window, which stands in the scene though the shell's end pop-up takes its
// place: the score under a crown and a new-record header, or over the old record, below four stars
// that pop in once the card has slid into place.
EndWindow& AddEndWindow(Object& root) {
  // The card's centre, where the score and the record are placed from, stands above its middle.
  constexpr float kTop = 165;
  // The face runs from 165 down to -121, so it is 286 high and its middle lies at 22. The card
  // itself is 2 * 165 = 330 high, which keeps its own centre at 0, and the positions of the crown,
  // the header and the score count from there.
  constexpr float kBottom = -121;
  constexpr float kStarSize = 30;
  constexpr float kStarGap = 48;
  constexpr float kSlideSeconds = 0.45f;
  constexpr float kStarSeconds = 0.25f;
  constexpr float kStarLag = 0.12f;

  // The window starts inactive because EndWindow fills in the result and triggers its clip in
  // OnEnable. Activating the object is thus all it takes to show it.
  Object& window = root.Child("EndWindow").Stretch().Inactive();
  window.draw_order = theme::layer::kWindow;
  Object& curtain = window.Child("Curtain").Stretch();
  curtain.Add<Shape>(theme::kMidnight.WithAlpha(0.7f));
  curtain.Add<PointerArea>();
  auto& curtain_group = curtain.Add<CanvasGroup>(0.f);

  Object& card = window.Child("Window").Sized(theme::kWindowWidth, 2 * kTop);
  card.Child("Face")
      .At(0, (kTop + kBottom) / 2)
      .Sized(theme::kWindowWidth, kTop - kBottom)
      .Add<Slab>(theme::kCream, theme::kCardRadius, 6.f);
  Object& stars = card.Child("Stars").At(0, kTop - 32);
  std::array<Object*, 4> star_list{};
  for (int i = 0; i < 4; ++i) {
    // Subtracting 1.5 centres the four stars on their parent: they stand at -72, -24, 24 and 72,
    // which leaves 18 between neighbours of width 30.
    star_list[i] = &stars.Child("Star").At((i - 1.5f) * kStarGap, 0).Sized(kStarSize, kStarSize);
    star_list[i]->Add<Image>("icons/star", theme::kGold);
  }
  auto& stars_anim = stars.Add<Animator>(true);
  // The clip's function runs after AddEndWindow has returned, so it holds its own copy of the
  // local array. The stars themselves belong to the scene, which keeps the copied pointers usable.
  stars_anim.Define("Pop", [star_list, &stars] {
    Tween pops = tween::Sequence(stars);
    for (int i = 0; i < 4; ++i) {
      // The stars overlap in time. They start at 0, 0.12, 0.24 and 0.36 seconds, and the last one
      // is done after 0.61. They grow from whatever scale they have, so the window's own clip sets
      // them to 0 beforehand.
      pops = pops.Insert(static_cast<float>(i) * kStarLag,
                         tween::Scale(*star_list[i], 1, kStarSeconds).Eased(Ease::OutBack));
    }
    return pops;
  });
  stars_anim.SetDefault("Pop");

  // The header takes nearly the same spot as the score does when there is no new record, at a
  // height of 101. The two don't collide because ShowResult moves the score down to 56 whenever it
  // shows the header.
  Object& header = card.Child("NewRecord").At(0, 100).Sized(theme::kWindowWidth - 40, 32);
  AddText(header, "end_new_record", theme::Outlined(24, theme::kGold, theme::kMidnight, 2));
  Object& crown = card.Child("Crown").At(-64, 56).Sized(52, 52);
  crown.Add<Image>("kit/crown");
  // The label stays empty and gets no position here: EndWindow::ShowResult sets both each time the
  // window opens.
  auto& score = card.Child("Score").Sized(160, 56).Add<Label>("", theme::Bold(44, theme::kInk));
  Object& record = card.Child("Record").Sized(theme::kWindowWidth - 40, 64);
  AddText(record.Child("Caption").DockTop(24), "kit_best", theme::Bold(16, theme::kIndigo));
  auto& record_text =
      record.Child("Value").DockBottom(36).Add<Label>("", theme::Bold(28, theme::kIndigo));

  // The animator has to exist before EndWindow, which takes it as a part, but its clip can only be
  // defined after EndWindow, because the clip calls back into it.
  auto& show = window.Add<Animator>(true);
  auto& ending = window.Add<EndWindow>(EndWindow::Parts{.animation_ = show,
                                                        .window_RT = card,
                                                        .curtainCG_ = curtain_group,
                                                        .stars = star_list,
                                                        .starsAnim_ = stars_anim,
                                                        .newRecordHeaderObjects_ = header,
                                                        .newrecordCrown_ = crown,
                                                        .recordGO_ = record,
                                                        .currentScoreText_ = score,
                                                        .recordText_ = record_text});
  // Half the button's height is added because At places its centre. Its lower edge thus stays 18
  // above the face's lower edge, whatever the theme's button height is.
  card.Child("Close")
      .At(0, kBottom + 18 + theme::kButtonHeight / 2)
      .Sized(160, theme::kButtonHeight)
      .Add<SlabButton>(ButtonLook{.text = "kit_ok"},
                       Action{&ending, &EndWindow::DeactivateEndWindow});
  // The name must match the trigger in EndWindow::OnEnable, which has already moved the card off
  // the screen and made the curtain transparent. The card's slide and the curtain's fade run
  // together for 0.45 seconds, and only then does the callback start the stars.
  show.Define("EndWindowShow", [&card, &curtain_group, star_list, &ending] {
    for (Object* star : star_list) star->Scaled(0);
    return tween::Sequence(card)
        .Append(tween::Move(card, {0, 0}, kSlideSeconds).Eased(Ease::OutBack))
        .Join(tween::Fade(curtain_group, 1, kSlideSeconds))
        .AppendCallback({&ending, &EndWindow::PlayStarsAnimation});
  });
  return ending;
}

}  // namespace

void BuildScene(Object& root) {
  root.Child("Manager").Add<GameManager>();
  root.Add<AdaptingEventSystemDragThreshold>();
  GameScreen& screen = root.Add<GameScreen>(
      GameScreenLook{.title = "game_blocks", .backdrop = kBackdrop, .tutorial = Tutorial()});
  Object& stage = screen.BoardArea();
  Object& area = stage.Child("BoardAndTray");
  // Only the containers are made here. The boxes, the button and the board are added to them
  // below, so StatusPlacer can arrange the places without knowing what they hold.
  const StatusPlacer::Parts places{.board_and_tray = area,
                                   .board_slot = area.Child("BoardSlot"),
                                   .score = stage.Child("Score"),
                                   .best = stage.Child("Best"),
                                   .clear = stage.Child("Aid")};
  stage.Add<StatusPlacer>(places);
  // The stat box owns the caption and the panel, and only its value label is passed on: this one
  // to PointsEffect, which counts it up, and the record's straight to Game.
  Label& score = places.score.Add<StatBox>("kit_score", kBackdrop.Panel()).Value();
  Label& record = places.best.Add<StatBox>("kit_best", kBackdrop.Panel()).Value();
  AidButton& clear = AddClearButton(places.clear);

  Object& grid = places.board_slot.Child("Board");
  // The drag container, the board and the tray's manager all share this one resizer, so a change
  // to it affects the pieces in each of those places.
  auto& resizer = grid.Add<BoardResizer>(kSquareOffset);
  Object& play_area = root.Child("PlayArea").Stretch();
  // The drag container sits under this object rather than under the board, so that a dragged piece
  // is drawn over both the board and the tray.
  play_area.draw_order = theme::layer::kDragged;
  auto& drag = play_area.Child("Drag").Add<DraggingPieceContainer>(resizer);
  auto& board = grid.Add<Board>(resizer, drag);

  Object& shelf = AddShelf(area);
  const Object& spawn = shelf.Child("Spawn").Anchor(anchor::kRight).At(kSpawnDistance, 0);
  Object& tray = shelf.Child("Tray");
  tray.Add<PiecesAreaResizer>(grid);

  // Game gets references to its parts, so each of them must live as long as it does. The pop-up,
  // the bolts, the replay fade and the end window are handed over inactive. The tutorial can be
  // dereferenced because the screen was given one in its look above.
  auto& game = play_area.Add<Game>(
      Game::Parts{.board = board,
                  .tray = tray.Add<DraggablePieceManager>(board, resizer, spawn),
                  .tray_group = tray.Add<CanvasGroup>(),
                  .drag = drag,
                  .score_counter = places.score.Add<PointsEffect>(score),
                  .record_text = record,
                  .effects = root.Child("Effects").Stretch(),
                  .clear_button = clear,
                  .pop_up = root.Child("NoMoreMoves").Inactive().Add<NoMoreMoves>(),
                  .bolts = play_area.Child("Bolts").Inactive().Add<GameOverLightning>(),
                  .replay_fade = root.Child("ReplayFade").Inactive().Add<ReplayFade>().object(),
                  .tutorial = *screen.Tutorial(),
                  .end_window = &AddEndWindow(root).object()});
  clear.OnClick.Add(&game, &Game::ClickRewarded);
  screen.AddHomeButton({&game, &Game::ClickHome});
  // Emptying the board pays out its crowns, so in a run a restart would mint them without end.
  if (!InCrownRush()) screen.AddRestartButton({&game, &Game::PlayAgain});
}

}  // namespace merivalo::block_puzzle
