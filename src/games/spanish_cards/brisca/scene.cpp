/*
 * Sets up the Brisca table with its tutorial and puts the game on it. Three of the four tutorial
 * pages come from the shared Spanish card pictures; only the trick page is drawn here.
 */
#include "games/spanish_cards/brisca/scene.h"

#include "games/common/cards/felt.h"
#include "games/spanish_cards/brisca/controller.h"
#include "games/spanish_cards/common/tutorial_pictures.h"

namespace merivalo::spanish_cards::brisca {
namespace {

using enum Carta::ePalo;
using enum Carta::eNumero;

void DrawTrick(Object& picture) {
  AddExampleCard(picture, {copas, n6}, {-88, 18}).Rotated(5);
  AddExampleCard(picture, {bastos, n4}, {-4, -20}, 0.56f).Rotated(8);
  // Of the four cards only this king gets the frame, and the pointing hand is placed just below
  // it.
  FrameExample(AddExampleCard(picture, {copas, rey}, {42, 2}, 0.56f));
  AddExampleCard(picture, {espadas, n7}, {92, -20}, 0.56f).Rotated(-8);
  AddTutorialHand(picture, {46, -22});
}

}  // namespace

void BuildScene(Object& root) {
  const TrickTable table(
      root, "game_brisca", Felt{kFeltBackdrop, kGreenCloth},
      {{"brisca_tutorial_trick", DrawTrick}, TrumpPage(), PointsPage(), SwapPage()});
  // The hands are components on the table's own objects, so the table has to be built first.
  root.Add<Brisca>(
      table, Brisca::Hands{&table.hands[kHuman]->Add<Ctrl_ManoBrisca>(false, kHumanHandOfThree),
                           &table.hands[kComputer]->Add<Ctrl_ManoBrisca>(true, kComputerHand)});
}

}  // namespace merivalo::spanish_cards::brisca
