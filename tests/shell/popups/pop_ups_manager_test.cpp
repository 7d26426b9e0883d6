/*
 * Checks the remote pop-up rules at three depths: a single condition, the parser, and
 * PopUpsManager inside a booted app. The Scheduler tests store the rules as remote values and then
 * boot, since the manager must find them at its start. Afterwards they ask for a pop-up at chosen
 * times and judge by the answer and by the logged events.
 */
#include "shell/popups/pop_ups_manager.h"

#include "engine/resources/json.h"
#include "services/rating/rate_window_system.h"
#include "support/meta_test.h"

namespace merivalo {
namespace {

using Moment = CondicionPopUpRemote::eMomento;

TEST(PopUpRules, AConditionHoldsOnItsStartsAndWithinItsMinutes) {
  // A session number of 3 holds at session 3 only; with multiples it also holds at 6 but not at 7.
  // Zero leaves the session open, and zero minutes sets no limit, as the first row shows with 99.
  // A limit of 5 still holds at exactly 5 and ends by 5.1.
  const struct {
    int numero_sesion;
    bool multiples;
    float tiempo_min;
    int session;
    float minutes;
    bool holds;
  } cases[] = {{0, false, 0, 7, 99, true},   {3, false, 0, 3, 0, true}, {3, false, 0, 6, 0, false},
               {3, true, 0, 6, 0, true},     {3, true, 0, 7, 0, false}, {0, true, 5, 1, 5, true},
               {-1, true, 5, 1, 5.1f, false}};
  for (const auto& c : cases) {
    const CondicionPopUpRemote condition{c.numero_sesion, c.multiples, "volver_menu", c.tiempo_min};
    // The distance from the start of the array is the row's index, which names the failing case.
    EXPECT_EQ(condition.Holds(Moment::volver_menu, c.session, c.minutes), c.holds) << &c - cases;
    EXPECT_FALSE(condition.Holds(Moment::iniciar_app, c.session, c.minutes));
  }
  EXPECT_FALSE(CondicionPopUpRemote{.momento = "nunca"}.Holds(Moment::terminar_partida, 1, 0));
}

TEST(PopUpRules, TextThatIsNoSuchRecordIsRefused) {
  const LogCapture log;
  for (const char* text : {"{", "[]", R"({"listaPopUps": 3})", R"({"listaPopUps": [3]})",
                           R"({"listaPopUps": [{"condiciones": [{"numero_sesion": "3"}]}]})"}) {
    EXPECT_FALSE(ParsePopUpRules(text)) << text;
  }
  // An empty object is a valid record without pop-ups, unlike the malformed texts above.
  EXPECT_TRUE(ParsePopUpRules("{}"));
}

class Scheduler : public MetaTest {
 protected:
  void BootWith(std::string rules) {
    // The rules travel as a text inside the "popups" field, so they are parsed separately from the
    // record around them.
    WriteRemote(ToText({{"popups", std::move(rules)}}));
    Boot();
  }

  // As if the window had never been shown.
  static bool AskAtEndOfMatch() {
    Prefs().DeleteKey("RateShown");
    return PopUpsManager::Instance->DebeSalirPopUp(Moment::terminar_partida);
  }
};

// The first ask uses the condition with partidas_jugadas 7, as the events show. Ten seconds later
// the second condition is still unused but is refused for coming too soon; after 30 more it fires.
// The last ask comes 31 seconds on, so the gap is no obstacle and only the lack of an unused
// condition can refuse it. A new boot makes the conditions usable again.
TEST_F(Scheduler, EachConditionFiresOnceInARunAndThirtySecondsApart) {
  BootWith(R"({"listaPopUps": [
      {"id_popup": "shop", "condiciones": [{"momento": "terminar_partida"}]},
      {"id_popup": "rate", "condiciones": [{"momento": "terminar_partida", "partidas_jugadas": 7},
                                           {"momento": "terminar_partida"}]}]})");
  EXPECT_TRUE(AskAtEndOfMatch());
  EXPECT_TRUE(RateWindowSystem::Instance->IsWindowOpen());
  GameManager::Instance->PressRateButton();
  session->Wait(10);
  for (const char* event : {"popup_shown", "popup_used"}) {
    EXPECT_EQ(CountEvents({event, R"("partidas_jugadas":7)", R"("False")", R"("rate")"}), 1);
  }
  EXPECT_FALSE(AskAtEndOfMatch());
  ASSERT_TRUE(session->Settle());
  session->Wait(30);
  EXPECT_TRUE(AskAtEndOfMatch());
  session->Wait(31);
  EXPECT_FALSE(AskAtEndOfMatch());

  Boot();
  EXPECT_TRUE(AskAtEndOfMatch());
}

TEST_F(Scheduler, AsksAtTheStartThatIsNamedAndNeverAfterTheWindowWasShown) {
  BootWith(R"({"listaPopUps": [{"id_popup": "rate", "condiciones": [
      {"momento": "iniciar_app", "numero_sesion": 2, "sesiones_multiplos": true}]}]})");
  EXPECT_EQ(CountEvents({"popup_shown"}), 0);
  // Start 2 shows the window. Start 3 is no multiple of 2, and start 4 is one but comes after the
  // window was shown, so the total stays at 1.
  for (int start = 2; start <= 4; ++start) {
    Boot();
    EXPECT_EQ(CountEvents({"popup_shown"}), 1) << start;
  }
}

TEST_F(Scheduler, ACountOfMinutesEndsACondition) {
  BootWith(R"({"listaPopUps": [{"id_popup": "rate", "condiciones": [
      {"momento": "terminar_partida", "tiempo_min": 1},
      {"momento": "terminar_partida", "tiempo_min": 1}]}]})");
  // Asks at about 57 seconds, just inside the limit of one minute. The next ask, 31 seconds later,
  // is clear of the thirty-second gap and has a second, unused condition left, so only the minute
  // limit can refuse it.
  ASSERT_TRUE(session->WaitUntil([] { return PopUpsManager::Instance->fTiempoMins > 0.95f; }, 61));
  EXPECT_TRUE(AskAtEndOfMatch());
  session->Wait(31);
  EXPECT_FALSE(AskAtEndOfMatch());
}

TEST_F(Scheduler, BrokenRulesAreLoggedAndShowNothing) {
  BootWith("{broken");
  EXPECT_EQ(log.Count("holds no pop-up rules"), 1);
  EXPECT_FALSE(AskAtEndOfMatch());
}

}  // namespace
}  // namespace merivalo
