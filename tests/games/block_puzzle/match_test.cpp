/*
 * Plays the block game through the session: pieces are dragged from the tray, and board, score,
 * windows and preferences are read afterwards. Arrange begins a match with one known shape on a
 * chosen board, and Hold and Drop aim a piece at a square. A placement can clear lines, run down a
 * lightning's countdown or leave no move, which ends the match. The tray is locked while such
 * things play out, so the helpers wait for it before they touch a piece.
 */
#include "engine/anim/animator.h"
#include "engine/core/camera.h"
#include "engine/prefs/prefs.h"
#include "engine/render/label.h"
#include "engine/ui/canvas_group.h"
#include "games/block_puzzle/board.h"
#include "games/block_puzzle/controller.h"
#include "games/block_puzzle/game_manager.h"
#include "games/block_puzzle/standalone/windows.h"
#include "games/block_puzzle/tray.h"
#include "shell/frame/ads.h"
#include "support/app_test.h"

namespace merivalo::block_puzzle {
namespace {

constexpr auto kRecordKey = GameManager::PP_record______________;

class BlockMatch : public AppTest {
 protected:
  void SetUp() override { ASSERT_TRUE(StartGame("Blocks")); }

  // Looked up anew on each call, like the three below, since tests reload the scene and start new
  // matches.
  static Game& game() { return *Game::Instance; }
  static GameManager& settings() { return *GameManager::Instance; }
  static Board& board() { return *Scenes::FindComponent<Board>(); }
  static const auto& tray() { return Scenes::FindComponent<DraggablePieceManager>()->Pieces(); }

  void AwaitTray() {
    // A failed assertion here returns from this helper alone; the calling test runs on to its next
    // line.
    ASSERT_TRUE(session->WaitUntil([] { return !tray().empty() && game().IsInteractable(); }));
  }

  // A new match on `blocks`, in which every piece is `shape`.
  void Arrange(std::string_view shape, const Grid& blocks = {}) {
    // The shapes must be in place before InitGame deals from them. The blocks are set after it,
    // because a new match empties the board.
    settings().pieces_ = {{BlockColor::RED, {shape}}};
    game().InitGame();
    for (int i = 0; i < kSquareCount; ++i) {
      if (!blocks[i]) continue;
      board().At(kBoard.CellAt(i)).SetContent(ContentType::BLOCK, BlockColor::BLUE);
    }
    AwaitTray();
  }

  // Two blocks in the top left corner leave no room for two more.
  void ArrangeLastMove() {
    Grid blocks;
    // A checkerboard from the third square on: squares 0 and 1 are the sole free pair side by
    // side. Once a "11" lies there, each free square has a block or the edge to its left and
    // right, and no line is full.
    for (int i = 2; i < kSquareCount; ++i) blocks[i] = (i / kSide + i % kSide) % 2 == 0;
    Arrange("11", blocks);
  }

  // Leaves the piece in the air with its top left square over `corner`; the pointer stays down
  // until Release.
  void Hold(Cell corner) {
    AwaitTray();
    const Version& shape = tray()[0]->Info().GetSquares();
    const Rect square = board().At(corner).object().WorldRect();
    session->Press(tray()[0]->object().WorldPosition());
    // The piece floats one square above the pointer and is centred on it. For "11", 2 wide and 1
    // high, the pointer goes 1 square right of the target's top left corner and 2 squares below
    // it.
    session->Move(
        square.At(anchor::kTopLeft) + Vec2{shape.cols / 2.f, -shape.rows - 1} * square.Width(),
        0.2f);
  }

