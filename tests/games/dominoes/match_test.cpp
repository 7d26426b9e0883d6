#include <gtest/gtest.h>

#include <algorithm>

#include "driver/match.h"
#include "engine/audio/audio_source.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/canvas_group.h"
#include "games/dominoes/controller.h"
#include "games/dominoes/hand.h"
#include "games/dominoes/opponent.h"
#include "games/dominoes/scene_manager.h"
#include "games/dominoes/table_view.h"
#include "games/dominoes/tile_view.h"
#include "games/dominoes/windows.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/frame/pause_menu.h"
#include "shell/kit/slab_button.h"
#include "shell/texts/translate.h"
#include "support/challenge_test.h"

namespace merivalo::dominoes {
namespace {

class DominoesMatch : public ChallengeTest {
 protected:
  void SetUp() override { ASSERT_TRUE(StartGame("Dominoes")); }

  static DO_Game& Game() { return *DO_Game::Instance; }

  // Every tile once: on the table, in a hand or face down; the face-up copies follow the hidden
  // hand. Asked while nothing flies, on the player's turn.
  static std::string Broken() {
    Tiles all;
    for (const DO_Piece& laid : Game().Line().Pieces()) all.push_back(laid.values_);
    for (const DO_MyPiece* piece : Game().Hand()) all.push_back(piece->Values());
    Tiles hidden, copies;
    for (const DO_OponentsPiece& piece : Game().OpponentsHand()) hidden.push_back(piece.values_);
    for (const TileFace* copy : Game().OpponentsCopies()) copies.push_back(copy->Values());
    all.insert(all.end(), hidden.begin(), hidden.end());
    for (const DO_RemainingPiece* entry : Game().RemainingPieces()) {
      if (!entry->AlreadyUsed()) all.push_back(entry->Values());
    }
    for (Tile& tile : all) {
      if (tile[0] > tile[1]) std::swap(tile[0], tile[1]);
    }
    std::ranges::sort(all);
    if (all != GenerateAllPieces()) return "a tile is lost or doubled";
    return hidden == copies ? "" : "the face-up copies differ from the hidden hand";
  }

