/*
 * Runs a word-search puzzle from choosing the dictionary to reporting the win. A touch goes
 * through `PressLetter`, `Drag` and `Release`; a line that covers a word is marked during the
 * drag, without waiting for the release, and stays on the grid. A clue sends the next unfound word
 * through the same calls. `currentLine_` tells whether a line is in progress, and `SolvedWords_`
 * both picks the colours and tells when the puzzle is done.
 */
#include "games/words/word_search/controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "games/words/common/clues.h"
#include "games/words/word_search/generator.h"
#include "games/words/word_search/palette.h"
#include "services/analytics/firebase_events_launcher.h"
#include "shell/audio/audio_manager.h"
#include "shell/challenges/retos_manager.h"
#include "shell/frame/ads.h"
#include "shell/frame/game_screen.h"
#include "shell/frame/match_end.h"
#include "shell/kit/slab_button.h"
#include "shell/root/game_manager.h"
#include "shell/rush/crown_rush_manager.h"
#include "shell/texts/translate.h"

namespace merivalo::word_search {
namespace {

constexpr int cluesAtStart = 2;
constexpr int kWinScore = 100;

const Clip markClip = "words/found";
const Clip clueClip = "words/clue";
const Clip kPressClip = "words/press";
const Clip kStretchClip = "words/stretch";

words::PanelGameRules FrameRules() {
  constexpr char kSizeText[] = "ws_size";
  return {.tutorial_key = "tutorial_wordSearch",
          .difficulty_key = GameManager::PP_WordSearch_Difficulty,
          .difficulties = {{VeryEasy, "VeryEasy", kSizeText},
                           {Easy, "Easy", kSizeText},
                           {Medium, "Medium", kSizeText},
                           {Hard, "Hard", kSizeText}},
          .reports_abandon_first = true};
}

// The size that was chosen in the settings lasts only as long as the scene.
int StartingSize() {
  if (!RetosManager::Instance) return Easy;
  const Reto& reto = RetosManager::Instance->GetActualReto();
  if (reto.tipoReto != Reto::etipoReto::wordsearch_tamano) return Easy;
  // The size becomes the grid's side, and `Possibilities` has room for sides up to `Hard` only, so
  // the challenge's number must not go past it.
  const int size = std::clamp<int>(reto.iNumVariable, VeryEasy, Hard);
  Prefs().SetInt(GameManager::PP_WordSearch_Difficulty, size);
  return size;
}

}  // namespace

WS_GameManager::WS_GameManager(Parts parts)
    : PanelGame(parts.screen, FrameRules()), parts_(parts) {}

void WS_GameManager::OnCreate() {
  // A second manager leaves before it has subscribed to the grid, so a touch is not handled twice.
  if (Instance) return object().Destroy();
  Instance = this;
  PanelGame::OnCreate();
  clues_ = &object().Add<words::Clues>(parts_.ClueButton, cluesAtStart,
                                       Action{this, &WS_GameManager::SolveNextWord});
  parts_.grid.OnPress.Add(this, &WS_GameManager::PressLetter);
  parts_.grid.OnEnter.Add(this, [this](WS_Square square) { Drag(square, false); });
  parts_.grid.OnRelease.Add(this, &WS_GameManager::Release);
}

void WS_GameManager::Start() {
  // First, so that the first puzzle's words get their crowns.
  modoCrownRush = JoinCrownRush(this);
  difficulty_ = StartingSize();
  InitGame();
  ShowOpening();
  // A run has one puzzle: each new one would bring new crowns, and free clues to take them with.
  for (SlabButton* button : {InGameRestartButton, InGameSettingButton}) {
    button->SetAvailable(!modoCrownRush);
  }
}

const Dictionary* WS_GameManager::LoadDictionary() const {
  const std::vector<Dictionary>& all = dictionaryLoader_.dictionaries_;
  // Searched from the back: if two dictionaries share a language, the later one wins.
  const auto last =
      std::ranges::find(all.rbegin(), all.rend(), CurrentLanguage(), &Dictionary::language_);
  if (last != all.rend()) return &*last;
  LogError("There is no word-search dictionary for {}", Texts::NameOf(CurrentLanguage()));
  return nullptr;
}

void WS_GameManager::InitGame() {
  const Dictionary* dictionary = LoadDictionary();
  // Nothing has been changed yet, so without a dictionary the previous puzzle stays as it is.
  if (!dictionary) return;
  ads::ShowBanner();
  SetWinAnimationActive(false);
  clues_->Refill();

  const auto size = static_cast<WS_GameDifficulty>(difficulty_);
  // The generator takes its directions from the same call, so the lines that `Drag` accepts match
  // the ways in which words are laid.
  wordDirections_ = WordDirections::For(size);
  WS_WordSearchGenerator WSG(ChooseWords(*dictionary, size, Random()), size, *dictionary, Random());
  puzzle_ = WSG.GeneratePanel();

  parts_.wordsPanel.Show(puzzle_.wordList_, modoCrownRush);
  parts_.grid.Show(puzzle_, *dictionary);
  parts_.grid.PlayEntrance();
  SolvedWords_ = 0;
  StartChallengeClock();
}

void WS_GameManager::PressLetter(WS_Square square) {
  // One line at a time: a press during a drag is ignored, and so is one after the win.
  if (InWinScene || currentLine_) return;
  currentLine_ = &parts_.grid.AddLine(square, LineColor(SolvedWords_));
  PlaySound(kPressClip);
}

void WS_GameManager::Drag(WS_Square square, bool clue) {
  if (!currentLine_ || !wordDirections_.IsCorrectLine({currentLine_->StartSquare(), square})) {
    return;
  }
  // This has to come while the line still has its old end, or letters that it no longer covers
  // would stay painted.
  currentLine_->PintarLetras(false);
  currentLine_->SetEndPos(square);
  currentLine_->PintarLetras(true);
  // `CheckWord` works on the current line, so the ref is dropped only after it. From then on
  // `Release` has nothing to destroy, and a new press can start the next line.
  if (!CheckWord(clue)) return PlaySound(kStretchClip);
  // The line stays on the grid.
  currentLine_ = {};
  if (SolvedWords_ == std::ssize(puzzle_.wordList_)) Win();
}

void WS_GameManager::Release() {
  if (!currentLine_) return;
  currentLine_->PintarLetras(false);
  // `SolveNextWord` presses a new letter right after this, and `PressLetter` refuses while
  // `currentLine_` is set. Nothing here resets the ref, so it has to go empty through the
  // destruction itself, which therefore cannot wait.
  currentLine_->object().DestroyAtOnce();
}

bool WS_GameManager::CheckWord(bool clue) {
  // The extent is dereferenced directly, so the line must have an end by now: `Drag` sets it just
  // before.
  const std::optional<int> word =
      puzzle_.WordUnder(*currentLine_->Extent(), wordDirections_, parts_.wordsPanel.Found());
  if (word) MarkWord(*word, clue);
  return word.has_value();
}

void WS_GameManager::MarkWord(int index, bool clue) {
  WS_CrownWord& entry = parts_.wordsPanel.Entry(index);
  // The old count is passed on, the one that `PressLetter` coloured the line with, so the entry
  // and its line match: for the third word both get `LineColor(2)`, and the count becomes 3.
  entry.Strike(LineColor(SolvedWords_++));
  parts_.goGreat.Show();
  if (entry.crown) CollectCrown(entry.object());
  PlaySound(clue ? clueClip : markClip);
  currentLine_->MarcarEnPalabra();
  currentLine_->Sparkle();
}

void WS_GameManager::SolveNextWord() {
  PlaySound(clueClip);
  const std::vector<bool> found = parts_.wordsPanel.Found();
  const auto next = std::find(found.begin(), found.end(), false);
  if (next == found.end()) return;
  const Run word = puzzle_.wordList_[next - found.begin()].Extent(puzzle_.GRID_SIZE);
  // A reward may arrive in the middle of a drag.
  Release();
  PressLetter(word.start);
  Drag(word.end, true);
}

void WS_GameManager::Win() {
  // Before the branch, so that challenges are checked in a crown rush too.
  ComprobarRetos();
  if (modoCrownRush) return CrownRushManager::Instance->Superado();
  SetWinAnimationActive(true);
  FinishMatch({.result = EndGamePopUpType::win,
               .score = kWinScore,
               .best = kWinScore,
               .event = game_result::kWin});
}

void WS_GameManager::ComprobarRetos() {
  MeetTargetChallenge(Reto::etipoReto::wordsearch_tamano, puzzle_.GRID_SIZE);
  MeetTimeChallenge(Reto::etipoReto::wordsearch_tiempo);
}

void WS_GameManager::SetWinAnimationActive(bool opt) {
  // `PressLetter` turns touches away while this is set; `InitGame` clears it for the next puzzle.
  InWinScene = opt;
  SetHeaderButtonsInteractable(!opt);
  clues_->interactable = !opt;
}

}  // namespace merivalo::word_search
