/*
 * Puts the Klondike screen together from its parts and wires them to each other. One set of rules
 * is created first, and the table, the hints, the statistics and the game manager all take a
 * reference to it, so they work on the same cards. The status boxes, buttons and windows are made
 * next and handed to the game manager in one bundle. The button clicks are connected last, because
 * they call into that manager.
 */
#include "games/klondike/scene.h"

#include "engine/core/object.h"
#include "games/common/cards/card_art.h"
#include "games/common/cards/card_picture.h"
#include "games/common/cards/felt.h"
#include "games/klondike/card_backs.h"
#include "games/klondike/controller.h"
#include "games/klondike/hints.h"
#include "games/klondike/statistics.h"
#include "games/klondike/table_view.h"
#include "shell/frame/game_screen.h"
#include "shell/frame/match_clock.h"
#include "shell/frame/tutorial_page.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/counters.h"
#include "shell/kit/row.h"

namespace merivalo::klondike {
namespace {

// The rules of the table, which every part of the scene reads.
class Rules : public Component {
 public:
  // Held by a component of the root, so the references handed out in BuildScene stay valid after
  // it returns.
  CardLogic logic;
};

constexpr float kTutorialCardScale = 0.55f;

void AddTutorialCard(Object& picture, Vec2 at, Sprite face) {
  Object& holder = picture.Child("Card").At(at).Scaled(kTutorialCardScale);
  AddCardPicture(holder, face);
}

// Each page pairs a text key with a function that draws its picture into the object it is given.
std::vector<TutorialPage> Tutorial() {
  return {
      {"solitaire_tutorial_columns",
       [](Object& picture) {
         // A red seven lies on a black eight, and the swipe leads the black six toward it, a move
         // that AcceptCard allows.
         AddTutorialCard(picture, {-50, 30}, FrenchCardFace(FrenchSuit::Spades, 8));
         AddTutorialCard(picture, {-50, 5}, FrenchCardFace(FrenchSuit::Hearts, 7));
         AddTutorialCard(picture, {60, 10}, FrenchCardFace(FrenchSuit::Clubs, 6));
         AddTutorialSwipe(picture, {60, 0}, {-45, -25});
       }},
      {"solitaire_tutorial_foundations",
       [](Object& picture) {
         AddTutorialCard(picture, {-80, 20}, CardBack());
         AddTutorialHand(picture, {-80, 10});
         AddTutorialCard(picture, {10, 20}, FrenchCardFace(FrenchSuit::Diamonds, 1));
         AddTutorialCard(picture, {80, 20}, FrenchCardFace(FrenchSuit::Diamonds, 2));
       }},
      {"solitaire_tutorial_score",
       [](Object& picture) {
         // The four kings stand for full foundations. They lie at x = -90, -30, 30 and 90, evenly
         // about the middle, and the cast needs the suits to be numbered 0 to 3.
         for (int suit = 0; suit < 4; ++suit) {
           AddTutorialCard(picture, {-90 + 60.f * suit, 10},
                           FrenchCardFace(static_cast<FrenchSuit>(suit), kKing));
         }
       }},
  };
}

}  // namespace

void BuildScene(Object& root) {
  GameScreen& screen = root.Add<GameScreen>(GameScreenLook{.title = "game_solitaire",
                                                           .backdrop = kFeltBackdrop,
                                                           .tutorial = Tutorial(),
                                                           .status_height = StatBox::kHeight});
  CardLogic& logic = root.Add<Rules>().logic;
  Object& status = ShareWidth(screen.Status());
  StatBox& time = status.Child("Time").Add<StatBox>("solitaire_time", kFeltPanel);
  StatBox& score = status.Child("Score").Add<StatBox>("kit_score", kFeltPanel);
  StatBox& steps = status.Child("Moves").Add<StatBox>("solitaire_moves", kFeltPanel);
  AidButton& new_game = screen.AddAid("NewGame", "icons/shuffle", theme::kGreen);
  AidButton& hint = screen.AddAid("Hint", "icons/hint", theme::kGold);
  AidButton& settings_button = screen.AddAid("Settings", "icons/settings", theme::kViolet);
  auto& table = screen.AddBoard(kBoardSize).Add<TableView>(logic);

  Object& windows = root.Child("Windows").Stretch();
  // Built before the game manager's parts, since CardShirtManager takes this window's lists of
  // backs and tables.
  SettingsWindow settings =
      AddSettingsWindow(windows, CardShirtManager::Shirts(), CardShirtManager::BackGrounds());
  StatisticsWindow statistics_window = AddStatisticsWindow(windows);
  // The braces are evaluated in the order written and before the manager is added, so the hints,
  // statistics, shirts and clock already exist when it is created. The hint button goes to
  // HintManager as well as getting its click handler below.
  auto& game = root.Add<GameManagerSolitaire>(
      logic, GameManagerSolitaire::Parts{
                 .table = table,
                 .hints = root.Add<HintManager>(logic, table, hint),
                 .statistics = root.Add<StatisticsController>(logic, statistics_window),
                 .shirts = root.Add<CardShirtManager>(table, settings.backs, settings.tables),
                 .clock = root.Add<MatchClock>(),
                 .time = time,
                 .score = score,
                 .steps = steps,
                 .newGame = AddNewGameWindow(windows),
                 .settings = settings,
                 .rules = AddRulesWindow(windows),
                 .statisticsWindow = statistics_window,
                 .exit = AddExitWindow(windows),
                 .win = AddWinWindow(windows)});
  new_game.OnClick.Add(&game, &GameManagerSolitaire::OnClickPlayBtn);
  hint.OnClick.Add(&game, &GameManagerSolitaire::Hint);
  settings_button.OnClick.Add(&game, &GameManagerSolitaire::OnClickSettingBtn);
  screen.AddHomeButton({&game, &GameManagerSolitaire::OnClickHomeButton});
}

}  // namespace merivalo::klondike