  // Waits for the player's turn with a tile that can be laid.
  bool AwaitPlayersMove() {
    return session->WaitUntil(
        [] { return Game().MayPress() && CanPlay(HandTiles(), Game().Line()); }, 60);
  }
  static Tiles HandTiles() {
    Tiles tiles;
    for (const DO_MyPiece* piece : Game().Hand()) tiles.push_back(piece->Values());
    return tiles;
  }
  static DO_MyPiece* Fitting(DO_Branch where) {
    for (DO_MyPiece* piece : Game().Hand()) {
      if (Game().Line().WherePlace(piece->Values()) == where) return piece;
    }
    return nullptr;
  }
};

TEST_F(DominoesMatch, TheBotsMatchesKeepEveryTileAndEndAtAHundred) {
  merivalo::Match match(*session, "Dominoes");
  std::string broken;
  match.PlayUntil([&] {
    if (broken.empty() && Game().MayPress()) broken = Broken();
    return false;
  });
  EXPECT_EQ(broken, "");
  EXPECT_TRUE(Game().MyTotalScore() >= 100 || Game().OpponentTotalScore() >= 100);
  // Won or lost, the final total may set the record.
  EXPECT_GE(Prefs().GetInt("Record_Domino"), Game().MyTotalScore());
}

// A press and a release in one frame is a tap: a tile that fits both ends of a longer line, alike
// or not, comes back at once and gives the hand back, with no end lit; and one that fits one end is
// laid there.
TEST_F(DominoesMatch, AQuickTapLaysATileOrSendsItBack) {
  merivalo::Match match(*session, "Dominoes");
  const auto both = [] {
    return Game().MayPress() && !Game().Line().OnlyFirst() && !Game().Line().Empty() &&
           Fitting(DO_Branch::BOTH);
  };
  for (int played = 0; played < 8 && !both(); ++played) {
    match.PlayUntil(both);
    if (!both()) match.Replay();
  }
  ASSERT_TRUE(both()) << "no tile that fits both ends came up";
  const int laid = Game().Line().PieceAmount();
  const Vec2 at = Fitting(DO_Branch::BOTH)->object().WorldPosition();
  session->Press(at);
  session->Release();
  EXPECT_TRUE(session->WaitUntil([] { return Game().MayPress(); }, 2));
  session->Wait(0.5f);
  EXPECT_EQ(Game().Line().PieceAmount(), laid);
  EXPECT_FALSE(Game().Table().Mark(0).ActiveSelf() || Game().Table().Mark(1).ActiveSelf());

  DO_MyPiece* single =
      Fitting(DO_Branch::LEFT) ? Fitting(DO_Branch::LEFT) : Fitting(DO_Branch::RIGHT);
  if (!single) return;
  session->Press(single->object().WorldPosition());
  session->Release();
  session->Wait(0.1f);
  EXPECT_EQ(Game().Line().PieceAmount(), laid + 1);
}

// A pause sends a lifted tile back, so that a release while it lasts leaves nothing hanging; and
// the computer neither thinks nor flies meanwhile.
TEST_F(DominoesMatch, APauseReturnsTheLiftedTileAndHoldsTheComputer) {
  ASSERT_TRUE(AwaitPlayersMove());
  DO_MyPiece* piece = nullptr;
  for (DO_MyPiece* candidate : Game().Hand()) {
    if (Game().Line().Fits(candidate->Values())) piece = candidate;
  }
  ASSERT_NE(piece, nullptr);
  session->Press(piece->object().WorldPosition());
  session->Move(piece->object().WorldPosition() + Vec2{0, 40}, 0.3f);
  ASSERT_TRUE(Game().IsDragging());
  PauseMenu::instance->Show();
  session->Step(3);
  session->Release();
  session->Wait(1);
  ASSERT_TRUE(session->Tap("Resume"));
  ASSERT_TRUE(session->WaitUntil([] { return Game().MayPress(); }, 3));
  EXPECT_FALSE(Game().IsDragging());

  const DO_Branch where = Game().Line().WherePlace(piece->Values());
  if (where == DO_Branch::BOTH && !Game().Line().OnlyFirst()) return;
  ASSERT_TRUE(session->Tap(piece->object()));
  const int laid = Game().Line().PieceAmount();
  ASSERT_TRUE(session->WaitUntil([] { return !Game().PlayersTurn(); }, 2));
  if (Game().OpponentsHand().empty()) return;
  ASSERT_TRUE(session->Tap("Pause"));
  session->Wait(4);
  EXPECT_EQ(Game().Line().PieceAmount(), laid);
  ASSERT_TRUE(session->Tap("Resume"));
  EXPECT_TRUE(session->WaitUntil([laid] { return Game().Line().PieceAmount() > laid; }, 5));
}

// A new match in the middle of the computer's draw stops it: the new deal keeps its fourteen
// face-down tiles until someone of the new match draws.
TEST_F(DominoesMatch, ARestartStopsWhatTheLastRoundLeftRunning) {
  merivalo::Match match(*session, "Dominoes");
  const auto computer_draws = [] {
    return Game().BoneyardWindow().object().Active() && Game().BoneyardWindow().Group().alpha == 0;
  };
  for (int played = 0; played < 8 && !computer_draws(); ++played) {
    match.PlayUntil(computer_draws);
    if (!computer_draws()) match.Replay();
  }
  ASSERT_TRUE(computer_draws()) << "the computer never drew";
  ASSERT_TRUE(session->Tap("Options"));
  ASSERT_TRUE(session->TapWhenReady("Restart"));
  // Less than the computer's first move, and nobody else moves meanwhile.
  session->Wait(1.1f);
  EXPECT_EQ(Game().Round(), 1);
  EXPECT_EQ(Game().RemainingPieceAmount(), 14);
  EXPECT_LE(Game().OpponentsHand().size(), 7u);
  EXPECT_EQ(Broken(), "");
}

// Many rounds of a match may end in the lead; one completion is counted, once the match is over.
TEST_F(DominoesMatch, AChallengeCountsOnceAMatch) {
  StartWithChallenge(MiniGames::DOMINOES, Reto::etipoReto::domino_ganardiferencia, 1);
  merivalo::Match match(*session, "Dominoes");
  int most = 0;
  match.PlayUntil([&] {
    most = std::max(most, RetosManager::Instance->CompletedToday());
    return false;
  });
  EXPECT_LE(most, 1);
  EXPECT_LE(RetosManager::Instance->CompletedToday(), 1);
}

// Equal points crown nobody; the reshuffle carries the advertisement's mark once the free one is
// spent.
TEST_F(DominoesMatch, TheWindowsShowTheCrownAndTheOffer) {
  DO_EndRoundWindow& end = Game().EndRoundWindow();
  const struct {
    int computer, player;
    bool computers_crown, players_crown;
  } rounds[] = {{5, 5, false, false}, {3, 7, false, true}, {9, 0, true, false}};
  for (const auto& round : rounds) {
    end.SetTexts(round.computer, round.player, 0, 0);
    EXPECT_EQ(end.OpponentCrownShown(), round.computers_crown) << round.computer;
    EXPECT_EQ(end.PlayerCrownShown(), round.players_crown) << round.player;
  }

  DO_RemainingPiecesWindow& boneyard = Game().BoneyardWindow();
  boneyard.object().SetActive(true);
  ASSERT_TRUE(session->WaitUntil(ads::RewardedReady));
  for (const int free_left : {1, 0}) {
    Prefs().SetInt("PP_dominoREwardeds", free_left);
    session->Step();
    EXPECT_TRUE(boneyard.AdButton().object().Active());
    EXPECT_EQ(boneyard.AdButton().object().Find("AdMark") &&
                  boneyard.AdButton().object().Find("AdMark")->ActiveSelf(),
              free_left == 0);
  }
}

TEST_F(DominoesMatch, TheWindowsThatNothingOpensStillDoTheirWork) {
  auto* end = Scenes::FindComponent<DO_EndGameWindow>();
  ASSERT_NE(end, nullptr);
  end->SetTexts(104, 38);
  EXPECT_TRUE(end->WinShown());
  EXPECT_EQ(end->WinText(), "Points: 104");
  end->SetTexts(61, 100);
  EXPECT_FALSE(end->WinShown());
  EXPECT_EQ(end->LoseText(), "Computer · Points: 100\nYou · Points: 61");
  end->SetTexts(50, 50);
  EXPECT_FALSE(end->WinShown()) << "a tie is no win";
  EXPECT_EQ(CountEvents({"end_game", "\"win\""}), 1);
  EXPECT_EQ(CountEvents({"end_game", "\"lose\""}), 2);

  // The pages of either game behind the choice between them.
  auto* menu = Scenes::FindComponent<DO_HowToPlayMenu>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->ChoosingMode());
  menu->PressBlocked();
  EXPECT_FALSE(menu->ChoosingMode());
  EXPECT_EQ(menu->Mode(), DO_GameMode::BLOCKED);
  ASSERT_EQ(menu->TotalSteps(), 4);
  for (int page = 0; page < 5; ++page) menu->PressNext();
  EXPECT_EQ(menu->CurrentStep(), 3) << "the next button stops at the last page";
  EXPECT_EQ(menu->Description(), PageText(Translate("DO_tuto_DO_Block_4")));
  EXPECT_EQ(menu->Description().find("<br>"), std::string::npos);
  menu->Initialize();
  EXPECT_TRUE(menu->ChoosingMode());
  menu->PressClassic();
  EXPECT_EQ(menu->CurrentStep(), 0);
  EXPECT_EQ(menu->Description(), PageText(Translate("DO_tuto_DO_Classic_1")));

