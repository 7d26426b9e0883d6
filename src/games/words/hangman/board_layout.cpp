/*
 * Creates the parts of the hangman panel and stacks them from top to bottom. OnCreate builds the
 * parts without placing the main ones; LateUpdate then calls Arrange whenever the panel's size or
 * the keyboard's number of rows has changed. Arrange settles the keyboard's height first and gives
 * the sky the remainder.
 */
#include "games/words/hangman/board_layout.h"

#include <algorithm>

#include "engine/ui/fit_box.h"
#include "games/words/hangman/gallows_view.h"
#include "games/words/hangman/keyboard_view.h"
#include "games/words/hangman/record_label.h"
#include "games/words/hangman/vignettes.h"
#include "games/words/hangman/word_view.h"
#include "shell/kit/counters.h"
#include "shell/kit/slab.h"

namespace merivalo::hangman {
namespace {

constexpr float kGap = 6;
constexpr float kThemeHeight = 22;
constexpr float kRoomyBoard = 420;
constexpr float kRoomyKeyHeight = 50;
constexpr Vec2 kPlateSize{90, 44};
// A taller sky has the plates above the gallows, a lower one beside it.
constexpr float kTallSky = 150;
constexpr float kPlateMargin = 6;

}  // namespace

void BoardLayout::OnCreate() {
  sky_ = &object().Child("Sky");
  sky_->Add<Slab>(kSkyColor, 22.f, 5.f);
  // The room that Arrange leaves beside or below the plates; the gallows fits inside it.
  Object& fit = sky_->Child("Fit").Child("Box");
  fit.Add<FitBox>(GallowsView::kSize);
  gallows_ = &fit.Child("Gallows").Add<GallowsView>();

  Object& score = sky_->Child("ScorePlate").Anchor(anchor::kTopLeft).Sized(kPlateSize);
  score.At(kPlateMargin, -kPlateMargin);
  score_ = &AddStatLine(score, theme::kCream, 20);
  score_->object().name = "ScoreText";
  Object& record = sky_->Child("RecordPlate").Anchor(anchor::kTopRight).Sized(kPlateSize);
  record.At(-kPlateMargin, -kPlateMargin);
  Label& record_text = AddStatLine(record, theme::kCream, 20);
  record_text.object().name = "RecordText";
  record_ = &record_text.object().Add<HangmanRecord>();

  theme_ = &object().Child("ThemeText").Add<Label>("", theme::Bold(17, theme::kGold));
  word_ = &object().Child("WordPanel").Add<WordView>();
  keyboard_ = &object().Child("KeyboardPanel").Add<KeyboardView>();
}

void BoardLayout::LateUpdate() {
  // A keyboard rebuilt with the same number of rows needs no new arrangement.
  if (object().Size() != arranged_for_ || keyboard_->Rows() != arranged_rows_) Arrange();
}

void BoardLayout::Arrange() {
  arranged_for_ = object().Size();
  arranged_rows_ = keyboard_->Rows();
  const float width = arranged_for_.x;
  const float height = arranged_for_.y;
  const int rows = std::max(arranged_rows_, 1);
  const float roomy = rows * kRoomyKeyHeight + (rows - 1) * KeyboardView::kGap;
  // The keyboard takes at most half the height, unless its minimum is larger. Four rows ask for
  // 200 plus gaps, so on a height of 400 they get 200.
  const float keys = std::max(KeyboardView::MinHeight(rows), std::min(roomy, height * 0.5f));
  // A short screen gives the gallows what it can.
  const bool roomy_board = height >= kRoomyBoard;
  const float slots = roomy_board ? 44 : 32;
  const float theme = roomy_board ? kThemeHeight : kThemeHeight - 2;
  const float gap = roomy_board ? kGap : kGap - 2;
  // On that height of 400 the smaller sizes apply: 400 - 200 - 32 - 20 - 3 * 4 = 136. The sky
  // never gets lower than a plate, even if the parts then need more than the height.
  const float sky = std::max(kPlateSize.y, height - keys - slots - theme - 3 * gap);

  float top = height / 2;
  // Heights count upwards from the middle, so `top` starts at height / 2 and falls by each part
  // and its gap. The order of the calls is the order on screen.
  const auto place = [&](Object& part, float part_height) {
    part.At(0, top - part_height / 2).Sized(width, part_height);
    top -= part_height + gap;
  };
  place(*sky_, sky);
  const float beside = kPlateSize.x + 2 * kPlateMargin;
  // Find relies on the name given in OnCreate. A sky of 136 is under 150, so the gallows keeps 90
  // + 2 * 6 = 102 free on both sides for the plates.
  sky_->Find("Fit")->Stretch(
      sky >= kTallSky ? Insets{kPlateSize.y + kPlateMargin, kPlateMargin, 2, kPlateMargin}
                      : Insets{kPlateMargin, beside, 2, beside});
  place(theme_->object(), theme);
  place(word_->object(), slots);
  place(keyboard_->object(), keys);
}

}  // namespace merivalo::hangman
