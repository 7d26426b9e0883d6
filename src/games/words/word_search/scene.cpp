#include "games/words/word_search/scene.h"

#include "engine/core/camera.h"
#include "games/words/word_search/controller.h"
#include "games/words/word_search/palette.h"
#include "shell/frame/game_screen.h"
#include "shell/texts/translate.h"

namespace merivalo::word_search {
namespace {

constexpr BackdropColors kBackdrop{Color::Hex(0x5B3FBF), theme::kNight};
constexpr float kExampleScale = 0.48f;

// On a short canvas the list gives room to the grid.
float ListHeight() { return Camera::CanvasSize().y >= 640 ? 108 : 72; }

// Where the tutorial's grid hides three words of six letters, in the player's language.
constexpr Run kExampleWords[] = {{{0, 0}, {0, 5}}, {{1, 6}, {6, 6}}, {{1, 0}, {6, 5}}};

// That grid, with lines over the first `found` words.
class Example : public Component {
 public:
  explicit Example(int found) : found_(found) {}

 private:
  void OnCreate() override { grid_ = &object().Scaled(kExampleScale).Add<GridView>(); }

  // Each time, since the language may have changed in the settings.
  void OnEnable() override {
    const Dictionary letters{.letterList_ = Unicode::Decode(Translate("ws_example_letters"))};
    Rng rng(1);
    Puzzle puzzle{VeryEasy};
    for (int i = 0; i < VeryEasy * VeryEasy; ++i) puzzle.panel_ += letters.GetRandomLetter(rng);
    const std::u32string words = Unicode::Decode(Translate("ws_example_words"));
    auto letter = words.begin();
    for (const Run word : kExampleWords) {
      for (const WS_Square square : word.Squares()) {
        letter = std::find_if(letter, words.end(), Unicode::IsLetter);
        if (letter != words.end()) puzzle.panel_[square.GetIndex(VeryEasy)] = *letter++;
      }
    }
    grid_->Show(puzzle, letters);
    for (int i = 0; i < found_; ++i) {
      grid_->AddLine(kExampleWords[i].start, LineColor(i)).SetEndPos(kExampleWords[i].end);
    }
  }

  int found_;
  GridView* grid_ = nullptr;
};

std::vector<TutorialPage> Tutorial() {
  return {
      {"ws_tutorial_drag",
       [](Object& picture) {
         picture.Child("Example").Add<Example>(1);
         AddTutorialHand(picture, {49, 62});
       }},
      {"ws_tutorial_directions", [](Object& picture) { picture.Child("Example").Add<Example>(3); }},
      {"ws_tutorial_clue",
       [](Object& picture) {
         picture.Child("Example").At(-42, 0).Add<Example>(2);
         AddTutorialAid(picture, {86, 8}, "icons/hint");
         AddTutorialHand(picture, {98, -2});
       }},
  };
}

}  // namespace

void BuildScene(Object& root) {
  auto& screen =
      root.Child("Game").Stretch().Add<GameScreen>(GameScreenLook{.title = "game_word_search",
                                                                  .backdrop = kBackdrop,
                                                                  .tutorial = Tutorial(),
                                                                  .status_height = ListHeight(),
                                                                  .pause_menu = false});
  screen.AddRushCounter();
  Object& board = screen.AddBoard(GridView::kSize);
  root.Add<WS_GameManager>(WS_GameManager::Parts{
      .screen = screen,
      .grid = board.Add<GridView>(),
      .wordsPanel = screen.Status().Add<WordListView>(),
      .ClueButton = screen.AddAid("Clue", "icons/hint", theme::kGold),
      .goGreat = board.Child("Praise").At(0, GridView::kSize.y / 2).Add<Praise>(screen.Status())});
}

}  // namespace merivalo::word_search