  auto* pop_up = Scenes::FindComponent<DO_PopUp>();
  ASSERT_NE(pop_up, nullptr);
  pop_up->SetWinWindow("01:25", true);
  EXPECT_TRUE(pop_up->WinShown() && !pop_up->HelpShown() && pop_up->NewRecordShown());
  EXPECT_EQ(pop_up->TimeText(), "01:25");
  EXPECT_TRUE(pop_up->Shown());
  pop_up->SetWinWindow("00:40", false);
  EXPECT_FALSE(pop_up->NewRecordShown());
  pop_up->SetHelpWindow();
  EXPECT_TRUE(pop_up->HelpShown() && !pop_up->WinShown());
}

// Each press of the options' buttons gives one click, not one from the button and one more from
// what it does.
TEST_F(DominoesMatch, TheOptionsButtonsClickOnce) {
  const auto clicks = [] {
    int playing = 0;
    for (const Object* root : {&Scenes::PersistentRoot(), &Scenes::Root()}) {
      for (const AudioSource* source : root->GetAllInChildren<AudioSource>()) {
        if (source->IsPlaying() && source->clip == Clip("shell/click")) ++playing;
      }
    }
    return playing;
  };
  ASSERT_TRUE(session->Tap("Options"));
  session->Wait(1);
  ASSERT_TRUE(session->TapWhenReady("HowToPlay"));
  session->Step(2);
  EXPECT_EQ(clicks(), 1);
  session->Wait(1);
  ASSERT_TRUE(session->Tap("Close"));
  session->Step(2);
  EXPECT_EQ(clicks(), 1) << "back from the pages";
  session->Wait(1);

  auto* menu = Scenes::FindComponent<DO_HowToPlayMenu>();
  ASSERT_NE(menu, nullptr);
  menu->PressBlocked();
  session->Step(2);
  EXPECT_EQ(clicks(), 0) << "a choice of mode clicks through its button";
}

TEST_F(DominoesMatch, TheScenesOwnChangeFadesOutBeforeItLoads) {
  ASSERT_TRUE(DO_GameManager::Instance);
  DO_GameManager::Instance->FadeToChangeScene("Menu");
  session->Step();
  EXPECT_EQ(Scenes::ActiveName(), "Dominoes") << "not before the fade";
  EXPECT_TRUE(session->WaitUntil([] { return Scenes::ActiveName() == "Menu"; }, 2));
}

TEST_F(DominoesMatch, TheFirstReshuffleIsFreeAndLeavesAFittingTileFirst) {
  ASSERT_TRUE(session->WaitUntil(ads::RewardedReady));
  merivalo::Match match(*session, "Dominoes");
  match.PlayUntil([] {
    const DO_RemainingPiecesWindow& window = Game().BoneyardWindow();
    return window.object().Active() && window.Group().interactable;
  });
  if (!Game().BoneyardWindow().object().Active()) GTEST_SKIP() << "the player never drew";
  const std::size_t hand = Game().Hand().size();
  const bool fitting_left =
      std::ranges::any_of(Game().RemainingPieces(),
                          [](const DO_RemainingPiece* entry) {
                            return !entry->AlreadyUsed() && Game().Line().Fits(entry->Values());
                          }) ||
      std::ranges::any_of(Game().OpponentsHand(), [](const DO_OponentsPiece& piece) {
        return Game().Line().Fits(piece.values_);
      });
  ASSERT_TRUE(session->Tap(Game().BoneyardWindow().AdButton().object()));
  EXPECT_EQ(Prefs().GetInt("PP_dominoREwardeds", 1), 0);
  EXPECT_EQ(Game().Hand().size(), hand);
  EXPECT_EQ(Broken(), "");
  if (fitting_left) EXPECT_TRUE(Game().Line().Fits(Game().Hand().front()->Values()));
}

}  // namespace
}  // namespace merivalo::dominoes
