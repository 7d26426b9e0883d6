/*
 * Runs a sudoku match from the draw of a puzzle to its win. Keypad, keyboard and clues all write
 * through SetNumber and then call CheckFinishSudoku, which acts once the board is full: a solved
 * one goes to Win, any other to Lose. Lose brings up a scene over the keypad, and its button
 * clears the wrong digits so that play goes on with the same puzzle and clock. won_ and the
 * visible lose scene are the two states that block input, and InitGame resets both for the next
 * puzzle.
 */
#include "games/words/sudoku/controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/match_hold.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/render/label.h"
#include "games/words/common/clues.h"
#include "games/words/sudoku/board_view.h"
#include "games/words/sudoku/keypad_view.h"
#include "games/words/sudoku/lose_overlay.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/frame/match_clock.h"
#include "shell/frame/match_end.h"
#include "shell/frame/record.h"
#include "shell/kit/aid_button.h"
#include "shell/kit/refusal.h"
#include "shell/root/game_manager.h"
#include "shell/texts/translate.h"

namespace merivalo::sudoku {
namespace {

constexpr int cluesAtStart = 1;
// Each win scores the same; the time counts through the record and the challenge.
constexpr int kWinScore = 100;
constexpr char kRecordKey[] = "Record_Sudoku";
// A new hue for every puzzle, at this saturation and brightness.
constexpr Color kEvenQuadrantColor = Color::Hex(0xD9D2FF);
constexpr Color selectedRowColColor = Color::Hex(0xFFE7A3);
constexpr Color WinColor = Color::Hex(0x8EE6B5);
constexpr Color LoseColor = Color::Hex(0xFFB3B3);
constexpr float transitionTime = 0.03f;
// The board in green, before the window.
constexpr float kAfterSweepSeconds = 0.5f;

const Clip tapClip = "sudoku/tap";
const Clip borrarClip = "sudoku/erase";
const Clip clueClip = "sudoku/clue";
const Clip kFixClip = "sudoku/fix";
const Clip kWinClip = "sudoku/win";

words::PanelGameRules FrameRules() {
  return {.tutorial_key = "tutorial_sudoku",
          .difficulty_key = GameManager::PP_Sudoku_Difficulty,
          .difficulties = {{Easy, "Easy", "easy_sm"},
                           {Medium, "Medium", "medium_sm"},
                           {Hard, "Hard", "hard_sm"}},
          .uses_language = false};
}

const char* DifficultyText(int difficulty) {
  constexpr const char* kTexts[] = {"easy_sm", "medium_sm", "hard_sm"};
  return kTexts[std::clamp(difficulty, 0, 2)];
}

}  // namespace

SU_GameManager::SU_GameManager(Parts parts)
    : PanelGame(parts.screen, FrameRules()), parts_(parts) {}

void SU_GameManager::OnCreate() {
  // A second manager destroys its object and leaves before it subscribes to anything, so the first
  // one keeps the input.
  if (Instance) return object().Destroy();
  Instance = this;
  PanelGame::OnCreate();
  clues_ = &object().Add<words::Clues>(parts_.clue, cluesAtStart,
                                       Action{this, [this] { StartRoutine(ClueRoutine()); }});
  clock_ = &object().Add<MatchClock>(&parts_.clock);
  // Built once and then switched on and off, so its active flag doubles as the game's "lost"
  // state, which LoseShown reads.
  loseScene =
      &AddLoseScene(parts_.keypad.object(), *this, {this, &SU_GameManager::PressCorrectButton});
  // A given square takes no taps.
  parts_.board.OnSquareTapped.Add(this, [this](int index) {
    if (board_.IsLocked(index)) {
      RefuseTap(parts_.board.object());
      return;
    }
    SelectSquare(GetRowFromIndex(index), GetColFromIndex(index));
  });
  parts_.keypad.OnKey.Add(this, &SU_GameManager::PressKey);

  // A stored value may be anything.
  difficulty_ = std::clamp(Prefs().GetInt(GameManager::PP_Sudoku_Difficulty), 0, 2);
  Log(">>Dificultad {}", difficulty_);
  LoadSudokuListFromFile("Sudokus/easy", easy_);
  LoadSudokuListFromFile("Sudokus/intermediate", medium_);
  LoadSudokuListFromFile("Sudokus/expert", hard_);
}

void SU_GameManager::Start() {
  InitGame();
  ShowOpening();
}

const std::vector<Sudoku>& SU_GameManager::ListOf(int difficulty) const {
  // Anything but Hard and Medium falls back to the easy list.
  return difficulty == Hard ? hard_ : difficulty == Medium ? medium_ : easy_;
}

// The pointer leads into one of the lists filled in OnCreate, or is null when that list is empty.
// Draws are independent, so the same puzzle can come up twice in a row.
const Sudoku* SU_GameManager::GetNewSudoku() {
  const std::vector<Sudoku>& list = ListOf(difficulty_);
  if (list.empty()) {
    LogError("There is no sudoku of difficulty {} to play", difficulty_);
    return nullptr;
  }
  return &list[Random().Range(0, static_cast<int>(list.size()))];
}

std::optional<int> SU_GameManager::Selected() const { return parts_.board.Selected(); }

bool SU_GameManager::LoseShown() const { return loseScene->ActiveSelf(); }

int SU_GameManager::PlayedSeconds() const { return clock_->WholeSeconds(); }

void SU_GameManager::InitGame() {
  ads::ShowBanner();
  clues_->Refill();
  SetDifficultylabel();
  RandomizeEvenQuadrantColor();
  // Without a puzzle to play, board_ keeps what it held and the rest of the setup still runs.
  if (const Sudoku* sudoku = GetNewSudoku()) board_ = SudokuBoard(*sudoku);
  // Show comes before SetBaseColors: it drops the old selection, and the new colours then paint
  // over the old row and column marks.
  parts_.board.Show(board_);
  parts_.board.SetRedWrongDigits(difficulty_ == Easy);
  parts_.board.SetBaseColors(evenQuadrantColor);
  // Must come before HideLoseScene, which reads won_ to decide whether clues are open.
  won_ = false;
  CanPressNextButton = false;
  HideLoseScene();
  SetHeaderButtonsInteractable(true);
  clues_->interactable = true;
  clock_->Reset();
  clock_->Begin();
  StartChallengeClock();
}

void SU_GameManager::RandomizeEvenQuadrantColor() {
  evenQuadrantColor = WithHue(kEvenQuadrantColor, Random().Value());
}

void SU_GameManager::SetDifficultylabel() {
  parts_.difficulty.SetText(Translate("difficulty_sm") + ": " +
                            Translate(DifficultyText(difficulty_)));
}

void SU_GameManager::Update() {
  if (won_ || LoseShown() || MatchHeld()) return;
  for (int value = Key1; value <= Key9; ++value) {
    if (KeyPressed(KeyAfter(Key::Digit0, value))) PressKey(value);
  }
  if (KeyPressed(Key::Backspace)) PressKey(Delete);
  ArrowKeys();
}

// The arrows move the selection, and pick the middle square when there is none.
void SU_GameManager::ArrowKeys() {
  constexpr std::pair<Key, Cell> kSteps[] = {{Key::Left, step::kLeft},
                                             {Key::Right, step::kRight},
                                             {Key::Up, step::kUp},
                                             {Key::Down, step::kDown}};
  for (const auto& [key, step] : kSteps) {
    if (!KeyPressed(key)) continue;
    // The first pressed arrow in the table's order decides, and the others are ignored for this
    // frame.
    const std::optional<int> selected = Selected();
    Cell cell = selected ? kBoard.CellAt(*selected) : Cell{4, 4};
    if (selected) {
      cell = cell + step;
      // Running off the board, here or while passing given squares, leaves the selection as it
      // was. With column 3 selected and 4 and 5 given, Right lands on 6; if 4 to 8 were all given,
      // nothing would move.
      if (!kBoard.Contains(cell)) return;
    }
    // Given squares are passed over on the way.
    while (board_.IsLocked(kBoard.IndexOf(cell))) {
      cell = cell + step;
      if (!kBoard.Contains(cell)) return;
    }
    return SelectSquare(cell.row, cell.column);
  }
}

// Selecting the selected square again clears the selection.
void SU_GameManager::SelectSquare(int row, int col) {
  if (won_ || LoseShown()) return;
  const int index = IndexOf(row, col);
  if (Selected() == index) return DeselectSquare();
  BoardView& view = parts_.board;
  // Repaints the whole board, which also wipes the cross of the previous selection. The selected
  // square itself keeps its base colour and is marked by the frame.
  for (int i = 0; i < kCells; ++i) {
    const bool crossed = i != index && (GetRowFromIndex(i) == row || GetColFromIndex(i) == col);
    crossed ? view.SetColor(i, selectedRowColColor) : view.SetBaseColor(i);
  }
  view.ShowSelector(index);
}

void SU_GameManager::DeselectSquare() {
  parts_.board.ShowSelector(std::nullopt);
  for (int i = 0; i < kCells; ++i) parts_.board.SetBaseColor(i);
}

void SU_GameManager::SetNumber(int index, int number) {
  board_.SetNumber(index, number);
  parts_.board.GrowEffect(index);
}

// Shared by keypad and keyboard. No lock check is made here; the tap handler and ArrowKeys pass
// over given squares before they select.
void SU_GameManager::PressKey(int value) {
  const std::optional<int> selected = Selected();
  if (won_ || LoseShown() || !selected) return;
  // The keypad's buttons are silent, so this is where a key gets its sound.
  PlaySound(value == Delete ? borrarClip : tapClip);
  SetNumber(*selected, value);
  CheckFinishSudoku();
}

void SU_GameManager::UseClue() { StartRoutine(ClueRoutine()); }

void SU_GameManager::PressClueButton() { clues_->PressClueButton(); }

Routine SU_GameManager::ClueRoutine() {
  // The wait comes before the checks, so they see the state in which the number will be written.
  co_await FixedStep();
  // A reward may come in once the puzzle is over, or while the full board waits for its fix.
  const std::vector<int> empty = board_.EmptySquares();
  if (won_ || LoseShown() || empty.empty()) co_return;
  const int index = empty[Random().Range(0, static_cast<int>(empty.size()))];
  SelectSquare(GetRowFromIndex(index), GetColFromIndex(index));
  SetNumber(index, board_.CorrectNumber(index));
  parts_.board.ClueExplode(index);
  PlaySound(clueClip);
  CheckFinishSudoku();
}

// Has to follow each number that is entered, since nothing else looks for the end of the puzzle.
void SU_GameManager::CheckFinishSudoku() {
  if (!board_.IsSudokuFilled()) return;
  board_.IsSudokuSolved() ? Win() : Lose();
}

void SU_GameManager::Lose() {
  // Clears the row and column tint, so that the red marks that follow stand on base colours.
  DeselectSquare();
  clues_->interactable = false;
  loseScene->SetActive(true);
}

void SU_GameManager::MarkWrongNumbers() {
  for (const int i : board_.WrongSquares()) parts_.board.SetColor(i, LoseColor);
}

void SU_GameManager::PressCorrectButton() {
  // Taking the flag down while reading it lets one press through, so a quick second tap does
  // nothing.
  if (!std::exchange(CanPressNextButton, false)) return;
  PlaySound(kFixClip);
  RemoveWrongNumbers();
  HideLoseScene();
}

void SU_GameManager::RemoveWrongNumbers() {
  for (const int i : board_.WrongSquares()) {
    // Writes to the board directly, since an emptied square has no digit to grow. Lose comes from
    // a full but unsolved board, and emptying its wrong squares makes it playable again.
    board_.SetNumber(i, 0);
    parts_.board.SetBaseColor(i);
    parts_.board.Explode(i);
  }
}

void SU_GameManager::HideLoseScene() {
  loseScene->SetActive(false);
  clues_->interactable = !won_;
}

void SU_GameManager::Win() {
  // Set first, because the sweep takes time and key presses, selection and clues must be ignored
  // throughout it.
  won_ = true;
  DeselectSquare();
  // Stopped before it is read, so that the record, the challenge and PlayedSeconds agree on the
  // time.
  clock_->Stop();
  clues_->interactable = false;
  // They stay off until InitGame, which keeps the header from interrupting the sweep.
  SetHeaderButtonsInteractable(false);
  const int seconds = clock_->WholeSeconds();
  // The best time; the first win sets it.
  const RecordResult record = SubmitRecord(kRecordKey, seconds, RecordOrder::kLowerFromZero);
  StartRoutine(WinSweep(seconds, record.best));
}

// The board turns green one diagonal at a time, from the top left, and then the shell takes over.
Routine SU_GameManager::WinSweep(int seconds, int best) {
  PlaySound(kWinClip);
  for (const std::vector<int>& diagonal : SweepDiagonals()) {
    for (const int i : diagonal) parts_.board.SetColor(i, WinColor);
    co_await Seconds(transitionTime);
  }
  co_await Seconds(kAfterSweepSeconds);
  // The challenge callback ignores its argument and uses the seconds taken at the moment of the
  // win.
  FinishMatch({.result = EndGamePopUpType::win,
               .score = kWinScore,
               .best = best,
               .new_best = false,
               .times = {.best = true},
               .challenge = {this, [this, seconds](int) { ComprobarRetos(seconds); }}});
}

void SU_GameManager::ComprobarRetos(int seconds) const {
  // A limit of 0 or less accepts any time; a limit of 300 accepts 300 seconds but not 301. The
  // difficulty challenge is tried when this one is not met.
  if (MeetChallengeIf(Reto::etipoReto::sudoku_tiempo, [seconds](const Reto& reto) {
        return reto.iNumVariable <= 0 || seconds <= reto.iNumVariable;
      })) {
    return;
  }
  MeetTargetChallenge(Reto::etipoReto::sudoku_dificultad, difficulty_);
}

}  // namespace merivalo::sudoku
