/*
 * Covers the consent notice and the links in its text. NewRun imitates an app start with a given
 * locale and shell language, while stored preferences carry over, so a sequence of runs shows what
 * is remembered. The last test points and taps at a label by itself.
 */
#include <gmock/gmock.h>

#include "engine/core/camera.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "platform/native/local_native_bridge.h"
#include "services/privacy/gdpr.h"
#include "services/privacy/open_hyperlinks.h"
#include "services/services_test.h"

namespace merivalo {
namespace {

using testing::HasSubstr;

class PrivacyTest : public ServicesTest {
 protected:
  GDPR& NewRun(const std::string& locale, const std::string& language = "EN") {
    // The restart takes the old scene with it, so a notice or label from an earlier run must not
    // be used again; text and accept are set anew below.
    Restart({.locale = locale});
    Provide<NativeBridge, LocalNativeBridge>();
    Provide<ShellLink, FakeShell>().language = language;
    Object& window = Root().Child("Window");
    text = &window.Child("Text").Add<Label>();
    accept = &window.Child("Accept").Add<Label>();
    return Root().Add<GDPR>(GDPR::Parts{window, *text, *accept});
  }

  Label* text = nullptr;
  Label* accept = nullptr;
};

TEST_F(PrivacyTest, AEuropeanIsAskedAtEveryStartUntilAnAnswerOfEitherKind) {
  for (const auto answer : {&GDPR::AcceptGDPR, &GDPR::CancelGDPR}) {
    // Forgets the previous answer, or the second kind would never be asked for.
    Prefs().DeleteKey("GDPR_SHOWN");
    EXPECT_TRUE(NewRun("es_ES").IsEnabled());
    GDPR& notice = NewRun("es_ES");
    EXPECT_TRUE(notice.IsEnabled());
    (notice.*answer)();
    EXPECT_FALSE(notice.IsEnabled());
    EXPECT_FALSE(NewRun("es_ES").IsEnabled());
  }
}

TEST_F(PrivacyTest, WhoeverStartsOutsideTheListIsNeverAsked) {
  // The country decides, not the language: de_CH is not asked. The first start settles it, so a
  // later one in France does not ask either.
  for (const char* locale : {"cs_CZ", "de_CH", "C"}) {
    Prefs().DeleteKey("GDPR_SHOWN");
    EXPECT_FALSE(NewRun(locale).IsEnabled()) << locale;
    EXPECT_FALSE(NewRun("fr_FR").IsEnabled()) << locale;
  }
}

TEST_F(PrivacyTest, LanguagesWithoutAWordingGetTheEnglishOne) {
  NewRun("en_GB", "IT");
  EXPECT_EQ(accept->Text(), "Accettare");
  // The locale stays the same, so the wording follows the shell's language. Italian has its own;
  // German falls back.
  NewRun("en_GB", "DE");
  EXPECT_EQ(accept->Text(), "Accept");
  EXPECT_THAT(text->Text(), HasSubstr("accept our <link=https://"));
}

TEST_F(PrivacyTest, TheLinkUnderThePointerIsLitAndATapOpensIt) {
  const std::string first = "<link=https://example.org/a><color=#0000FF>AAAA</color></link>";
  const std::string second = "<link=https://example.org/b>BBBB</link>";
  Object& object = Root().Child("Links").Sized(200, 80);
  const Label& label = object.Add<Label>(first + "<br>" + second);
  object.Add<OpenHyperlinks>(*object.Get<Label>());
  const auto point_at = [this](Vec2 world) {
    Input::PointerMove(Camera::WorldToScreen(world));
    Step();
  };

  // The label has two lines around its centre: y = 10 hits the first, -10 the second. Lighting
  // replaces the colour a link already has, or adds one where it has none, and leaving restores
  // the text.
  point_at({0, 10});
  EXPECT_THAT(label.Text(), HasSubstr("a><color=#3C78FF>AAAA</color></link><br>" + second));
  point_at({0, -10});
  EXPECT_THAT(label.Text(), HasSubstr(first));
  EXPECT_THAT(label.Text(), HasSubstr("<color=#3C78FF>BBBB"));

  // The second point lies inside the label's box, 100 units to either side, but beyond the words,
  // so no link stays lit.
  for (const Vec2 world : {Vec2{0, -10}, Vec2{90, 0}}) {
    Input::PointerDown(Camera::WorldToScreen(world));
    Input::PointerUp(Camera::WorldToScreen(world));
    Step();
  }
  EXPECT_EQ(Opened("https://example.org/b"), 1);
  EXPECT_EQ(Opened(""), 1);
  EXPECT_EQ(label.Text(), first + "<br>" + second);
}

}  // namespace
}  // namespace merivalo