  void Drop(Cell corner) {
    Hold(corner);
    session->Release();
  }
};

TEST_F(BlockMatch, SixLinesAtOnceAreClearedScoredAndCountedUp) {
  // Three rows and three columns are filled except where they cross, so the 3 by 3 piece completes
  // all six at once.
  Arrange("111/111/111",
          GridOf(Lines{{0, 1, 2}, {0, 1, 2}}.Squares()) & ~GridOf(Version("111/111/111").cells));
  Drop({0, 0});
  EXPECT_TRUE(board().Blocks().none());
  // Nine for the blocks placed, 210 for the six lines.
  EXPECT_EQ(game().Score(), 219);
  EXPECT_NE(Scenes::Find("Combo"), nullptr);

  std::vector<std::string> shown;
  const Label& score = *FindAll("Score/Value")[0]->Get<Label>();
  for (int frame = 0; frame < 60; ++frame, session->Step()) {
    if (shown.empty() || shown.back() != score.Text()) shown.push_back(score.Text());
  }
  // The label climbs in fifths cut down to whole points: 219 / 5 gives 43. Four steps would lead
  // on to 215, so the last one shows the score itself.
  EXPECT_EQ(shown, (std::vector<std::string>{"43", "86", "129", "172", "219"}));
}

TEST_F(BlockMatch, APieceGoesBackFromABlockFromATapAndWhenTheFocusIsLost) {
  Arrange("11", GridOf({{5, 4}}));
  // The piece would cover columns 4 and 5, and the second is taken.
  Drop({4, 4});
  AwaitTray();
  session->Tap(tray()[0]->object().WorldPosition());

  Hold({0, 9});
  // While the piece hovers, its squares hold a preview. Losing the focus must clear that and end
  // the drag, so that the release afterwards places nothing.
  EXPECT_EQ(board().At({1, 9}).Content(), ContentType::TEMP_BLOCK);
  Engine::Current().SetAppFocused(false);
  Engine::Current().SetAppFocused(true);
  session->Release();
  AwaitTray();
  EXPECT_EQ(board().At({1, 9}).Content(), ContentType::EMPTY);
  EXPECT_EQ(game().Score(), 0);
  EXPECT_EQ(Scenes::Find("DraggingPiece"), nullptr);
}

TEST_F(BlockMatch, PiecesStillLandWhereAimedAfterTheWindowIsResized) {
  Arrange("1");
  Camera::SetScreenSize({1200, 1600});
  // Gives the layout time to settle, as Drop measures the target square where it then lies.
  session->Wait(0.5f);
  Drop({9, 9});
  EXPECT_EQ(board().Blocks(), GridOf({{9, 9}}));
}

TEST_F(BlockMatch, OnlyABeatenRecordWinsWhetherOrNotTheCountdownIsSkipped) {
  // The last move scores 2, which beats a record of 1 but merely equals one of 2, and that counts
  // as a loss.
  for (const int record : {1, 2}) {
    for (const bool skip : {false, true}) {
      Prefs().SetInt(kRecordKey, record);
      ArrangeLastMove();
      Drop({0, 0});
      ASSERT_TRUE(game().MatchEnded());
      EXPECT_EQ(Prefs().GetInt(kRecordKey), 2);
      if (skip) ASSERT_TRUE(session->TapWhenReady("NoThanks"));
      // The skipped countdown brings the end sooner, so a shorter wait has to do.
      session->Wait(skip ? 1.3f : 2.8f);
      ASSERT_TRUE(EndPopUp());
      EXPECT_EQ(EndPopUp()->Type(), record == 1 ? EndGamePopUpType::win : EndGamePopUpType::lose);
      ASSERT_TRUE(StartGame("Blocks"));
    }
  }
}

TEST_F(BlockMatch, AWatchedAdvertisementGivesANewChanceWithPiecesThatFitAndAClosedOneEndsIt) {
  ASSERT_TRUE(session->WaitUntil(ads::RewardedReady));
  // Six seconds of watching earn the reward, one does not.
  for (const auto& [seconds_watched, goes_on] : {std::pair{6.f, true}, {1.f, false}}) {
    ArrangeLastMove();
    Drop({0, 0});
    // With "11" as the sole shape no new piece could fit, so the full set has to be back before
    // the new chance deals.
    settings().pieces_ = CreatePieces();
    ASSERT_TRUE(session->TapWhenReady("NewChance"));
    session->Wait(seconds_watched);
    ASSERT_TRUE(session->Tap("Close"));
    session->Wait(4);
    ASSERT_EQ(EndPopUp() == nullptr, goes_on) << seconds_watched;
    if (!goes_on) break;
    EXPECT_FALSE(game().MatchEnded());
    EXPECT_TRUE(game().IsInteractable());
    EXPECT_TRUE(tray()[0]->Placeable());
    EXPECT_EQ(game().Score(), 2);
    EXPECT_TRUE(board().Blocks().any()) << "the board stays as it was";
  }
}

class BlockStorm : public BlockMatch {
 protected:
  // One lightning, on the first block of the top row, with two placements to go.
  void SetUp() override {
    BlockMatch::SetUp();
    settings().lightningThreshold_ = 0;
    settings().ratioAparicionRayo_ = 100;
    // Equal bounds fix the countdown at 2, and the ratio of 100 makes the lightning certain. These
    // settings have to stand before Arrange, which starts the match that plants it.
    settings().minThunderCountdown_ = settings().maxThunderCountdown_ = 2;
    Arrange("11111", GridOf({{0, 0}}));
    ASSERT_TRUE(board().At({0, 0}).HasLightning());
  }

