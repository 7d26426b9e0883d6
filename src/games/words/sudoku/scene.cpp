/*
 * Builds the sudoku scene: the frame with its tutorial, a status strip, the board and the keypad.
 * `BuildScene` makes the views first, because `SU_GameManager`, added last, takes references to
 * them. The tutorial's pictures use the same `BoardView` as the game: each page adds an `Example`,
 * which reads one built-in puzzle, fills in a few squares and shows the result at a reduced scale.
 */
#include "games/words/sudoku/scene.h"

#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/render/shape.h"
#include "engine/ui/fit_box.h"
#include "games/words/sudoku/board_view.h"
#include "games/words/sudoku/controller.h"
#include "games/words/sudoku/keypad_view.h"
#include "shell/frame/game_screen.h"

namespace merivalo::sudoku {
namespace {

constexpr BackdropColors kBackdrop{Color::Hex(0x2F7FD6), theme::kNight};
constexpr float kStatusHeight = 36;
constexpr float kKeypadGap = 10;
constexpr float kLabelShare = 0.66f;
constexpr float kExampleScale = 0.5f;

// The puzzle of the tutorial's pictures, and the digits that the player has put in so far.
constexpr char kExample[] =
    "...3.94..95.46.8..4..512.6.6....4..551.82.3..349......8.4.95.1.1.3.785...25.436.8,"
    "276389451951467832438512967682934175517826349349751286864295713193678524725143698";
// They fill the top left box.
constexpr int kEntered[] = {0, 2, 11, 19, 20, 1};
// The fifth of `kEntered`, so it is still open on a page that enters only the first four. The
// right digit here is 8.
constexpr int kWrongSquare = 20;

// That board, with the first `entered` of those digits, and one more that is wrong when `wrong`.
class Example : public Component {
 public:
  Example(int entered, bool wrong) : entered_(entered), wrong_(wrong) {}

  // `view_` is null until `OnCreate` has run, so a page can call this only once the component is
  // added.
  BoardView& View() const { return *view_; }

 private:
  void OnCreate() override {
    view_ = &object().Scaled(kExampleScale).Add<BoardView>();
    std::vector<Sudoku> puzzles;
    ReadSudokus(kExample, puzzles);
    // `front()` needs a puzzle, so `kExample` has to stay a line that `ReadSudokus` accepts, with
    // all 81 squares in both fields.
    board_ = SudokuBoard(puzzles.front());
    for (int i = 0; i < entered_; ++i) {
      board_.SetNumber(kEntered[i], board_.CorrectNumber(kEntered[i]));
    }
    // Square 9, in the same box, is a given 9, so the picture shows a digit that plainly breaks
    // the rule.
    if (wrong_) board_.SetNumber(kWrongSquare, 9);
    view_->Show(board_);
    view_->SetRedWrongDigits(true);
  }

  int entered_;
  bool wrong_;
  SudokuBoard board_;
  BoardView* view_ = nullptr;
};

std::vector<TutorialPage> Tutorial() {
  return {
      {"sudoku_tutorial_tap",
       [](Object& picture) {
         auto& example = picture.Child("Example").Add<Example>(2, false);
         // The third of `kEntered`: two digits are in, and this is the next square to fill.
         example.View().ShowSelector(11);
         AddTutorialHand(picture, {-38, 56});
       }},
      {"sudoku_tutorial_rule",
       [](Object& picture) {
         // With all six digits and the givens at 9, 10 and 18 the box is complete, so the nine
         // squares coloured below hold 1 to 9 once each.
         auto& example = picture.Child("Example").Add<Example>(6, false);
         for (const int i : {0, 1, 2, 9, 10, 11, 18, 19, 20}) {
           example.View().SetColor(i, Color::Hex(0x8EE6B5));
         }
       }},
      {"sudoku_tutorial_wrong",
       [](Object& picture) {
         auto& example = picture.Child("Example").Add<Example>(4, true);
         example.View().SetColor(kWrongSquare, Color::Hex(0xFFB3B3));
       }},
      {"sudoku_tutorial_clue",
       [](Object& picture) {
         picture.Child("Example").At(-42, 0).Add<Example>(6, false);
         AddTutorialAid(picture, {86, 8}, "icons/hint");
         AddTutorialHand(picture, {98, -2});
       }},
  };
}

// A pill of the status strip, with an icon and a label.
Label& AddPill(Object& pill, Sprite icon, Color face) {
  pill.Add<Shape>(face, Shape::kRound);
  pill.Child("Icon").Anchor(anchor::kLeft).At(12, 0).Sized(18, 18).Add<Image>(icon);
  return pill.Child("Text")
      .Stretch({0, 12, 0, 36})
      .Add<Label>("", theme::Bold(15, kWhite, Align::Left));
}

}  // namespace

void BuildScene(Object& root) {
  auto& screen =
      root.Child("Game").Stretch().Add<GameScreen>(GameScreenLook{.title = "game_sudoku",
                                                                  .backdrop = kBackdrop,
                                                                  .tutorial = Tutorial(),
                                                                  .status_height = kStatusHeight,
                                                                  .pause_menu = false});
  // The difficulty's name runs long in some languages; the time never does.
  Object& status = screen.Status();
  // The two pills share the strip 0.66 to 0.34, and the gap between them is taken out of the
  // clock's part.
  Label& difficulty = AddPill(status.Child("DifficultyLabel").Span({0, 0}, {kLabelShare, 1}),
                              "icons/star", kBackdrop.Panel());
  Label& clock =
      AddPill(status.Child("Clock").Span({kLabelShare, 0}, {1, 1}, {.left = theme::kGap}),
              "icons/clock", kBackdrop.Panel());

  Object& area = screen.BoardArea();
  auto& keypad = area.Child("Keypad").DockBottom(Keypad::kHeight).Add<Keypad>();
  // The bottom inset is the keypad's fixed height plus the gap, so the board is fitted into what
  // is left above the keys and cannot reach under them.
  Object& room = area.Child("Room").Stretch({.bottom = Keypad::kHeight + kKeypadGap});
  Object& fit = room.Child("Fit");
  fit.Add<FitBox>(BoardView::kSize, anchor::kBottom, 1.f);
  auto& board = fit.Child("Board").Add<BoardView>();

  root.Add<SU_GameManager>(
      SU_GameManager::Parts{.screen = screen,
                            .board = board,
                            .keypad = keypad,
                            .clue = screen.AddAid("Clue", "icons/hint", theme::kGold),
                            .difficulty = difficulty,
                            .clock = clock});
}

}  // namespace merivalo::sudoku
