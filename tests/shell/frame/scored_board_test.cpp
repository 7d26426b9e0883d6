/*
 * Lays out a board in areas of one width and three heights and checks that neither plate overlaps
 * it, and that the plates reach below its top edge only in the lowest area.
 */
#include "shell/frame/scored_board.h"

#include "support/engine_test.h"

namespace merivalo {
namespace {

using ScoredBoardTest = EngineTest;

TEST_F(ScoredBoardTest, MovesItsPlatesAsideOnlyWhereThatLeavesTheBoardLarger) {
  Object& area = Root().Child("Area").Sized(344, 600);
  const auto& stage = area.Add<ScoredBoard>(Vec2{200, 320});
  for (const auto& [height, beside] : {std::pair{600.f, false}, {360.f, true}, {500.f, false}}) {
    SCOPED_TRACE(height);
    // The lowest area comes second, so the plates must also move back.
    area.Sized(344, height);
    Step(2);
    const Rect board = stage.Board().WorldRect();
    for (const Object* plate : {&stage.Score(), &stage.Best()}) {
      EXPECT_FALSE(plate->WorldRect().Overlaps(board));
      EXPECT_EQ(plate->WorldRect().min.y < board.max.y, beside);
    }
  }
}

}  // namespace
}  // namespace merivalo
