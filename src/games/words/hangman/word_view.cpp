/*
 * Lays out one slot per letter of a hidden word and fills the letters in as the word is solved or
 * lost. Show builds the slots anew, Reveal opens those the word has resolved since, and
 * ShowFailedWord fills in the rest. Reveal pairs the slots by index, so it needs the word that
 * Show was last given. Layout runs in Show and again in LateUpdate once the size has changed.
 */
#include "games/words/hangman/word_view.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/render/image.h"
#include "shell/kit/theme.h"

namespace merivalo::hangman {
namespace {

constexpr float kMaxPitch = 34;
constexpr float kLineHeight = 7;
constexpr float kRevealSeconds = 0.25f;
constexpr Color kFailedInk = theme::kCoral;

}  // namespace

void HM_Letter::OnCreate() {
  lineObject_ = &object().Child("Line");
  lineObject_->Add<Image>(line_);
  text_ = &object()
               .Child("Text")
               .Stretch({0, 0, kLineHeight, 0})
               .Add<Label>("", theme::Bold(24, kWhite));
  resolved_ = ShownFromStart(letter_);
  if (resolved_) ShowLetter(false);
  // A blank is no letter to find, so it has no line either.
  lineObject_->SetActive(!resolved_);
}

void HM_Letter::ShowLetter(bool wordFailed) {
  text_->SetText(Unicode::Encode(letter_));
  text_->style.color = wordFailed ? kFailedInk : kWhite;
  if (!wordFailed) resolved_ = true;
}

void HM_Letter::HideLetter() {
  text_->SetText("");
  resolved_ = false;
}

void WordView::Show(const HiddenWord& word, const std::vector<Sprite>& lineSprites, Rng& rng) {
  object().DestroyChildren();
  wordLetters_.clear();
  for (const Slot& slot : word.Slots()) {
    const Sprite line = lineSprites.empty() ? Sprite{} : rng.Pick(lineSprites);
    HM_Letter& letter = object().Child("Letter").Add<HM_Letter>(slot.letter, line);
    // OnCreate has already shown a letter that is visible from the start. This line covers slots
    // that the word itself has resolved by now.
    if (slot.resolved_ && !letter.Resolved()) letter.ShowLetter(false);
    wordLetters_.push_back(&letter);
  }
  Arrange();
  for (HM_Letter* letter : wordLetters_) tween::PopIn(letter->object(), kRevealSeconds);
}

void WordView::Reveal(const HiddenWord& word) {
  for (size_t i = 0; i < wordLetters_.size(); ++i) {
    HM_Letter& letter = *wordLetters_[i];
    if (!word.Slots()[i].resolved_ || letter.Resolved()) continue;
    letter.ShowLetter(false);
    tween::PunchScale(letter.object(), 0.35f, kRevealSeconds);
  }
}

void WordView::ShowFailedWord() {
  for (HM_Letter* letter : wordLetters_) {
    if (!letter->Resolved()) letter->ShowLetter(true);
  }
}

void WordView::LateUpdate() {
  if (object().Size() != arranged_for_) Arrange();
}

// The first slot holds the last letter, so it stands on the right.
void WordView::Arrange() {
  arranged_for_ = object().Size();
  const auto count = static_cast<float>(wordLetters_.size());
  if (count == 0) return;
  // An empty row has returned above, so the division is sound. Five letters in a width of 200 get
  // min(34, 40) = 34, which puts slot 0 at x = 68 and slot 4 at x = -68.
  const float pitch = std::min(kMaxPitch, arranged_for_.x / count);
  const float height = arranged_for_.y;
  for (size_t i = 0; i < wordLetters_.size(); ++i) {
    const float from_right = static_cast<float>(i) - (count - 1) / 2;
    Object& slot = wordLetters_[i]->object().At(-from_right * pitch, 0).Sized(pitch - 3, height);
    // The line sits on the slot's bottom edge: at a height of 40 its centre is at -16.5 and it
    // covers -20 to -13.
    slot.Find("Line")->At(0, (kLineHeight - height) / 2).Sized(pitch - 7, kLineHeight);
    slot.Find("Text")->Get<Label>()->style.size = std::min(height - kLineHeight, pitch) * 0.8f;
  }
}

}  // namespace merivalo::hangman