  static int Lightnings() { return static_cast<int>(FindAll("Square/Lightning").size()); }
};

TEST_F(BlockStorm, ACountdownThatRunsOutEndsTheMatchAfterTheExplosion) {
  // The first placement takes the countdown from 2 to 1, the second to 0. Neither completes a
  // line, so nothing defuses it.
  Drop({0, 3});
  EXPECT_EQ(Lightnings(), 1);
  Drop({0, 5});
  session->Wait(0.9f);
  // In between, the match has not ended yet but takes no more input.
  EXPECT_FALSE(game().MatchEnded() || game().IsInteractable());
  session->Wait(0.2f);
  ASSERT_TRUE(game().MatchEnded());
  EXPECT_EQ(Scenes::Find("NoMoreMoves")->Get<Animator>()->Current(), "LightingExplode");
  EXPECT_EQ(board().At({0, 0}).Content(), ContentType::EMPTY);
}

TEST_F(BlockStorm, ClearingItsLineOnTheLastMoveDefusesIt) {
  // Columns 0 to 4 of the top row are now full; the second drop adds 5 to 9 just as the countdown
  // runs out.
  for (int col = 1; col < 5; ++col) {
    board().At({col, 0}).SetContent(ContentType::BLOCK, BlockColor::RED);
  }
  Drop({0, 3});
  Drop({5, 0});
  AwaitTray();
  EXPECT_FALSE(board().At({0, 0}).HasLightning());
  // The second refill may plant the next.
  EXPECT_EQ(Lightnings(), 1);
}

TEST_F(BlockStorm, ARestartCallsTheExplosionOff) {
  Drop({0, 3});
  Drop({0, 5});
  ASSERT_TRUE(session->Tap("Restart"));
  // Long enough for the explosion, about a second after the drop, to have ended the match had it
  // still been pending.
  session->Wait(4);
  EXPECT_FALSE(game().MatchEnded());
  EXPECT_TRUE(game().IsInteractable());
  EXPECT_EQ(game().Score(), 0);
}

TEST_F(BlockStorm, TheFirstClearIsFreeAndTheNextCostsAnAdvertisement) {
  ASSERT_TRUE(session->TapWhenReady("Clear"));
  EXPECT_TRUE(board().Blocks().none());
  // The default of 1 shows that a 0 was really written: the free clear is spent.
  EXPECT_EQ(Prefs().GetInt("iombngf78al\xEF\xBF\xBDhifpwna8mx", 1), 0);

  // Keeps new lightning away, so that the two drops cannot end the match.
  settings().ratioAparicionRayo_ = 0;
  Drop({0, 3});
  Drop({0, 5});
  ASSERT_TRUE(session->TapWhenReady("Clear"));
  // The tap alone clears nothing; both pieces of five stay until the advertisement has been
  // watched.
  EXPECT_EQ(board().Blocks().count(), 10u);
  ASSERT_TRUE(session->WatchAd());
  EXPECT_TRUE(session->WaitUntil([] { return board().Blocks().none(); }));
  EXPECT_FALSE(game().MatchEnded());
}

TEST_F(BlockMatch, InCrownRushAPlacementThatWinsDoesNotAlsoLose) {
  CrownRushManager& rush = *CrownRushManager::Instance;
  // The same last move scores 2 * 1 = 2 or 2 * 5 = 10. Ten wins, and although no piece fits any
  // more either, the loss must not follow.
  for (const int points_per_block : {1, 5}) {
    rush.activo = true;
    // The scene is loaded again so that it opens in the mode just switched on.
    Scenes::Reload();
    session->Wait(5);
    EXPECT_FALSE(session->CanTap("Restart"));
    settings().pointsPerBlock_ = points_per_block;
    ArrangeLastMove();
    Drop({0, 0});
    const bool won = game().Score() >= 10;
    EXPECT_EQ(rush.iJuego, won ? 1 : 0);
    EXPECT_EQ(FindAll("RushLose").empty(), won);
    EXPECT_EQ(Scenes::Find("NoMoreMoves"), nullptr);
    Scenes::Load(kMenuScene);
    session->Wait(2);
    ASSERT_TRUE(StartGame("Blocks"));
  }
}

TEST_F(BlockMatch, OpeningTheGameSwitchesTheAppsSoundByItsOwnStoredFlag) {
  // The app's switch as the game opens, the game's flag (-1: never stored), and the sound after.
  const struct {
    bool before;
    int flag;
    bool after;
  } cases[] = {{false, 1, true}, {true, 0, false}, {false, -1, true}, {true, 1, true}};
  for (const auto& [before, flag, after] : cases) {
    Scenes::Load(kMenuScene);
    // Set in the menu, so that opening the game is what changes it.
    session->Wait(0.5f);
    AudioManager::Instance->SetVolume(before);
    if (flag < 0) {
      // Both keys go, as earlier rounds have stored them. The game then turns the sound on and
      // stores 1.
      Prefs().DeleteKey(GameManager::PP_audioOnOff__________);
      Prefs().DeleteKey(GameManager::PP_gameLaunched________);
    } else {
      Prefs().SetInt(GameManager::PP_audioOnOff__________, flag);
    }
    ASSERT_TRUE(StartGame("Blocks"));
    EXPECT_EQ(AudioManager::Instance->GetVolume(), after) << before << " " << flag;
    EXPECT_EQ(Prefs().GetInt(GameManager::PP_audioOnOff__________, -1), after);
  }
}

TEST_F(BlockMatch, TheOwnPauseWindowSwitchesTheSoundAndUnlocksTheTray) {
  AwaitTray();
  Object& window = Scenes::Root().Child("OwnPause");
  Object& toggle = window.Child("Toggle");
  auto& animator = window.Add<Animator>();
  auto& pause = window.Add<Pause>(
      SoundWindow::Parts{{window.Add<CanvasGroup>(), animator}, toggle, window.Child("Buttons")});
  // Hiding ends with a callback that closes the pause. The tray thus stays locked for the 0.2
  // seconds of the tween, which the two checks at the end rely on.
  animator.Define("PauseShow", [] { return Tween(); }).Define("PauseHide", [&] {
    return tween::Scale(window, 0, 0.2f).OnComplete({&pause, &Pause::DeactivatePauseWindow});
  });

  game().PressPauseButton();
  pause.Initialize();
  pause.ClickToggle();
  EXPECT_FALSE(AudioManager::Instance->GetVolume());
  // The switch is mirrored to show that it is off.
  EXPECT_EQ(toggle.scale.x, -1);
  EXPECT_EQ(Prefs().GetInt(GameManager::PP_audioOnOff__________, -1), 0);
  pause.PressClosePauseWindow();
  EXPECT_FALSE(game().IsInteractable());
  AwaitTray();
}

TEST_F(BlockMatch, TheOwnEndWindowStoresABeatenRecordAndShowsItsCrownInPlaceOfTheOldOne) {
  // Built inactive, because the window takes its score and record at the moment it is activated.
  Object& window = Scenes::Root().Child("OwnEnd").Inactive();
  Object &star = window.Child("Star"), &crown = window.Child("Crown"), &old = window.Child("Old");
  auto& score = window.Child("Score").Add<Label>();
  auto& animator = window.Add<Animator>().Define("EndWindowShow", [] { return Tween(); });
  // One star fills all four places, and the crown and the old record each serve two parts, as the
  // test looks only at the score and at which of the two is active.
  window.Add<EndWindow>(EndWindow::Parts{animator,
                                         window,
                                         window.Add<CanvasGroup>(),
                                         {&star, &star, &star, &star},
                                         star.Add<Animator>(),
                                         crown,
                                         crown,
                                         old,
                                         score,
                                         old.Add<Label>()});
  for (const int record : {1, 2}) {
    Prefs().SetInt(kRecordKey, record);
    Arrange("11");
    Drop({0, 0});
    window.SetActive(true);
    EXPECT_EQ(score.Text(), "2");
    EXPECT_EQ(Prefs().GetInt(kRecordKey), 2);
    EXPECT_EQ(crown.ActiveSelf(), record == 1);
    EXPECT_EQ(old.ActiveSelf(), record == 2);
    // Switched off again so that the next round's activation fills it anew.
    window.SetActive(false);
  }
}

TEST_F(BlockMatch, TheScenesOwnEndWindowShowsTheMatchAndANewMatchPutsItAway) {
  Object* window = Scenes::Root().Find("EndWindow");
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->ActiveSelf());
  // A record of 5 stays unbeaten by the 2 points scored, so the window shows both numbers and no
  // crown.
  Prefs().SetInt(kRecordKey, 5);
  Arrange("11");
  Drop({0, 0});
  window->SetActive(true);
  session->Wait(1);
  EXPECT_EQ(window->FindDescendant("Score")->Get<Label>()->Text(), "2");
  EXPECT_EQ(window->FindDescendant("Value")->Get<Label>()->Text(), "5");
  EXPECT_FALSE(window->FindDescendant("Crown")->ActiveSelf());
  // After a second the opening animation must have brought the inner window to rest at its place.
  EXPECT_EQ(window->Find("Window")->LocalPosition(), Vec2{});
  ASSERT_TRUE(session->Tap(*window->FindDescendant("Close")));
  EXPECT_FALSE(window->ActiveSelf());

  window->SetActive(true);
  game().InitGame();
  EXPECT_FALSE(window->ActiveSelf());
}

}  // namespace
}  // namespace merivalo::block_puzzle
