/*
 * Exercises the parts that card games share on a bare scene: the result panel, the end of a match,
 * a flying card, a hand of tappable cards and the tutorial. The fixture joins a minimal game to a
 * result panel, so the end of a match can be read from the panel. Tests move time on by hand with
 * Run and Step.
 */
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/render/label.h"
#include "games/common/cards/card_art.h"
#include "games/spanish_cards/common/card_game.h"
#include "games/spanish_cards/common/card_tutorial.h"
#include "games/spanish_cards/common/flying_card.h"
#include "games/spanish_cards/common/named_hand.h"
#include "games/spanish_cards/common/panels.h"
#include "games/spanish_cards/notation.h"
#include "shell/texts/set_text.h"
#include "support/pointer_test.h"

namespace merivalo::spanish_cards {
namespace {

class BareGame : public Juego {
 public:
  explicit BareGame(Fixtures fixtures) : Juego(fixtures) {}

  // Tests clear this flag to make GameState() report a stopped game without calling Terminar,
  // which would also stop the clock.
  bool running = true;
  bool GameState() const override { return running; }
};

class CardFramework : public PointerTest {
 protected:
  // Must be declared before game: members are built in this order, and game's initializer takes
  // the address of result.
  Ctrl_Resultado& result = Root().Child("Result").Add<Ctrl_Resultado>();
  BareGame& game = Root().Add<BareGame>(
      Juego::Fixtures{Root().Child("Stock").At(-100, 0), Root(), nullptr, &result});
};

TEST_F(CardFramework, TheVerdictFollowsTheScoresAndWhetherPointsAreBad) {
  const struct {
    int human, computer;
    bool bad;
    const char* verdict;
    Object* decoration;
  } kCases[] = {{100, 0, true, "kit_you_lose", result.goLose},
                {0, 100, true, "kit_you_win", result.goWin},
                {50, 50, true, "kit_draw", result.goDraw},
                {3, 2, false, "kit_you_win", result.goWin},
                {2, 3, false, "kit_you_lose", result.goLose}};
  // One panel serves all the cases, so each call must also switch off the decoration of the case
  // before. With bad points 100 to 0 loses; otherwise 3 to 2 wins.
  for (const auto& [human, computer, bad, verdict, decoration] : kCases) {
    result.SetPuntos(human, computer, bad);
    EXPECT_EQ(result.txtVictoriaDerrota->textCode, verdict);
    for (Object* any : {result.goWin, result.goDraw, result.goLose}) {
      EXPECT_EQ(any->Active(), any == decoration) << verdict;
    }
    EXPECT_EQ(result.lTxtPuntos[kHuman]->style.color == kWhite, decoration != result.goLose);
  }
}

TEST_F(CardFramework, AMatchEndsOnceAndHomeLeadsToTheMenu) {
  game.Terminar(7, 2, false);
  // The second call must change nothing: the panel still shows 7 and not 0.
  game.Terminar(0, 9, false);
  EXPECT_EQ(result.lTxtPuntos[kHuman]->Text(), "7");
  EXPECT_EQ(Time::Scale(), 0);

  Scenes::Register("Menu", [](Object&) {});
  result.ClickHome();
  Step(2);
  EXPECT_EQ(Scenes::ActiveName(), "Menu");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(CardFramework, AFlyingCardGoesByGameTimeAndThenVanishes) {
  const Ref<Ctrl_CartaFake> flying = game.CrearCartaFake({100, 0}, CardFrom("1o"), true);
  flying->tViaje = 1;
  Run(0.5f);
  Time::SetScale(0);
  Run(1);
  // Halfway through a trip of one second from -100 to 100 the card is near 0, and the run with the
  // clock at zero must not have moved it.
  EXPECT_NEAR(flying->object().WorldPosition().x, 0, 4);
  Time::SetScale(1);
  Run(0.6f);
  EXPECT_FALSE(flying);
}

TEST_F(CardFramework, ATapChoosesOnlyAChoosableCardOfARunningGame) {
  Object& extras = Root().Child("Extras");
  Label& label = extras.Add<Label>();
  auto& hand = Root().Child("Hand").Sized(340, 150).Add<Ctrl_Mano>(
      Ctrl_Mano::Parts{label, extras, extras, extras, label}, true);
  hand.IniciarCartas("Ana", CardsFrom("1o 7c 12b"), true);
  Ctrl_Carta& middle = *hand.lCartas[1];
  EXPECT_EQ(middle.Picture(), CardBack());
  Run(0.5f);

  Tap({0, 0});
  EXPECT_FALSE(middle.elegida);
  hand.HacerCartarSeleccionables(true);
  Tap({0, 0});
  EXPECT_TRUE(middle.elegida);
  // The third tap finds the game stopped, so the choice must stay as it was.
  game.running = false;
  Tap({0, 0});
  EXPECT_TRUE(middle.elegida);
  EXPECT_EQ(log.Count(">>Click carta n7 copas"), 2);

  hand.QuitarCarta(CardFrom("1o"));
  hand.MostrarCartas();
  Step();
  EXPECT_EQ(hand.object().ChildCount(), 2);
  EXPECT_EQ(middle.Picture(), CardFrom("7c").ObtSpriteCarta());
  EXPECT_FALSE(middle.Shaded());
}

TEST_F(CardFramework, TheTutorialsPagesGoRoundAndClosingIsStored) {
  std::vector<const Object*> pictures;
  const TutorialPage page{"kit_ok", [&](Object& picture) { pictures.push_back(&picture); }};
  auto& tutorial =
      Root().Child("Tutorial").Add<CardGameTutorial>("seen", std::vector{page, page, page});
  const auto shown = [&] {
    return std::ranges::find_if(pictures, &Object::Active) - pictures.begin();
  };

  tutorial.OpenTutorial();
  tutorial.MoveNext();
  // The pages form a ring: the index goes from 0 to 2 here, then by way of 0 to 1.
  EXPECT_EQ(shown(), 2);
  tutorial.MovePrevious();
  tutorial.MovePrevious();
  EXPECT_EQ(shown(), 1);
  tutorial.CloseTutorial();
  EXPECT_EQ(Prefs().GetInt("seen"), 1);
  tutorial.OpenTutorial();
  EXPECT_EQ(shown(), 0);
}

}  // namespace
}  // namespace merivalo::spanish_cards
