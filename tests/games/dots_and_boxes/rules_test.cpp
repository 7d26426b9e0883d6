/*
 * Checks the board without a running game: the numbering of lines, the closing and reopening of
 * boxes, the reading of a stored size and the move record. Positions come either from the default
 * board or from Drawing, which turns a text picture into drawn lines that belong to no closed box
 * unless the picture completes one.
 */
#include "games/dots_and_boxes/rules.h"

#include <gtest/gtest.h>

#include "games/dots_and_boxes/board_picture.h"

namespace merivalo::dots_and_boxes {
namespace {

TEST(DotsBoard, NumbersItsLinesInScanOrderAndKnowsWhichBoxesTheyBorder) {
  const Board board;
  ASSERT_EQ(board.LineCount(), 84);
  ASSERT_EQ(board.BoxCount(), 36);
  // The horizontal rows from the bottom, then the vertical ones.
  EXPECT_EQ(board.PlaceOf(0), (LinePlace{false, {0, 0}}));
  EXPECT_EQ(board.PlaceOf(6), (LinePlace{false, {0, 1}}));
  // Seven rows of six horizontal lines take 0 to 41, so the vertical ones start at 42 with seven
  // to a row: {6, 5} is 42 + 5 * 7 + 6 = 83.
  EXPECT_EQ(board.PlaceOf(42), (LinePlace{true, {0, 0}}));
  EXPECT_EQ(board.PlaceOf(83), (LinePlace{true, {6, 5}}));
  for (int line = 0; line < board.LineCount(); ++line) {
    ASSERT_EQ(board.LineAt(board.PlaceOf(line)), line);
    for (const Cell box : board.BoxesOf(line)) {
      const auto lines = board.LinesOf(box);
      EXPECT_NE(std::ranges::find(lines, line), lines.end()) << line;
    }
  }
  EXPECT_EQ(board.BoxesOf(0).size(), 1);
  EXPECT_EQ(board.BoxesOf(43).size(), 2);
  // Vertical lines have columns 0 to 6, horizontal ones only 0 to 5, so both places lie one step
  // off the board.
  EXPECT_EQ(board.LineAt({true, {7, 0}}), -1);
  EXPECT_EQ(board.LineAt({false, {6, 0}}), -1);
  // Bottom, right, top, left.
  EXPECT_EQ(board.LinesOf({1, 1}), (std::array{7, 51, 13, 50}));
}

TEST(DotsBoard, ALineThatCompletesTwoBoxesTakesBothAndTheUndoReopensThem) {
  Board board = Drawing({
      "+-+-+",
      "| . |",
      "+-+-+",
  });
  const int middle = board.LineAt({true, {1, 0}});
  EXPECT_TRUE(board.ClosesBox(middle));
  EXPECT_EQ(board.Draw(middle, Side::Player2).size(), 2);
  EXPECT_EQ(board.Score(Side::Player2), 2);
  EXPECT_TRUE(board.Full());
  EXPECT_TRUE(board.Draw(middle, Side::Player1).empty()) << "a drawn line draws nothing again";

  // Undraw must also clear the owner of both boxes; otherwise Player1 could not take them next and
  // the picture would not read "AA".
  board.Undraw(middle);
  EXPECT_EQ(board.ClosedCount(), 0);
  EXPECT_EQ(board.Draw(middle, Side::Player1).size(), 2);
  EXPECT_EQ(board.Picture(), "AA");
}

TEST(DotsBoard, TellsALineThatCompletesABoxFromOneThatOffersOne) {
  const Board board = Drawing({
      "+-+ +",
      "|    ",
      "+-+-+",
  });
  // The left box has one free line, the right one has three.
  const int left_right = board.LineAt({true, {1, 0}});
  const int far_right = board.LineAt({true, {2, 0}});
  EXPECT_TRUE(board.ClosesBox(left_right));
  EXPECT_FALSE(board.ClosesBox(far_right));
  // A line offers a box when it leaves exactly one free line there. The right box goes from three
  // free lines to two, so nothing is offered yet.
  EXPECT_FALSE(board.LetsOpponentClose(far_right));
  EXPECT_EQ(board.FreeLines({0, 0}), 1);
  EXPECT_EQ(board.FreeLines({1, 0}), 3);
}

TEST(DotsBoard, ReadsAStoredSizeOnlyWhenItCanBeShown) {
  const struct {
    const char* text;
    std::optional<GridShape> size;
  } kCases[] = {
      {"7x7", GridShape{7, 7}}, {"5x10", GridShape{5, 10}}, {"3x3", GridShape{3, 3}},
      {"2x7", std::nullopt},    {"7x11", std::nullopt},     {"x7", std::nullopt},
      {"7x", std::nullopt},     {"7x7x", std::nullopt},     {"-5x7", std::nullopt},
      {"seven", std::nullopt},  {"", std::nullopt},         {" 7x7", std::nullopt},
  };
  // Each side must lie within 3 to 10, and the whole text must match: a sign, a leading space or a
  // trailing "x" makes it no size at all.
  for (const auto& [text, size] : kCases) EXPECT_EQ(ParseBoardSize(text), size) << text;
}

TEST(DotsBoard, AMoveRecordNamesTheLineThatItWasMadeFrom) {
  const Board board;
  // The first and last line of each direction, where a slip in the numbering would show.
  for (const int line : {0, 41, 42, 83}) {
    EXPECT_EQ(OnlineMsg::Of(board, line).LineOn(board), line);
  }
  EXPECT_EQ((OnlineMsg{.tipoMsg = 2}).LineOn(board), -1);
  EXPECT_EQ((OnlineMsg{.posX = 9, .posY = 0}).LineOn(board), -1);
}

}  // namespace
}  // namespace merivalo::dots_and_boxes
