/*
 * Builds one small scene for each row of a table and checks that InspectScreen reports the flaw
 * expected there and nothing else. A row's builder fills the root after a restart, the test steps
 * the engine once, and the kinds found are compared with the row's own. Rows that name a kind come
 * first; those after them are near misses that must go unreported.
 */
#include "driver/inspection.h"

#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/render/mask.h"
#include "engine/render/shape.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "shell/kit/theme.h"
#include "support/engine_test.h"

namespace merivalo {
namespace {

using Kind = Flaw::Kind;

// The box is 200 by 24 whatever the text, so a row makes a text too long by sizing the returned
// object again.
Object& Text(Object& parent, std::string text) {
  Object& object = parent.Child("Text").Sized(200, 24);
  object.Add<Label>(std::move(text));
  return object;
}

// The white face fills the button, so it has something to show and to be covered.
Object& Knob(Object& parent, float side = 44) {
  Object& object = parent.Child("Knob").Sized(side, side);
  object.Add<Button>();
  object.Child("Face").Stretch().Add<Shape>(kWhite);
  return object;
}

struct Case {
  const char* what;
  void (*build)(Object& root);
  // Rows that leave this out get an empty value, which means that no flaw may be reported.
  std::optional<Kind> flaw;
};

const Case kCases[] = {
    {"missing text", [](Object& r) { Text(r, "abc Key Not Found"); }, Kind::MissingText},
    {"missing glyph", [](Object& r) { Text(r, "日"); }, Kind::MissingGlyph},
    {"missing picture", [](Object& r) { r.Child("Art").Sized(9, 9).Add<Image>("no/such"); },
     Kind::MissingPicture},
    {"long text", [](Object& r) { Text(r, "Far too long for it").Sized(30, 24); }, Kind::Overflow},
    {"scaled text", [](Object& r) { Text(r.Child("Board").Scaled(0.5f), "8"); }, Kind::SmallText},
    {"text over the edge", [](Object& r) { Text(r, "Score").At(175, 0); }, Kind::OffCanvas},
    {"crossing texts",
     [](Object& r) {
       Text(r, "One");
       Text(r, "Two").At(5, 5);
     },
     Kind::Overlap},
    {"copies apart",
     [](Object& r) {
       Text(r, "Ready");
       // This far apart, equal words count as two texts; the shadow row below moves its copy by
       // only 1 and 2 and must pass.
       Text(r, "Ready").At(20, 8);
     },
     Kind::Overlap},
    {"text wider than its tile", [](Object& r) { Text(Knob(r, 60), "Wide words").Sized(120, 24); },
     Kind::OutOfBox},
    {"pill over a text",
     [](Object& r) {
       Text(r, "Word");
       // Both boxes are 24 high and their places differ by 14, so the pill hides 10 units of the
       // text's box.
       r.Child("Pill").At(0, -14).Sized(200, 24).Add<Shape>(kWhite);
     },
     Kind::PartlyCovered},
    {"counter over a button",
     [](Object& r) {
       Knob(r);
       r.Child("Counter").At(30, 0).Sized(44, 44).Add<Shape>(kWhite);
     },
     Kind::PartlyCovered},
    {"small button", [](Object& r) { Knob(r, 40); }, Kind::SmallButton},
    {"button pushed off", [](Object& r) { Knob(r).At(0, -900); }, Kind::OffCanvas},
    {"button under the banner",
     [](Object& r) {
       Knob(r).Anchor(anchor::kBottom);
       Object& banner = r.Child("Banner").DockBottom(theme::kBannerHeight);
       banner.draw_order = theme::layer::kBanner;
       banner.Add<Shape>(kBlack);
     },
     Kind::UnderBanner},

    {"two lines",
     [](Object& r) {
       Text(r, "One");
       // The 24-high boxes still share 6 units here, so boxes that merely touch must not count as
       // crossing texts.
       Text(r, "Two").At(0, 18);
     }},
    {"shadow",
     [](Object& r) {
       Text(r, "Ready");
       Text(r, "Ready").At(1, -2);
     }},
    {"scrolled under a bar",
     [](Object& r) {
       // The bar lies as the pill did above, but a text that scrolls may be partly covered.
       Text(r.Child("List").Stretch().Add<ScrollView>().Content(), "Word");
       r.Child("Bar").At(0, -14).Sized(200, 24).Add<Shape>(kWhite);
     }},
    {"padded button", [](Object& r) { Knob(r, 40).Get<Button>()->padding = 2; }},
    {"scrolled away",
     [](Object& r) { Knob(r.Child("List").Stretch().Add<ScrollView>().Content()).At(0, -900); }},
    {"transparent", [](Object& r) { Text(r, "Missing").Add<CanvasGroup>(0); }},
    {"masked away",
     [](Object& r) {
       Object& hole = r.Child("Hole").Sized(50, 50);
       hole.Add<Mask>();
       // The hole reaches 25 units from its centre and the text starts 88 away, so none of it
       // shows and its missing text does not count.
       Text(hole, "Missing").At(0, 100);
     }},
    {"behind a window",
     [](Object& r) {
       Text(r, "One");
       // The scrim is drawn between the two texts, so they do not count as overlapping though they
       // share a place.
       r.Child("Scrim").Stretch().Add<Shape>(theme::kScrim);
       Text(r, "Two");
     }},
};

using InspectionTest = EngineTest;

TEST_F(InspectionTest, FindsEachFlawAndOnlyWhereItCanBeSeen) {
  for (const Case& one : kCases) {
    Restart();
    one.build(Root());
    Step();
    std::vector<Kind> found;
    for (const Flaw& flaw : InspectScreen()) found.push_back(flaw.kind);
    // Whole lists are compared, so a second flaw or a repeated one fails the row just as a missed
    // one does.
    EXPECT_EQ(found, one.flaw ? std::vector{*one.flaw} : std::vector<Kind>{}) << one.what;
  }
}

}  // namespace
}  // namespace merivalo
