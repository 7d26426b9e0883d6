/*
 * Shows parts of the kit in a running app and checks how they look and answer to touch. Each test
 * hands Show a function that builds its scene; Show starts the app, loads that scene and lets it
 * settle, after which the session taps, waits and asks what can be tapped. Widgets are caught in
 * pointers while the scene is built, so a test may use them only once Show has returned.
 */
#include <cstdlib>

#include "driver/inspection.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/backdrop.h"
#include "shell/kit/counters.h"
#include "shell/kit/game_icon.h"
#include "shell/kit/header_bar.h"
#include "shell/kit/level_window.h"
#include "shell/kit/page_dots.h"
#include "shell/kit/pop_up_window.h"
#include "shell/kit/turn_mark.h"
#include "support/app_test.h"

namespace merivalo {
namespace {

class Kit : public AppTest {
 protected:
  // Reaches the menu first, so that start-up is over, then registers the scene and loads it. The
  // half second lets it settle before anything is pressed. The assertion needs a void function,
  // and its failure leaves only this one.
  void Show(Scenes::Builder build) {
    ASSERT_TRUE(Launch().ReachMenu());
    Scenes::Register("Kit", std::move(build));
    Scenes::Load("Kit");
    session->Wait(0.5f);
  }
};

// Stacks the widgets in rows beneath the header, in a column inset at the top by the header's
// height. The column stretches the rows to its own width, which is why they are sized 0 wide and
// only their height is set here.
void BuildGallery(Object& root) {
  AddBackdrop(root);
  auto& header = root.Child("Header").Add<HeaderBar>("merivalo_title");
  header.AddLeft("Pause", "icons/pause", {});
  header.AddRight("Settings", "icons/settings", {});
  Object& column = root.Child("Rows").Stretch({theme::kHeaderHeight, 12, 4, 12});
  column.Add<VerticalLayout>(LayoutOptions{.spacing = 10, .expand_width = true});
  const auto add_row = [&column](float height) -> Object& {
    Object& row = column.Child("Row").Sized(0, height);
    row.Add<HorizontalLayout>(
        LayoutOptions{.spacing = 10, .expand_width = true, .expand_height = true});
    return row;
  };

  TurnMarks(column.Child("Turns").Sized(0, TurnMark::kHeight), "tic_tac_toe/o", "tic_tac_toe/x")
      .ShowTurn(true);
  Object& counters = add_row(48);
  counters.Child("Crowns").Add<PillCounter>().Number().SetNumber(128);
  counters.Child("Score").Add<StatBox>("kit_score").Show(12);
  counters.Child("Best").Add<StatBox>("kit_best", theme::kPaleLilac).Show(40);
  Object& buttons = add_row(theme::kButtonHeight);
  buttons.Child("Play").Add<SlabButton>(ButtonLook{theme::kGreen, "kit_play", "icons/play"});
  buttons.Child("No").Add<SlabButton>(ButtonLook{theme::kGold, "kit_no_thanks"});
  Object& aids = add_row(70);
  aids.Child("Undo").Add<AidButton>("icons/undo", Action{}).ShowAdMark(true);
  aids.Child("Hint").Add<AidButton>("icons/hint", Action{}, theme::kViolet).ShowCount(3);
  aids.Child("Shuffle").Add<AidButton>("icons/shuffle", Action{}).SetAvailable(false);
  aids.Child("Game").Add<GameIcon>("tic_tac_toe/logo", theme::kCoral);
  Object& marks = add_row(10);
  marks.Child("Dots").Add<PageDots>(4).current = 1;
  marks.Child("Bar").Add<ProgressBar>().value = 0.6f;

  Object& card = column.Child("Card").Sized(0, 116);
  card.Add<Slab>(theme::kCream, theme::kCardRadius, 6.f);
  card.Add<GridLayout>(
      GridOptions{.cell = {22, 22}, .spacing = {6, 8}, .padding = {8, 12, 14, 12}});
  // Walks the icon folder instead of a fixed list, so a new icon joins the gallery by itself, and
  // one that does not exist as a sprite stops the build with its name.
  for (const std::string& path : Resources::List("art/icons")) {
    const std::string name = fmt::format("icons/{}", Resources::Stem(path));
    ASSERT_TRUE(Sprite(name).Exists()) << name;
    card.Child("Icon").Add<Image>(name, theme::kInk);
  }
}

// With MERIVALO_GALLERY set to a folder, it leaves its pictures there.
TEST_F(Kit, EveryWidgetFitsAPhoneAndATablet) {
  for (const Vec2 size : {Vec2{540, 1080}, Vec2{1200, 1600}}) {
    // Set before Show, since the app is launched in there, once for each size.
    options.engine.screen_size = size;
    Show(BuildGallery);
    // Adds a failure for each flaw and goes on, so one run names them all.
    for (const Flaw& flaw : InspectScreen()) ADD_FAILURE() << flaw.description;
    if (const char* folder = std::getenv("MERIVALO_GALLERY")) {
      EXPECT_TRUE(session->Shot(fmt::format("{}/kit-{}x{}.png", folder, size.x, size.y)));
    }
  }
}

TEST_F(Kit, AButtonSinksWhilePressedAndAnUnavailableOneIsDead) {
  int clicks = 0;
  SlabButton* button = nullptr;
  Show([&](Object& root) {
    button = &AddIconButton(root, "Button", "icons/play", Action::Unowned([&] { ++clicks; }));
  });
  // The button stands at the centre, so an empty Vec2 hits it. This press and its release make the
  // one click; the tap after SetAvailable(false) must add none.
  session->Press({});
  session->Wait(0.2f);
  EXPECT_GT(button->Body().sink, 2);
  session->Release();
  session->Wait(0.2f);
  EXPECT_EQ(button->Body().sink, 0);
  button->SetAvailable(false);
  session->Tap(Vec2{});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Kit, AWindowBlocksWhatLiesBelowUntilItHasGone) {
  PopUpWindow* window = nullptr;
  Show([&](Object& root) {
    window = &root.Child("Window").Add<PopUpWindow>(WindowLook{});
    window->AddCloseButton({window, [&] { window->Hide(); }});
    AddIconButton(root, "Below", "icons/play", {});
  });
  EXPECT_TRUE(session->CanTap("Below"));
  window->Show();
  EXPECT_FALSE(session->CanTap("Below"));
  ASSERT_TRUE(session->TapWhenReady("Close"));
  // Hiding takes time, and the window keeps blocking until it is over; 0.3 s is enough.
  EXPECT_FALSE(session->CanTap("Below"));
  session->Wait(0.3f);
  EXPECT_TRUE(session->CanTap("Below"));
}

TEST_F(Kit, ALevelWindowReportsTheLevelTappedWhileItIsShown) {
  LevelWindow* window = nullptr;
  std::vector<int> chosen;
  Show([&](Object& root) {
    window = &root.Child("Levels").Add<LevelWindow>(
        "chess_level_title", std::vector<LevelChoice>{{"Easy", "chess_level_1"},
                                                      {"Medium", "chess_level_2"},
                                                      {"Hard", "chess_level_3"},
                                                      {"Harder", "chess_level_3"}});
    // The handler hides the window at once, so the later tap on Easy meets one that is already
    // going. Levels count from 0, which makes Hard 2.
    window->OnChosen.Add(window, [&](int level) {
      chosen.push_back(level);
      window->Hide();
    });
  });
  EXPECT_EQ(window->object().Find("Harder"), nullptr) << "a fourth level has no face to wear";
  EXPECT_FALSE(session->CanTap("Hard"));
  window->Show();
  ASSERT_TRUE(session->TapWhenReady("Hard"));
  session->Tap("Easy");
  EXPECT_EQ(chosen, std::vector<int>{2}) << "the window that is going takes no second choice";
}

// Arrowed plates: the arrow goes with the turn, and the plate out of turn is dark at half opacity.
TEST_F(Kit, AnArrowedPlateDimsOutOfTurn) {
  // Empty at first, because the marks need an object that exists only once the scene is being
  // built.
  std::optional<TurnMarks> marks;
  Show([&](Object& root) {
    marks.emplace(root.Child("Turns").Sized(300, TurnMark::kHeight), "chess/white_king",
                  "chess/black_king");
    marks->UseArrows();
  });
  const auto alpha = [](const TurnMark& mark) { return mark.object().Get<CanvasGroup>()->alpha; };
  // Both turns are shown one after the other, so the second pass also checks that the dimming of
  // the first is undone.
  for (const bool human : {true, false}) {
    marks->ShowTurn(human);
    const TurnMark& on = human ? marks->Human() : marks->Computer();
    const TurnMark& off = human ? marks->Computer() : marks->Human();
    EXPECT_TRUE(on.ArrowShown() && on.OnTurn()) << human;
    EXPECT_FALSE(off.ArrowShown() || off.OnTurn()) << human;
    EXPECT_EQ(alpha(on), 1) << human;
    EXPECT_EQ(alpha(off), 0.5f) << human;
    EXPECT_EQ(off.object().Get<Shape>()->color, kBlack) << human;
    EXPECT_NE(on.object().Get<Shape>()->color, kBlack) << human;
  }
  marks->ShowNoTurn();
  EXPECT_FALSE(marks->Human().ArrowShown() || marks->Computer().ArrowShown());
}

}  // namespace
}  // namespace merivalo
