/*
 * Draws the pictures of the chinchon tutorial from live card pictures and icons. Tutorial pairs a
 * text code with a drawing function for each page, and the functions fill the `picture` object
 * that they are given. Positions are offsets within that picture, with y growing upwards. Cards
 * appear with their French faces, as on the table, except for the lower row of DrawSuits.
 */
#include "games/spanish_cards/chinchon/tutorial.h"

#include "engine/render/image.h"
#include "games/common/cards/card_art.h"
#include "games/spanish_cards/chinchon/table.h"

namespace merivalo::spanish_cards::chinchon {
namespace {

using enum Carta::ePalo;
using enum Carta::eNumero;

void AddCards(Object& picture, Vec2 at, Vec2 room, const Cards& cards, float fan = 7) {
  AddFan(picture.Child("Cards").At(at).Sized(room), cards, fan);
}

void AddIcon(Object& picture, Sprite icon, Vec2 at, float size, Color tint = kWhite) {
  picture.Child("Icon").At(at).Sized(size, size).Add<Image>(icon, tint);
}

// The stock and the top discard stand above a hand of seven. The discard is the five of bastos,
// which would extend the three and four in the hand to a run.
void DrawTurn(Object& picture) {
  AddCardPicture(picture, CardBack()).object().At(-32, 42).Scaled(0.48f);
  AddCardPicture(picture, FrenchFaceOf({bastos, n5})).object().At(32, 42).Scaled(0.48f);
  AddCards(picture, {0, -43}, {230, 72},
           {{bastos, n3},
            {bastos, n4},
            {oros, n7},
            {copas, n7},
            {oros, n2},
            {espadas, n1},
            {copas, rey}});
  AddTutorialHand(picture, {50, 46});
}

// Shows a set of fours, a short run and a run of all seven cards under the crown. Sota follows
// seven directly, because the deck has no eight or nine: their ranks are 6 and 7.
void DrawMelds(Object& picture) {
  AddCards(picture, {-66, 42}, {112, 70}, {{oros, n4}, {bastos, n4}, {copas, n4}});
  AddCards(picture, {62, 42}, {120, 70}, {{espadas, n6}, {espadas, n7}, {espadas, sota}});
  AddCards(picture, {0, -43}, {220, 70},
           {{bastos, n4},
            {bastos, n5},
            {bastos, n6},
            {bastos, n7},
            {bastos, sota},
            {bastos, caballo},
            {bastos, rey}});
  AddIcon(picture, "kit/crown", {108, -14}, 36);
}

// Two finished melds get a check each. The two of espadas is left over and costs 2 points, which
// is within kMostPointsToClose, so this hand may be closed.
void DrawClose(Object& picture) {
  AddCards(picture, {-76, -24}, {96, 72}, {{copas, n1}, {copas, n2}, {copas, n3}});
  AddCards(picture, {24, -24}, {96, 72}, {{oros, rey}, {espadas, rey}, {bastos, rey}});
  AddCards(picture, {102, -24}, {48, 72}, {{espadas, n2}});
  AddIcon(picture, "icons/check", {-76, 42}, 34, theme::kGreen);
  AddIcon(picture, "icons/check", {24, 42}, 34, theme::kGreen);
  picture.Child("Points").At(102, 42).Sized(48, 34).Add<Label>("+2", theme::Bold(24, theme::kGold));
}

// Each French suit above the Spanish one that it turns into on the table.
void DrawSuits(Object& picture) {
  const Carta examples[] = {{oros, n5}, {espadas, sota}, {bastos, caballo}, {copas, rey}};
  // Four columns 62 apart run from -93 to 93, which centres them on the picture. Another example
  // would need a new start or step.
  float x = -93;
  for (const Carta carta : examples) {
    AddCardPicture(picture, FrenchFaceOf(carta)).object().At(x, 48).Scaled(0.44f);
    AddCardPicture(picture, carta.ObtSpriteCarta()).object().At(x, -46).Scaled(0.44f);
    picture.Child("Equals").At(x, 1).Sized(30, 24).Add<Label>("=", theme::Bold(20, theme::kGold));
    x += 62;
  }
}

}  // namespace

// The pages appear in the order of this list.
std::vector<TutorialPage> Tutorial() {
  return {{"chinchon_tutorial_turn", DrawTurn},
          {"chinchon_tutorial_melds", DrawMelds},
          {"chinchon_tutorial_close", DrawClose},
          {"chinchon_tutorial_lay_off", DrawSuits}};
}

}  // namespace merivalo::spanish_cards::chinchon
