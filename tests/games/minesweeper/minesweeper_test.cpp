/*
 * Checks flooding, solving and mine laying on a bare field, then plays matches by tapping squares.
 * The match tests look up the mines in the field, so they can dig or hit one on purpose despite
 * the random layout. A match goes from the choice of difficulty, which lays the mines, to digging,
 * and ends in a win or, after a mine, in an offer to go on.
 */
#include "engine/prefs/prefs.h"
#include "games/minesweeper/board_view.h"
#include "games/minesweeper/controller.h"
#include "games/minesweeper/rules.h"
#include "shell/frame/ads.h"
#include "shell/frame/generic_tutorial.h"
#include "support/challenge_test.h"

namespace merivalo::minesweeper {
namespace {

TEST(MinesweeperRules, AnEmptySquareFloodsItsRegionAndRimAndTakesTheirFlags) {
  Minefield field;
  // With these mines the flood from (0, 0) opens columns 0 to 2 of rows 0 to 2 and stops there.
  field.PlaceMine({3, 0});
  field.PlaceMine({3, 1});
  field.PlaceMine({0, 3});
  field.ToggleFlag({1, 0});
  const std::vector<Cell> opened = field.Open({0, 0});
  // The region: (0..1, 0..1) and (0, 2) are empty; the rim holds numbers.
  for (const Cell cell : {Cell{0, 0}, Cell{1, 0}, Cell{2, 0}, Cell{0, 1}, Cell{2, 2}, Cell{0, 2}}) {
    EXPECT_TRUE(field.At(cell).abierto) << cell.column << "," << cell.row;
  }
  EXPECT_FALSE(field.At({3, 0}).abierto);
  EXPECT_FALSE(field.At({1, 0}).marcadoMina) << "the flood takes flags away";
  EXPECT_EQ(field.Flags(), 0);
  // It touches both mines of column 3, at rows 0 and 1.
  EXPECT_EQ(field.At({2, 0}).numMinasCerca, 2);
  EXPECT_LT(opened.size(), static_cast<size_t>(kBoard.Count()));
}

TEST(MinesweeperRules, AMineOpensAloneAndTheFieldIsSolvedWhenOnlyMinesAreClosed) {
  Minefield field;
  field.PlaceMine({9, 14});
  EXPECT_EQ(field.Open({9, 14}).size(), 1);
  // Solved wants the mine closed, so the one just opened is closed again first.
  field.ResetCasilla({9, 14});
  field.ToggleFlag({8, 14});
  EXPECT_FALSE(field.Solved());
  field.Open({0, 0});
  EXPECT_TRUE(field.Solved()) << "one flood opens the rest, whatever the flags said";
}

TEST(MinesweeperRules, MinesNeverOutnumberTheSquares) {
  Minefield field;
  Rng rng(4);
  field.PlaceMines(1000, rng);
  int mines = 0;
  for (const Square& square : field.Squares().Values()) mines += square.tieneMina;
  // A request for 1000 is cut to one less than the board, which leaves a square to open.
  EXPECT_EQ(mines, kBoard.Count() - 1);
}

class MinesweeperMatch : public ChallengeTest {
 protected:
  static Ctr_GameBuscaminas& Game() { return *Ctr_GameBuscaminas::Instance; }
  // The level numbers both the button and the entry in lMinasDificultad. Mines are laid by this
  // choice, so Find is of use only afterwards.
  void Choose(int level) {
    ASSERT_TRUE(session->WaitUntil([] { return Game().ChoosingDifficulty(); }));
    ASSERT_TRUE(session->TapWhenReady("Level" + std::to_string(level)));
    ASSERT_TRUE(session->WaitUntil([] { return Game().Playing(); }));
    session->Wait(0.5f);
  }
  // The first closed square in board order, with or without a mine as asked, or nothing when none
  // is left.
  std::optional<Cell> Find(bool mine) const {
    for (const Cell cell : kBoard.Cells()) {
      if (Game().Field().At(cell).tieneMina == mine && !Game().Field().At(cell).abierto)
        return cell;
    }
    return std::nullopt;
  }
  void TapSquare(Cell cell) { session->Tap(Game().View().WorldCenterOf(cell)); }
  // One tap may flood many squares, so the field is searched again after each. The Playing check
  // ends the loop if the match stops while closed squares remain, where further taps would change
  // nothing.
  void WinByDigging() {
    while (const auto safe = Find(false)) {
      TapSquare(*safe);
      if (HasFatalFailure() || !Game().Playing()) return;
    }
  }
};

TEST_F(MinesweeperMatch, AFirstPlaysTutorialStaysOpenUntilItIsClosed) {
  Launch();
  ASSERT_TRUE(session->Open("Buscaminas"));
  session->Wait(2);
  const auto* tutorial = Scenes::FindComponent<GenericTutorial>();
  ASSERT_TRUE(tutorial);
  EXPECT_TRUE(tutorial->Shown());
  EXPECT_FALSE(Game().ChoosingDifficulty()) << "the difficulty comes after the tutorial";
  // Already noted as seen while it is still open, not when it is closed.
  EXPECT_EQ(Prefs().GetInt("buscaminas_tutorial"), 1);
}

TEST_F(MinesweeperMatch, ATapOnAnOpenSquareIsRefused) {
  ASSERT_TRUE(StartGame("Buscaminas"));
  Choose(0);
  // Kept in a variable, because once it is open Find would return another square.
  const Cell safe = *Find(false);
  TapSquare(safe);
  ASSERT_TRUE(Game().Field().At(safe).abierto);
  EXPECT_FALSE(RefusalHeard());
  TapSquare(safe);
  EXPECT_TRUE(session->WaitUntil(RefusalHeard, 0.2f));
}

TEST_F(MinesweeperMatch, FlagsCountDownBelowZeroAndTheMinesAreLaidOnTheChoice) {
  ASSERT_TRUE(StartGame("Buscaminas"));
  EXPECT_EQ(Game().Field().Flags(), 0);
  Choose(2);
  EXPECT_EQ(Game().MinasSinMarcar(), lMinasDificultad[2]);
  ASSERT_TRUE(session->TapWhenReady("Flag"));
  for (int column = 0; column < numColumnas; ++column) {
    // Ten columns of four rows make 40 flags, and the counter takes off each one, even past zero.
    for (int row = 0; row < 4; ++row) TapSquare({column, row});
  }
  EXPECT_EQ(Game().MinasSinMarcar(), lMinasDificultad[2] - 40);
  // Digging a flagged square, and whatever its flood reaches, gives their flags back.
  ASSERT_TRUE(session->TapWhenReady("Shovel"));
  Cell safe{0, 0};
  while (Game().Field().At(safe).tieneMina) ++safe.column;
  TapSquare(safe);
  ASSERT_TRUE(Game().Field().At(safe).abierto);
  EXPECT_EQ(Game().MinasSinMarcar(), lMinasDificultad[2] - Game().Field().Flags());
  const int shown = Game().MinasSinMarcar();
  // Lowers the counter by one without any flag being set.
  Game().ReduceMines();
  EXPECT_EQ(Game().MinasSinMarcar(), shown - 1);
}

TEST_F(MinesweeperMatch, AMineWithAnAdvertisementOffersToGoOnAndTheSquareClosesAgain) {
  StartWithChallenge(MiniGames::BUSCAMINAS, Reto::etipoReto::buscaminas_dificultad, 1);
  Choose(1);
  // The offer depends on a rewarded advertisement, so one has to be ready before the mine is hit.
  ASSERT_TRUE(session->WaitUntil(ads::RewardedReady));
  const Cell mine = *Find(true);
  TapSquare(mine);
  ASSERT_TRUE(session->TapWhenReady("KeepPlaying")) << "the first continue is free";
  ASSERT_TRUE(session->WaitUntil([] { return Game().Playing(); }));
  // The mine must close again, or the field could not count as solved and the win below would not
  // come.
  EXPECT_FALSE(Game().Field().At(mine).abierto);
  WinByDigging();
  ASSERT_TRUE(session->WaitUntil([] { return EndPopUp() != nullptr; }));
  EXPECT_EQ(EndPopUp()->Type(), EndGamePopUpType::win);
  EXPECT_EQ(RetosManager::Instance->CompletedToday(), 1);
}

TEST_F(MinesweeperMatch, AnEasyWinMissesTheChallengeAndDecliningToGoOnLoses) {
  StartWithChallenge(MiniGames::BUSCAMINAS, Reto::etipoReto::buscaminas_dificultad, 1);
  // The challenge asks for level 1, so this win at level 0 leaves the count at 0.
  Choose(0);
  WinByDigging();
  ASSERT_TRUE(session->WaitUntil([] { return EndPopUp() != nullptr; }));
  EXPECT_EQ(RetosManager::Instance->CompletedToday(), 0);

  ASSERT_TRUE(StartGame("Buscaminas"));
  Choose(0);
  ASSERT_TRUE(session->WaitUntil(ads::RewardedReady));
  TapSquare(*Find(true));
  // Closing the panel turns the offer down, and the match is lost at once.
  ASSERT_TRUE(session->TapWhenReady("RewardedPanel/Window/Close"));
  ASSERT_TRUE(session->WaitUntil([] { return EndPopUp() != nullptr; }));
  EXPECT_EQ(EndPopUp()->Type(), EndGamePopUpType::lose);
  EXPECT_FALSE(Game().Playing());
}

}  // namespace
}  // namespace merivalo::minesweeper
