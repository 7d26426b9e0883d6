#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "games/klondike/rules.h"
#include "shell/kit/backdrop.h"

namespace merivalo {
class Image;
class Label;
class PopUpWindow;
class SetText;
class Shape;
class SlabButton;
class Toggle;
}  // namespace merivalo

// The game's own windows. They decide nothing: the controller opens them and answers their buttons.
namespace merivalo::klondike {

class ScrollSnapRect;

// Draw one or draw three, as two slabs of which the chosen one is gold.
class RuleChoice : public Component {
 public:
  // Only for the toggle that comes on: the one that goes off says nothing.
  Event<DeckRule> OnChosen;

  // Without raising OnChosen.
  void Show(DeckRule rule);
  DeckRule Shown() const { return shown_; }

 protected:
  void OnCreate() override;

 private:
  void Paint();

  std::array<Toggle*, 2> toggles_{};
  std::array<Shape*, 2> faces_{};
  std::array<Object*, 2> checks_{};
  std::array<SetText*, 2> captions_{};
  DeckRule shown_ = DeckRule::ONE_RULE;
};

struct NewGameWindow {
  PopUpWindow& window;
  RuleChoice& rule;
  SlabButton& random;
  SlabButton& replay;
};
NewGameWindow AddNewGameWindow(Object& parent);

// A row of pictures of which one is chosen, as the card backs or the tables. Each entry is a button
// named after its choice.
class ChoiceRow : public Component {
 public:
  std::vector<Object*> entries;
  // Lies behind the chosen entry.
  Object* highlight = nullptr;
};

struct SettingsWindow {
  PopUpWindow& window;
  SlabButton& sound;
  ChoiceRow& backs;
  ChoiceRow& tables;
  SlabButton& rules;
  SlabButton& statistics;
  SlabButton& exit;
};
struct BackChoice {
  std::string name;
  Sprite picture;
};
struct TableChoice {
  std::string name;
  BackdropColors cloth;
};
SettingsWindow AddSettingsWindow(Object& parent, const std::vector<BackChoice>& backs,
                                 const std::vector<TableChoice>& tables);
void ShowSound(SettingsWindow& window, bool on);

struct RulesWindow {
  PopUpWindow& window;
  ScrollSnapRect& pages;
  SlabButton& back;
};
RulesWindow AddRulesWindow(Object& parent);

// The figures of the statistics window, in the order of its rows.
enum class StatisticRow {
  GameTime,
  AverageGameTime,
  BestGameTime,
  BestGameMoves,
  PlayedGames,
  WonGames,
  Moves,
  AverageScore,
  GameVersion,
};
inline constexpr int kStatisticRows = 9;

struct StatisticsWindow {
  PopUpWindow& window;
  RuleChoice& rule;
  std::array<Label*, kStatisticRows> values;
};
StatisticsWindow AddStatisticsWindow(Object& parent);

struct ExitWindow {
  PopUpWindow& window;
  SlabButton& yes;
  SlabButton& no;
};
ExitWindow AddExitWindow(Object& parent);

struct WinWindow {
  PopUpWindow& window;
  // The congratulation.
  SetText& text;
  Label& time;
  Label& moves;
  SlabButton& new_game;
};
WinWindow AddWinWindow(Object& parent);

}  // namespace merivalo::klondike
