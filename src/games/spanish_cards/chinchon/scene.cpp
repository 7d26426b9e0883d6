#include "games/spanish_cards/chinchon/scene.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "games/common/cards/felt.h"
#include "games/spanish_cards/chinchon/controller.h"
#include "games/spanish_cards/chinchon/tutorial.h"
#include "games/spanish_cards/common/card_tutorial.h"
#include "games/spanish_cards/common/panels.h"
#include "shell/kit/header_bar.h"

namespace merivalo::spanish_cards::chinchon {
namespace {

// Pauses the match while its object is active: the turns take no move and, with `stops_time`, game
// time stands still. The pause panel stops game time by itself.
class PausesMatch : public Component {
 public:
  PausesMatch(Chinchon& game, bool stops_time)
      : set_paused_(&game, &Chinchon::SetPaused), stops_time_(stops_time) {}

 private:
  void OnEnable() override { Pause(true); }
  void OnDisable() override { Pause(false); }

  void Pause(bool paused) const {
    if (stops_time_) Time::SetScale(paused ? 0 : 1);
    set_paused_(paused);
  }

  Callback<bool> set_paused_;
  bool stops_time_;
};

// What the shell's frame does for the other games: the tutorial on the first visit, and the back
// key, which closes the topmost window or else pauses.
class Windows : public Component {
 public:
  Windows(CardGameTutorial& tutorial, Ctrl_Pausa& pause, Ctrl_Resultado& result)
      : tutorial_(tutorial), pause_(pause), result_(result) {}

 private:
  void Start() override {
    if (Prefs().GetCount(tutorial_.TutoID) == 0) tutorial_.OpenTutorial();
  }

  void Update() override {
    if (!KeyPressed(Key::Back)) return;
    if (tutorial_.Running()) return tutorial_.CloseTutorial();
    if (result_.Running()) return result_.ClickHome();
    pause_.Running() ? pause_.ClickResume() : pause_.Pausar();
  }

  CardGameTutorial& tutorial_;
  Ctrl_Pausa& pause_;
  Ctrl_Resultado& result_;
};

}  // namespace

void BuildScene(Object& root) {
  AddBackdrop(root, kFeltBackdrop);
  const Table table(root.Child("Body").Stretch({.top = theme::kHeaderHeight}));
  auto& header = root.Child("Header").Add<HeaderBar>("game_chinchon", kFeltPanel);

  auto& round = root.Child("HandResult").Add<Ctrl_RondaChinchon>();
  auto& pause = root.Child("PausePanel").Add<Ctrl_Pausa>();
  auto& result = root.Child("ResultPanel").Add<Ctrl_Resultado>();
  auto& tutorial =
      root.Child("TutorialPanel").Add<CardGameTutorial>("chinchon_tutorial", Tutorial());

  auto& game = root.Add<Chinchon>(table, round, pause, result);
  tutorial.object().Add<PausesMatch>(game, true);
  pause.object().Add<PausesMatch>(game, false);
  root.Add<Windows>(tutorial, pause, result);
  header.AddLeft("Pause", "icons/pause", {&game, &Chinchon::ClickPausa});
  header.AddRight("Help", "icons/help", {&tutorial, &CardGameTutorial::OpenTutorial});
}

}  // namespace merivalo::spanish_cards::chinchon
