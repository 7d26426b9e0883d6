/*
 * Draws small example scenes for the tutorial from cards, frames and badges. Each page pairs a
 * text key with a function that fills the picture it is given, so nothing is drawn until that
 * function is called.
 */
#include "games/spanish_cards/common/tutorial_pictures.h"

#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/render/shape.h"
#include "games/common/cards/card_art.h"
#include "games/spanish_cards/common/card_view.h"
#include "games/spanish_cards/common/trick_rules.h"
#include "shell/kit/theme.h"

namespace merivalo::spanish_cards {
namespace {

using enum Carta::ePalo;
using enum Carta::eNumero;

void AddStockOver(Object& picture, Carta trump, Vec2 at) {
  // The trump is added before the card back and shifted by 34, so that part of it shows beside the
  // stock.
  AddExampleCard(picture, trump, at + Vec2{34, 0}, 0.56f).Rotated(-90);
  AddCardPicture(picture, CardBack()).object().At(at).Scaled(0.56f);
}

}  // namespace

Object& AddExampleCard(Object& picture, Carta carta, Vec2 at, float scale) {
  return AddCardPicture(picture, carta.ObtSpriteCarta()).object().At(at).Scaled(scale);
}

void FrameExample(Object& card) { AddCardFrame(card, theme::kGold); }

void AddExampleBadge(Object& picture, std::string text, Vec2 at) {
  // The width grows by 9 for each byte: "4" gives 27 and "11" gives 36. It is read before the text
  // is moved away below.
  Object& badge = picture.Child("Badge").At(at).Sized(18 + 9 * text.size(), 26);
  badge.Add<Shape>(theme::kGold, Shape::kRound);
  badge.Add<Label>(std::move(text), theme::Bold(15, theme::kInk));
}

TutorialPage TrumpPage() {
  return {"cards_tutorial_trump", [](Object& picture) {
            AddStockOver(picture, {oros, n5}, {-94, 0});
            AddExampleCard(picture, {espadas, n1}, {32, 16}).Rotated(6);
            // The framed two of trumps beats the ace, by 100001 to at most 11100.
            FrameExample(AddExampleCard(picture, {oros, n2}, {86, -12}).Rotated(-6));
          }};
}

TutorialPage PointsPage() {
  return {"cards_tutorial_points", [](Object& picture) {
            // Five cards 51 apart, from -102 to 102, sit centred on 0.
            float x = -102;
            for (const Carta::eNumero numero : {n1, n3, rey, caballo, sota}) {
              const Carta carta{copas, numero};
              AddExampleCard(picture, carta, {x, 18}, 0.48f);
              AddExampleBadge(picture, std::to_string(UtilidadesBrisca::ObtValorCarta(carta)),
                              {x, -42});
              x += 51;
            }
          }};
}

TutorialPage SwapPage() {
  return {"cards_tutorial_swap", [](Object& picture) {
            AddStockOver(picture, {bastos, rey}, {-90, 0});
            picture.Child("Swap").At(16, 0).Sized(36, 36).Add<Image>("icons/shuffle", theme::kGold);
            // The king has points, so the card to swap is the seven, as in SwapCardFor.
            FrameExample(AddExampleCard(picture, {bastos, n7}, {84, 0}, 0.66f).Rotated(-6));
          }};
}

}  // namespace merivalo::spanish_cards
