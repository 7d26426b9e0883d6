/*
 * Builds the Tute scene: a trick table with four tutorial pages, and the game component with a
 * hand view for each player. Only the page on the duty to answer is drawn here; the other three
 * come from shared functions.
 */
#include "games/spanish_cards/tute/scene.h"

#include "games/spanish_cards/common/tutorial_pictures.h"
#include "games/spanish_cards/tute/controller.h"

namespace merivalo::spanish_cards::tute {
namespace {

using enum Carta::ePalo;
using enum Carta::eNumero;

constexpr Felt kRedFelt{.room = {Color::Hex(0x5C1F3A), Color::Hex(0x2C1028)},
                        .cloth = {Color::Hex(0xA3304C), Color::Hex(0x7A2140)}};
constexpr SpreadOptions kHumanHand{.max_scale = 0.84f, .gap = -20, .fan = 5};

// The five of copas is led, and the four smaller cards are the hand that answers. The caballo is
// framed because it follows suit and beats the five. The four follows suit but is lower, and the
// other two are of other suits, so all three are shaded.
void DrawDuty(Object& picture) {
  AddExampleCard(picture, {copas, n5}, {-92, 18}).Rotated(5);
  AddCardShade(AddExampleCard(picture, {copas, n4}, {-14, -20}, 0.56f).Rotated(8));
  AddCardShade(AddExampleCard(picture, {bastos, n1}, {22, -16}, 0.56f).Rotated(3));
  FrameExample(AddExampleCard(picture, {copas, caballo}, {58, 8}, 0.56f).Rotated(-3));
  AddCardShade(AddExampleCard(picture, {oros, rey}, {94, -20}, 0.56f).Rotated(-8));
  AddTutorialHand(picture, {52, -14});
}

}  // namespace

void BuildScene(Object& root) {
  const TrickTable table(root, "game_tute", kRedFelt,
                         {{"tute_tutorial_duty", DrawDuty}, TrumpPage(), PointsPage(), SwapPage()});
  root.Add<Tute>(table, table.hands[kHuman]->Add<Ctrl_ManoTute>(false, kHumanHand),
                 table.hands[kComputer]->Add<Ctrl_ManoTute>(true, kComputerHand));
}

}  // namespace merivalo::spanish_cards::tute
