/*
 * Assembles the hangman screen and the three pictures of its tutorial. BuildScene creates the game
 * frame first, then the board inside it, and last the controller, which receives the parts of
 * both. The tutorial pages carry a function that adds an Example to the picture, and that
 * component draws itself when enabled. The examples use the game's own views and rules, so a
 * change to those also shows in the tutorial.
 */
#include "games/words/hangman/scene.h"

#include "games/words/hangman/board_layout.h"
#include "games/words/hangman/controller.h"
#include "games/words/hangman/gallows_view.h"
#include "games/words/hangman/keyboard_view.h"
#include "games/words/hangman/record_label.h"
#include "games/words/hangman/vignettes.h"
#include "games/words/hangman/word_view.h"
#include "shell/frame/game_screen.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/counters.h"
#include "shell/kit/slab.h"
#include "shell/texts/translate.h"

namespace merivalo::hangman {
namespace {

constexpr BackdropColors kBackdrop{Color::Hex(0x3563C9), theme::kNight};
const std::vector<Sprite> kTutorialLines = {"HangmanRayas/line_1"};

// The pictures of the tutorial, drawn again each time, since the language may have changed.
class Example : public Component {
 public:
  enum class Page { Guess, Gallows, Streak };

  explicit Example(Page page) : page_(page) {}

 private:
  void OnEnable() override {
    // Each enabling draws everything again, so the old drawing has to go first or the copies would
    // pile up.
    object().DestroyChildren();
    switch (page_) {
      case Page::Guess:
        return DrawGuess();
      case Page::Gallows:
        return DrawGallows();
      case Page::Streak:
        return DrawStreak();
    }
  }

  // The example word with two letters found, and the keys that found them.
  void DrawGuess() {
    // The translated word must have at least one character, because front() is read below.
    const std::u32string word = Unicode::Decode(Translate("hm_example_word"));
    // The word serves as its own alphabet. Every letter in it then counts as a key, and an
    // accented one is found by itself, not by its plain form.
    const Dictionary letters{.letterList_ = word};
    HiddenWord hidden(word);
    // Takes the first and third letters. A word of one or two letters has no third, so the first
    // is used twice and both right keys show the same letter.
    const char32_t found[] = {word.front(), word.size() > 2 ? word[2] : word.front()};
    for (const char32_t letter : found) hidden.CheckLetter(letter, letters);
    // A fixed seed gives the view the same random sequence at each drawing.
    Rng rng(1);
    object().Child("Word").At(0, 40).Sized(220, 40).Add<WordView>().Show(hidden, kTutorialLines,
                                                                         rng);

    // Two right keys, a wrong one, and one that is about to be pressed.
    const std::u32string wrong = Unicode::Decode(Translate("hm_example_keys")) + U"??";
    const char32_t keys[] = {found[0], wrong[0], found[1], wrong[1]};
    Object& row = object().Child("Keys").At(0, -36);
    for (int k = 0; k < 4; ++k) {
      // The four keys, 50 apart, are centred at x = -75, -25, 25 and 75. The hand added below
      // points at the last.
      auto& key =
          row.Child("Key").At(-75 + 50.f * k, 0).Sized(44, 44).Add<HM_LetterButton>(keys[k]);
      // These keys are a picture only. SetUsed would turn off the three used ones, but the fourth
      // never gets that call.
      key.interactable = false;
      // Key 3 stays unused, key 1 is marked wrong, and keys 0 and 2 are marked right.
      if (k != 3) key.SetUsed(k != 1);
    }
    AddTutorialHand(object(), {75, -40});
  }

  void DrawGallows() {
    object().Child("Sky").Sized(236, 168).Add<Slab>(kSkyColor, 20.f, 4.f);
    auto& gallows = object().Child("Gallows").Scaled(0.9f).Add<GallowsView>();
    // Six parts run from the hill to the torso, so the man still lacks his arms and legs.
    for (int part = 0; part < 6; ++part) gallows.ShowPart(part);
  }

  void DrawStreak() {
    const auto plate = [this](const char* name, Vec2 at, const std::string& text) {
      Object& box = object().Child(name).At(at).Sized(104, 48);
      AddStatLine(box, theme::kCream, 22).SetText(text);
    };
    // The numbers are fixed samples and do not read the player's score or record. CaptionAndNumber
    // spaces them just as the record label does.
    plate("Score", {-62, 36}, CaptionAndNumber(Translate("score"), 3));
    plate("Best", {62, 36}, CaptionAndNumber(Translate("max"), 5));
    AddTutorialAid(object(), {0, -40}, "icons/hint");
    AddTutorialHand(object(), {12, -50});
  }

  Page page_;
};

std::vector<TutorialPage> Tutorial() {
  using Page = Example::Page;
  // Captures the page by value, because the inner function runs later, when the picture is made.
  const auto page = [](const char* text, Page shown) {
    return TutorialPage{
        text, [shown](Object& picture) {
          picture.Child("Example").Sized(TutorialPage::kPictureSize).Add<Example>(shown);
        }};
  };
  return {page("hm_tutorial_guess", Page::Guess), page("hm_tutorial_gallows", Page::Gallows),
          page("hm_tutorial_streak", Page::Streak)};
}

}  // namespace

void BuildScene(Object& root) {
  auto& screen = root.Child("Game").Stretch().Add<GameScreen>(GameScreenLook{
      .title = "game_hangman", .backdrop = kBackdrop, .tutorial = Tutorial(), .pause_menu = false});
  auto& board = screen.BoardArea().Child("Board").Stretch().Add<BoardLayout>();
  // The controller comes last since its parts point into the screen and board made above. The clue
  // button is added to the screen while this list is being filled.
  root.Add<HM_GameManager>(
      HM_GameManager::Parts{.screen = screen,
                            .gallows = board.Gallows(),
                            .word = board.Word(),
                            .keyboard = board.Keyboard(),
                            .themeText = board.ThemeText(),
                            .scoreText = board.ScoreText(),
                            .recordText = board.RecordText(),
                            .clueButton = screen.AddAid("Clue", "icons/hint", theme::kGold)});
}

}  // namespace merivalo::hangman
