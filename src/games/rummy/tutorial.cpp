/*
 * Draws the three pages of the rummy tutorial with fixed cards, so nothing here depends on a
 * running match. Tutorial() pairs each text key with a function that fills the page's picture,
 * mostly through AddRow. The hands are examples of the rules and must stay valid under them when
 * cards are changed.
 */
#include "games/rummy/tutorial.h"

#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/render/shape.h"
#include "games/common/cards/card_art.h"
#include "games/common/cards/card_picture.h"
#include "games/rummy/card_view.h"
#include "shell/kit/theme.h"
#include "shell/texts/set_text.h"

namespace merivalo::rummy {
namespace {

using enum CardSuit;
using enum CardNumber;

constexpr Color kTint = Color::Hex(0xFFE3A0);

// A row of cards from `left`, each `step` beyond the one before; `melded` ones stand out.
void AddRow(Object& picture, Vec2 left, float scale, float step, const Row& cards,
            std::vector<bool> melded = {}) {
  // Fills the marks up with false, so a caller lists them only as far as the last melded card. Six
  // marks for eight cards leave the last two plain.
  melded.resize(cards.size());
  for (size_t i = 0; i < cards.size(); ++i) {
    Image& card = AddCardPicture(picture, FaceOf(cards[i]));
    if (melded[i]) card.color = kTint;
    card.object().At(left + Vec2{step * i, melded[i] ? 7.f : 0}).Scaled(scale);
  }
}

void AddBack(Object& picture, Vec2 at, float scale) {
  AddCardPicture(picture, CardBack()).object().At(at).Scaled(scale);
}

// Seven cards without a meld: the two sevens are neighbours, but a set needs three.
void DrawTurn(Object& picture) {
  AddBack(picture, {-34, 44}, 0.5f);
  AddCardPicture(picture, FaceOf({hearts, nine})).object().At(34, 44).Scaled(0.5f);
  AddRow(picture, {-96, -46}, 0.52f, 32,
         {{clubs, two},
          {diamons, five},
          {spades, seven},
          {hearts, seven},
          {clubs, jack},
          {spades, queen},
          {diamons, king}});
  AddTutorialHand(picture, {-30, 40});
}

// A set of sevens, then the four, five and six of hearts as a run. The king and the two stay
// loose.
void DrawMelds(Object& picture) {
  AddRow(picture, {-98, -4}, 0.6f, 27,
         {{clubs, seven},
          {hearts, seven},
          {spades, seven},
          {hearts, four},
          {hearts, five},
          {hearts, six},
          {diamons, king},
          {spades, two}},
         {true, true, true, true, true, true});
}

void DrawClose(Object& picture) {
  AddRow(picture, {-100, -40}, 0.5f, 24,
         {{diamons, ace},
          {diamons, two},
          {diamons, three},
          {clubs, nine},
          {hearts, nine},
          {spades, nine},
          {clubs, four}},
         {true, true, true, true, true, true});
  // A smaller likeness of CloseGameArea, with the same fill, frame, icon and caption key. A change
  // to the look there has to be repeated here.
  Object& area = picture.Child("CloseSlot").At(94, 22).Sized(72, 84);
  area.Child("Fill").Stretch().Add<Shape>(theme::kGold.WithAlpha(0.16f), 12.f);
  area.Child("Frame").Stretch().Add<Shape>(theme::kGold, 12.f).stroke = 3;
  area.Child("Icon").At(0, -12).Sized(32, 32).Add<Image>("icons/check", theme::kGold);
  Object& caption = area.Child("Caption").Anchor(anchor::kTop).At(0, -8).Sized(66, 22);
  caption.Add<Label>("", theme::Bold(14, theme::kCream));
  caption.Add<SetText>("rummy_close");
  // Starts near the loose four, the seventh card, at x = -100 + 6 * 24 = 44, and ends inside the
  // slot.
  AddTutorialSwipe(picture, {44, -30}, {94, 6});
}

}  // namespace

std::vector<TutorialPage> Tutorial() {
  return {{"rummy_tutorial_turn", DrawTurn},
          {"rummy_tutorial_melds", DrawMelds},
          {"rummy_tutorial_close", DrawClose}};
}

}  // namespace merivalo::rummy
