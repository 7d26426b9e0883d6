/*
 * Builds the whole bingo screen as a tree of objects, then hands its live parts to Ctrl_Bingo,
 * which runs the game. The frame comes first, then the status strip, the board with its prizes,
 * card and buttons, and the windows on the root. The controller is added after all of these
 * because it is given references to them, and the clicks are wired last because their handlers
 * need the controller. No rule of the game is decided here.
 */
#include "games/bingo/scene.h"

#include <fmt/format.h>

#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "games/bingo/ball_view.h"
#include "games/bingo/card_view.h"
#include "games/bingo/controller.h"
#include "games/bingo/prize_view.h"
#include "games/bingo/speed_panel.h"
#include "games/bingo/standings_view.h"
#include "shell/frame/game_screen.h"
#include "shell/frame/tutorial_page.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/counters.h"
#include "shell/kit/pop_up_window.h"
#include "shell/kit/slab.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"

namespace merivalo::bingo {
namespace {

// The strip of called balls stands above the board, at full size on every canvas.
constexpr float kStatusHeight = 72;
// A ball 34 wide and a gap of 4.
constexpr float kSmallBallPitch = 38;
constexpr float kPrizeRowHeight = Ctrl_PremioDisponible::kSize.y;
constexpr float kButtonHeight = 58;
constexpr float kSpeedWidth = 76;
constexpr float kGap = 4;
// The height is the prize row, the card and the buttons, with two gaps and 4 units to spare. As
// the card hangs from the top and the buttons stand on the bottom, the spare shows between them: 4
// + 4 = 8 units.
constexpr Vec2 kBoardSize{344,
                          kPrizeRowHeight + Ctrl_Carton::kSize.y + kButtonHeight + 2 * kGap + 4};

// The card of the tutorial's pictures: the player's, with 7, 22, 41 and 70 on its top row.
Carton ExampleCard() {
  // Each number must fit its column's range, 1 to 15 on the left up to 61 to 75 on the right, with
  // 0 in the middle. The tutorial's first picture relies on 41 being at column 2, row 0.
  return Carton::FromRows({{{7, 22, 41, 56, 70},
                            {3, 17, 38, 49, 66},
                            {12, 29, 0, 52, 61},
                            {9, 25, 35, 58, 73},
                            {1, 19, 44, 47, 68}}});
}

Ctrl_Carton& AddExampleCard(Object& picture, float scale, Vec2 at) {
  Ctrl_Carton& card = picture.Child("Card").Scaled(scale).At(at).Add<Ctrl_Carton>(false);
  // Set before the card is returned, so it already holds when the tutorial presses cells.
  card.silent = true;
  card.SetCarton(ExampleCard());
  return card;
}

// Each page pairs a text code with a function that draws its picture. The pictures use the game's
// own card, prize plates and button, so they follow changes to those by themselves.
std::vector<TutorialPage> Tutorial() {
  return {
      {"bingo_tutorial_mark",
       [](Object& picture) {
         // The ball shown is the number at Cell{2, 0}, the cell that the hand points to; change
         // them together.
         AddBall(picture, 41, 70).At(-88, 10);
         Ctrl_Carton& card = AddExampleCard(picture, 0.5f, {52, 0});
         for (const Cell cell : {Cell{0, 0}, Cell{1, 1}}) card.ClickNumero(cell);
         card.ClickNumero({2, 0});
         // CenterOf is in the card's own units, so it is halved like the card. The card stands at
         // 52, and the offset of 60 puts the hand 8 units right of the cell's centre and 10 below
         // it.
         AddTutorialHand(picture, card.CenterOf({2, 0}) * 0.5f + Vec2{60, -10});
       }},
      {"bingo_tutorial_prizes",
       [](Object& picture) {
         for (const ePremio prize : kPrizes) {
           const int i = IndexOf(prize);
           // Two rows of three: prize 4 has 4 % 3 - 1 = 0, so it stands in the middle of the lower
           // row.
           Object& plate = picture.Child("Prize").At((i % 3 - 1) * 86.f, i < 3 ? 44.f : -44.f);
           plate.Add<Ctrl_PremioDisponible>(prize);
           plate.Scaled(1.3f);
         }
       }},
      {"bingo_tutorial_claim",
       [](Object& picture) {
         Ctrl_Carton& card = AddExampleCard(picture, 0.5f, {-52, 0});
         // The top row is marked in full, so the picture shows a card with a line to claim.
         for (const Cell cell : RowCells(0)) card.ClickNumero(cell);
         Object& button = picture.Child("Claim").At(82, 0).Sized(100, 52);
         button.Add<SlabButton>(ButtonLook{.face = theme::kGold, .text = "bingo_claim"});
         AddTutorialHand(picture, {98, -14});
       }},
  };
}

// The window with every number, those called circled.
PopUpWindow& AddNumbersWindow(Object& root, Ctrl_MatrizNumeros*& numbers) {
  Object& holder = root.Child("NumbersWindow");
  PopUpWindow& window = holder.Add<PopUpWindow>(WindowLook{
      .size = {theme::kWindowWidth, Ctrl_MatrizNumeros::kSize.y + 92}, .title = "bingo_numbers"});
  // Half the title bar's height downwards centres the grid in the space below the title; the 4
  // lifts it slightly.
  numbers = &window.Card()
                 .Child("Numbers")
                 .At(0, -PopUpWindow::kTitleHeight / 2 + 4)
                 .Sized(Ctrl_MatrizNumeros::kSize)
                 .Add<Ctrl_MatrizNumeros>();
  return window;
}

// The six prizes, their shapes and the cards that each one brings.
PopUpWindow& AddPrizesWindow(Object& root) {
  PopUpWindow& window = root.Child("PrizesWindow")
                            .Add<PopUpWindow>(WindowLook{.size = {theme::kWindowWidth, 376},
                                                         .title = "bingo_prizes"});
  Object& list = window.Card().Child("List").Stretch(
      {.top = PopUpWindow::kTitleHeight, .right = 20, .bottom = 16, .left = 20});
  for (const ePremio prize : kPrizes) {
    const int i = IndexOf(prize);
    // The list is cut into sixths from the top, and y grows upwards: prize 0 spans 5/6 to 1 and
    // prize 5 spans 0 to 1/6.
    Object& row = list.Child("Row").Span({0, 1 - (i + 1) / 6.f}, {1, 1 - i / 6.f});
    row.Child("Shape").Anchor(anchor::kLeft).At(20, 0).Sized(34, 34).Add<PrizeIcon>(prize);
    AddText(row.Child("Name").Stretch({.right = 60, .left = 52}),
            fmt::format("p_{}", NameOf(prize)), theme::Bold(17, theme::kInk, Align::Left));
    // The figure comes from the same table that the scoring uses, without the extra cards of an
    // early claim.
    row.Child("Cards")
        .Anchor(anchor::kRight)
        .At(-28, 0)
        .Sized(56, 30)
        .Add<Label>(fmt::format("+{}", aPremiosCartones[i]), theme::Bold(17, theme::kIndigo));
  }
  return window;
}

// A short message across the board, such as the one for a claim without a prize. The text colour
// is derived from the face, so a new face colour needs no other change.
Object& AddNotice(Object& parent, std::string name, std::string code, Color face, Vec2 at) {
  Object& notice = parent.Child(std::move(name)).At(at).Sized(300, 50);
  // The notice lies over the card, so it must not take touches meant for the numbers under it.
  notice.Add<CanvasGroup>().SetTouchable(false);
  notice.Add<Slab>(face, 25.f, 4.f);
  // Lifts the notice above the board's ordinary parts; the PrizeWon panel uses 20 to stand above
  // the notices in turn.
  notice.draw_order = 10;
  AddText(notice.Child("Text").Stretch({.right = 14, .left = 14}), std::move(code),
          theme::Bold(18, theme::InkOn(face)));
  return notice;
}

}  // namespace

void BuildScene(Object& root) {
  GameScreen& screen = root.Add<GameScreen>(GameScreenLook{
      .title = "game_bingo", .tutorial = Tutorial(), .status_height = kStatusHeight});

  // The called balls, the balls left and the board of numbers.
  Object& strip = screen.Status().Child("Strip").Stretch();
  strip.Add<Slab>(theme::kPanel, 18.f, 4.f);
  Object& newest = strip.Child("Newest")
                       .Anchor(anchor::kLeft)
                       .At(8, 3)
                       .Sized(Ctrl_NumeroSalido::kSize, Ctrl_NumeroSalido::kSize);
  Ctrl_NumeroSalido::Strip places;
  for (int i = 0; i < 4; ++i) {
    // The slots begin at 72, 110, 148 and 186, to the right of the newest ball. Index 0 is the
    // slot nearest to it.
    places.lNumAnterioresPos[i] =
        &strip.Child("Earlier").Anchor(anchor::kLeft).At(72 + i * kSmallBallPitch, 3).Sized(34, 34);
    places.lNumAnterioresPos[i]->Add<Image>("bingo/ball_slot");
  }
  // Runs from 8 to 222, which covers the newest ball and all four slots, the last of which ends at
  // 220.
  Object& waiting = strip.Child("GetReady").Anchor(anchor::kLeft).At(8, 3).Sized(214, 52);
  waiting.Add<Slab>(theme::kMidnight, 14.f, 0.f);
  AddText(waiting.Child("Text").Stretch(Insets::All(4)), "bingo_get_ready",
          theme::Paragraph(14, theme::kMist));
  // Ends 60 units from the right edge, leaving 4 units beside the 48-wide button that stands 8
  // from that edge.
  Object& left = strip.Child("BallsLeft").Anchor(anchor::kRight).At(-60, 5).Sized(58, 52);
  AddText(left.Child("Caption").DockTop(18), "bingo_balls_left", theme::Plain(12, theme::kMist));
  Label& balls_left = left.Child("Count").Stretch({.top = 16}).Add<Label>("75", theme::Bold(22));
  ProgressBar& bar = strip.Child("Bar")
                         .DockBottom(5, {.right = 16, .bottom = 7, .left = 16})
                         .Add<ProgressBar>(theme::kGold);
  Object& numbers_place = strip.Child("ShowNumbers").Anchor(anchor::kRight).At(-8, 4).Sized(48, 48);
  SlabButton& numbers_button =
      numbers_place.Add<SlabButton>(ButtonLook{.face = theme::kSky, .icon = "bingo/board"});
  // Must be filled in before the strip goes into the controller's Parts below.
  places.botVerNumeros = &numbers_place;

  Object& board = screen.AddBoard(kBoardSize);
  const float top = kBoardSize.y / 2;

  // The prizes: tapped, they explain themselves.
  Object& prizes =
      board.Child("Prizes").Anchor(anchor::kTop).At(0, 0).Sized(kBoardSize.x, kPrizeRowHeight);
  // Indexed by IndexOf, in the order of kPrizes, so that a prize finds its own plate.
  std::array<Ctrl_PremioDisponible*, kPrizes.size()> indicators{};
  for (const ePremio prize : kPrizes) {
    const int i = IndexOf(prize);
    indicators[i] = &prizes.Child(std::string(NameOf(prize)))
                         .At((i - 2.5f) * (Ctrl_PremioDisponible::kSize.x + 6), 0)
                         .Add<Ctrl_PremioDisponible>(prize);
  }
  // One button stretched over the whole row, so a tap on any plate opens the same window.
  Button& prizes_button = prizes.Child("PrizesHelp").Stretch().Add<Button>();
  prizes_button.object().name = "PrizesHelp";

  // The card's centre, measured down from the top edge: past the prize row, a gap and half the
  // card.
  const float card_y = top - kPrizeRowHeight - kGap - Ctrl_Carton::kSize.y / 2;
  Ctrl_Carton& card = board.Child("Card").At(0, card_y).Add<Ctrl_Carton>();

  // The caller's speed, and the claim with its countdown while it is locked.
  Object& speed =
      board.Child("Speed").Anchor(anchor::kBottomLeft).At(0, 0).Sized(kSpeedWidth, kButtonHeight);
  // No action is given here; the controller receives the button and its label through Parts.
  SlabButton& speed_button = speed.Add<SlabButton>(ButtonLook{.face = theme::kViolet});
  Label& speed_label =
      speed_button.Face().Child("Text").Stretch().Add<Label>("1x", theme::Bold(22));
  auto& speed_panel = board.Child("SpeedPanel")
                          .Anchor(anchor::kBottomLeft)
                          .At(kSpeedWidth + kGap, 0)
                          .Sized(Ctrl_PanelVelocidades::kWidth, kButtonHeight)
                          .Add<Ctrl_PanelVelocidades>();
  // Takes the width left over by the two speed buttons and their gaps: 344 - 76 - 58 - 8 = 202.
  Object& claim = board.Child("Bingo")
                      .Anchor(anchor::kBottomRight)
                      .At(0, 0)
                      .Sized(kBoardSize.x - kSpeedWidth - Ctrl_PanelVelocidades::kWidth - 2 * kGap,
                             kButtonHeight);
  claim.Add<CanvasGroup>();
  SlabButton& bingo_button = claim.Add<SlabButton>(
      ButtonLook{.face = theme::kGold, .text = "bingo_claim", .text_size = 26, .silent = true});
  // Shares the button's face with the claim text and starts empty.
  Label& countdown =
      bingo_button.Face().Child("Countdown").Stretch().Add<Label>("", theme::Bold(26, theme::kInk));

  // This notice and the next share one spot, 30 units above the card's lower edge.
  Object& no_prize = AddNotice(board, "NoPrize", "bingo_no_prize", theme::kCoral,
                               {0, card_y - Ctrl_Carton::kSize.y / 2 + 30});
  Object& all_correct = AddNotice(board, "AllCorrect", "bingo_all_correct", theme::kGreen,
                                  {0, card_y - Ctrl_Carton::kSize.y / 2 + 30});

  // Hangs from the top of the board over the prize plates, and reaches beyond them if their row is
  // lower than 110.
  Object& won = board.Child("PrizeWon").Anchor(anchor::kTop).At(0, 0).Sized(kBoardSize.x - 8, 110);
  won.draw_order = 20;
  Ctrl_PremioGanado& premio_ganado = won.Add<Ctrl_PremioGanado>();

  AidButton& correct = screen.AddAid("Correct", "icons/check");

  // Filled by AddNumbersWindow, which must therefore run before the pointer is dereferenced for
  // Parts.
  Ctrl_MatrizNumeros* numbers = nullptr;
  PopUpWindow& numbers_window = AddNumbersWindow(root, numbers);
  PopUpWindow& prizes_window = AddPrizesWindow(root);
  auto& standings = root.Child("Standings").Add<Ctrl_FinPartida>();

  // Everything named in Parts is owned by the object tree, not by the controller.
  auto& game = root.Add<Ctrl_Bingo>(Ctrl_Bingo::Parts{
      .card = card,
      .newest = newest,
      .strip = places,
      .numbersWindow = numbers_window,
      .numbers = *numbers,
      .indicators = indicators,
      .prizesWindow = prizes_window,
      .premioGanado = premio_ganado,
      .bingoButton = bingo_button,
      .bingoCountdown = countdown,
      .noPremio = no_prize,
      .timerInicio = waiting,
      .ballsLeft = balls_left,
      .ballsBar = bar,
      .speedButton = speed_button,
      .speedLabel = speed_label,
      .speedPanel = speed_panel,
      .standings = standings,
      .correct = correct,
      .allCorrect = all_correct,
  });
  // The handlers hold a reference to the controller, a component of the root, and not to any local
  // of this function that ends with it.
  numbers_button.OnClick.Add(&game, [&game] { game.ToggleNumbers(true); });
  numbers_window.AddCloseButton({&game, [&game] { game.ToggleNumbers(false); }});
  prizes_button.OnClick.Add(&game, [&game] { game.TogglePremios(true); });
  prizes_window.AddCloseButton({&game, [&game] { game.TogglePremios(false); }});
  screen.AddHomeButton({&game, &Ctrl_Bingo::Home});
  screen.AddRestartButton({&game, &Ctrl_Bingo::Replay});
}

}  // namespace merivalo::bingo
