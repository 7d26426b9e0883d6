/*
 * Checks how one cell of the snake chooses its pictures and runs its head animations, by setting a
 * kind on a component built in an otherwise plain engine scene and reading back its child objects.
 */
#include "games/snake/animal_cell.h"

#include "engine/render/image.h"
#include "support/engine_test.h"

namespace merivalo::snake {
namespace {

using Kind = Ctrl_CasillaAnimal::casilla_gato;

class AnimalCell : public EngineTest {
 protected:
  // Must be declared before the component below, whose initializer adds it to this object.
  Object& view = Root().Child("Cell");
  Ctrl_CasillaAnimal& cell = view.Add<Ctrl_CasillaAnimal>();
};

TEST_F(AnimalCell, AKindChoosesItsPicturesAndAnUnknownOneChangesNothing) {
  struct Case {
    Kind kind;
    bool back, front;
    float rotation;
  };
  // The order matters: the last kind is no known one, so it must still show what cabeza set just
  // before. The angle passed in is 90 throughout, yet solo1 stays at 0.
  const Case cases[] = {{Kind::solo1, true, true, 0},
                        {Kind::culo, true, false, 270},
                        {Kind::recto, false, false, 90},
                        {Kind::cabeza, false, true, 270},
                        {static_cast<Kind>(7), false, true, 270}};
  for (const auto& [kind, back, front, rotation] : cases) {
    cell.SetCasilla(kind, 90);
    const Image& middle = *view.Find("Middle")->Get<Image>();
    EXPECT_TRUE(middle.sprite.Exists());
    EXPECT_EQ(middle.object().rotation, rotation);
    EXPECT_EQ(view.Find("Back")->Get<Image>()->Enabled(), back);
    EXPECT_EQ(view.Find("Front")->ActiveSelf(), front);
  }
}

TEST_F(AnimalCell, ItBlinksAfterEatingAndThenGesturesByItself) {
  cell.SetCasilla(Kind::cabezaComiendo, 0);
  EXPECT_EQ(cell.LastAnimation(), "comer");
  Run(1);
  EXPECT_EQ(cell.LastAnimation(), "blink");
  // The moment of the gesture is not fixed here, so the test looks after each second, up to a
  // hundred times, and stops before another animation can replace it.
  for (int second = 0; second < 100 && cell.LastAnimation() != "iddle"; ++second) Run(1);
  EXPECT_EQ(cell.LastAnimation(), "iddle");
}

}  // namespace
}  // namespace merivalo::snake
