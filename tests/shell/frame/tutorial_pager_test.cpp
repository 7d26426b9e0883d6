/*
 * Builds small tutorials on a panel under the root and works them by taps and direct calls,
 * checking the page, whether the panel is active and what the preferences store. Add makes the
 * panel and keeps a pointer to it. Press, Find and Alpha look up buttons by name beneath that
 * panel, so Add has to come first in a test.
 */
#include "shell/frame/tutorial_pager.h"

#include "engine/prefs/prefs.h"
#include "engine/render/label.h"
#include "engine/ui/canvas_group.h"
#include "shell/frame/generic_tutorial.h"
#include "shell/frame/simple_tutorials.h"
#include "support/pointer_test.h"

namespace merivalo {
namespace {

class Pager : public PointerTest {
 protected:
  template <typename T = TutorialPager, typename... Rules>
  T& Add(int pages, Rules... rules) {
    // The tests tell pages by index alone, so a single one with an empty builder is repeated.
    const TutorialPage page{"kit_play", [](Object&) {}};
    panel = &Root().Child("Tutorial");
    return panel->Add<T>(std::vector(pages, page), rules...);
  }
  // A tap on one of its buttons, which does nothing when the button does not answer.
  void Press(std::string_view button) { Tap(Find(button).WorldPosition()); }
  Object& Find(std::string_view name) { return *panel->FindDescendant(name); }
  float Alpha(std::string_view button) { return Find(button).Get<CanvasGroup>()->alpha; }

  Object* panel = nullptr;
};

TEST_F(Pager, ItTurnsWithinItsPagesOrRoundThemAndClosesWhereItMay) {
  struct Case {
    PagerRules rules;
    std::vector<std::string_view> presses;
    int page;
    bool open;
  };
  // Without a ring, Previous on page 0 stays there and three presses of Next stop at 2. With one,
  // Previous on 0 leads to 2. With close_on_last_page, Close does nothing on page 0 or 1, so the
  // panel stays open.
  const Case cases[] = {
      {{}, {"Previous", "Next", "Next", "Next"}, 2, true},
      {{.ring = true}, {"Previous"}, 2, true},
      {{.ring = true}, {"Previous", "Next", "Next"}, 1, true},
      {{}, {"Next", "Close"}, 1, false},
      {{.close_on_last_page = true}, {"Close", "Next", "Close"}, 1, true},
      {{.close_on_last_page = true}, {"Next", "Next", "Close"}, 2, false},
  };
  for (const Case& c : cases) {
    TutorialPager& pager = Add(3, c.rules);
    pager.Open();
    Step();
    for (const std::string_view button : c.presses) Press(button);
    EXPECT_EQ(pager.Page(), c.page);
    EXPECT_EQ(panel->ActiveSelf(), c.open);
    // Removes the panel before the next case adds another of the same name.
    panel->DestroyAtOnce();
  }
}

TEST_F(Pager, ItShowsTheFirstPageEachTimeThatItOpens) {
  TutorialPager& pager = Add(3, PagerRules{});
  EXPECT_FALSE(panel->ActiveSelf());
  pager.Open();
  pager.Turn(2);
  pager.Close();
  EXPECT_FALSE(pager.Shown());
  // Activating the panel directly, without Open, must also start at page 0 rather than at the 2
  // left behind.
  panel->SetActive(true);
  EXPECT_TRUE(pager.Shown());
  EXPECT_EQ(pager.Page(), 0);
  EXPECT_TRUE(Find("Page").Active());
}

TEST_F(Pager, TheCountedTutorialDimsWhatDoesNotAnswerAndClosesOnlyFromItsLastPage) {
  auto& tutorial = Add<Ctrl_Tutorial>(2);
  panel->SetActive(true);
  Step();
  const Label& count = *Find("Count").Get<Label>();
  EXPECT_EQ(count.Text(), "1/2");
  EXPECT_EQ(Alpha("Close"), 0.3f);

  // A page past the end and then one more step must still leave it on the last of its two pages.
  tutorial.CambiarPanelAct(5);
  tutorial.AvanzarPanel(1);
  EXPECT_EQ(count.Text(), "2/2");
  EXPECT_EQ(Alpha("Next"), 0.3f);
  EXPECT_EQ(Alpha("Close"), 1);
  Press("Close");
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_EQ(Prefs().GetInt("tutorial_visto"), 1);
}

TEST_F(Pager, ItOpensOnceByItselfAndStoresThatItClosed) {
  TutorialPager& pager = Add(1, PagerRules{.closed_key = "closed"});
  // This key is written on opening, the closed_key only on closing.
  EXPECT_TRUE(pager.ShowOnce("seen"));
  EXPECT_EQ(Prefs().GetInt("seen"), 1);
  EXPECT_FALSE(Prefs().HasKey("closed"));
  pager.Close();
  EXPECT_EQ(Prefs().GetInt("closed"), 1);
  EXPECT_FALSE(pager.ShowOnce("seen"));
  EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(Pager, TheScenesTutorialFadesAndRunsTheStartActionOnceBeforeItHasGone) {
  auto& tutorial = Add<GenericTutorial>(2);
  std::vector<std::string> calls;
  tutorial.OnTutorialClosed.Add(Action::Unowned([&] { calls.emplace_back("closed"); }));
  tutorial._startMethod = Action::Unowned([&] { calls.emplace_back("start"); });

  tutorial.ShowTutorial();
  EXPECT_TRUE(tutorial.Shown());
  EXPECT_EQ(Prefs().GetInt(Scenes::ActiveName() + "TUTORIAL"), 1);
  Press("Next");
  EXPECT_EQ(tutorial.Page(), 0) << "it answers once it has faded in";
  Run(0.6f);
  Press("Next");
  EXPECT_EQ(tutorial.Page(), 1);
  EXPECT_EQ(Alpha("Next"), 0.5f);

  // The second call falls within the fade and must not run the start action again. That action
  // runs at once, while the closing event waits for the fade to end.
  tutorial.CerrarTutorial();
  tutorial.CerrarTutorial();
  EXPECT_FALSE(tutorial.Shown());
  EXPECT_EQ(calls, std::vector<std::string>{"start"});
  Run(0.6f);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "closed"}));
  EXPECT_FALSE(panel->ActiveSelf());
}

}  // namespace
}  // namespace merivalo
