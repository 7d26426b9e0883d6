#include "driver/bot.h"
#include "games/words/hangman/controller.h"
#include "games/words/hangman/keyboard_view.h"

namespace merivalo::hangman {
namespace {

// Presses keys: a letter of the word or, more often, a guess, so that words are both won and lost.
// Now and then it takes a clue.
class HangmanBot : public Bot {
 public:
  using Bot::Bot;

  void Move() override {
    const HM_GameManager& game = *HM_GameManager::Instance;
    const Dictionary* dictionary = game.CurrentDictionary();
    if (!dictionary || game.CurrentRound().Over()) return;
    std::vector<const HM_LetterButton*> right;
    std::vector<const HM_LetterButton*> free;
    for (const HM_LetterButton* key : game.Keyboard().Keys()) {
      if (key->IsUsed() || !session.CanTap(key->object())) continue;
      free.push_back(key);
      HiddenWord probe = game.CurrentRound().Word();
      if (probe.CheckLetter(key->getLetter(), *dictionary)) right.push_back(key);
    }
    if (free.empty()) return;
    if (rng.Chance(0.08f) && session.Tap("Clue")) return session.Wait(0.3f);
    session.Tap((right.empty() || rng.Chance(0.6f) ? rng.Pick(free) : rng.Pick(right))->object());
    session.Wait(0.15f);
  }

  bool MidMatch() override { return HM_GameManager::Instance->CurrentRound().Mistakes() >= 2; }

  bool Pause() override { return session.TapPastWindows("OpenSettings"); }
  bool Resume() override { return session.TapWhenReady("Settings/Header/Close"); }
};

const BotFor<HangmanBot> kRegistered("Hangman");

}  // namespace
}  // namespace merivalo::hangman
