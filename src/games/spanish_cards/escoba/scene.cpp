/*
 * Assembles the Escoba scene under a root object. BuildScene makes the card table with its
 * tutorial pages, shifts the borders between the hands and the middle, and then adds the Escoba
 * component together with the views that it drives. The Draw functions paint the tutorial pages
 * and are handed to the table as callbacks. AddBanner and AddStock build the pieces that the table
 * does not bring along.
 */
#include "games/spanish_cards/escoba/scene.h"

#include "engine/anim/animator.h"
#include "engine/anim/particles.h"
#include "engine/render/image.h"
#include "engine/ui/fit_box.h"
#include "games/common/cards/card_art.h"
#include "games/spanish_cards/common/tutorial_pictures.h"
#include "games/spanish_cards/escoba/controller.h"
#include "shell/kit/slab.h"
#include "shell/kit/sunburst.h"
#include "shell/kit/text.h"

namespace merivalo::spanish_cards::escoba {
namespace {

using enum Carta::ePalo;
using enum Carta::eNumero;

constexpr Felt kBlueFelt{.room = {Color::Hex(0x17457A), Color::Hex(0x0E2248)},
                         .cloth = {Color::Hex(0x2378B8), Color::Hex(0x18568F)}};
constexpr SpreadOptions kTableCards{.max_scale = 0.68f, .gap = 6, .wrap = true};

// A card with the number that it counts below it.
Object& AddCountedCard(Object& picture, Carta carta, float x) {
  AddExampleBadge(picture, std::to_string(UtilidadesEscoba::ObtValorSuma(carta)), {x, -54});
  return AddExampleCard(picture, carta, {x, 16});
}

// The example has to be a real take: 3 + 5 + 7 = 15. The two marked cards stand for those on the
// table, and the hand points at the seven that takes them.
void DrawTake(Object& picture) {
  AddSelectionMarker(AddCountedCard(picture, {copas, n3}, -94));
  AddSelectionMarker(AddCountedCard(picture, {bastos, n5}, -24));
  AddCountedCard(picture, {oros, n7}, 50);
  AddExampleBadge(picture, "= 15", {101, -54});
  AddTutorialHand(picture, {66, 8});
}

// The badges read 8, 9 and 10 from left to right, computed by the same function as the game uses.
void DrawFigures(Object& picture) {
  AddCountedCard(picture, {espadas, sota}, -76);
  AddCountedCard(picture, {copas, caballo}, 0);
  AddCountedCard(picture, {oros, rey}, 76);
}

// Six and caballo make 6 + 9 = 15, so this too is a valid take.
void DrawEscoba(Object& picture) {
  AddExampleCard(picture, {espadas, n6}, {14, -6}).Rotated(-8);
  AddExampleCard(picture, {bastos, caballo}, {72, 4}).Rotated(-22);
  picture.Child("Broom").At(-66, 4).Sized(116, 116).Add<Image>("escoba/broom");
  AddExampleBadge(picture, "+1", {-64, 62});
}

void DrawCount(Object& picture) {
  const Sprite rows[] = {"escoba/cards", SpanishSuitSign(static_cast<int>(oros)), "escoba/sevens",
                         "escoba/seven_of_coins"};
  // Four pictures in steps of 64 run from -96 to 96, which centres the row on 0.
  float x = -96;
  for (const Sprite& row : rows) {
    picture.Child("Row").At(x, 18).Sized(56, 56).Add<Image>(row);
    AddExampleBadge(picture, "+1", {x, -34});
    x += 64;
  }
}

// It pops up whenever it is activated.
Object& AddBanner(Object& parent, const char* name, const char* text, Sprite emblem) {
  // Built inactive, so it stays out of sight until the game activates it.
  Object& banner = parent.Child(name).At(0, 20).Inactive();
  AddSunburst(banner, 280);
  Object& picture = banner.Child("Emblem").At(0, 34).Sized(116, 116);
  picture.Add<Image>(emblem);
  Object& ribbon = banner.Child("Ribbon").At(0, -48).Sized(220, 58).Rotated(3);
  ribbon.Add<Slab>(theme::kGold);
  AddText(ribbon.Child("Text").Stretch({0, 12, theme::kLip, 12}), text,
          theme::Bold(30, theme::kInk));
  banner.Add<Particles>(ParticleStyle::Sparks(theme::kCream));
  // Capturing these references by reference is fine after the function returns, as they refer to
  // the scene's objects and not to locals. The objects have to live as long as the callback.
  PlayWhenActive(banner, [&banner, &picture] {
    // The emblem starts to shake only once the banner has popped in.
    return tween::Sequence(banner)
        .Append(tween::PopIn(banner, 0.4f))
        .Append(tween::PunchRotation(picture, 24, 1.6f, 4));
  });
  return banner;
}

// It lies beside the computer's hand, which leaves the whole middle to the table cards.
StockView& AddStock(const CardTable& table) {
  Object& area = table.cloth.Child("StockArea");
  // The area follows the cloth by fractions of its size, while the box inside it is fitted to the
  // shape of a card. Index 0 makes it the first of the cloth's children, ahead of those already
  // there.
  area.Span({0.01, 0.83}, {0.17, 0.99}).SetSiblingIndex(0);
  Object& stock = area.Child("Stock");
  stock.Add<FitBox>(kCardSize);
  return stock.Add<StockView>();
}

}  // namespace

void BuildScene(Object& root) {
  const CardTable table(root, "game_escoba", kBlueFelt,
                        {{"escoba_tutorial_take", DrawTake},
                         {"escoba_tutorial_figures", DrawFigures},
                         {"escoba_tutorial_escoba", DrawEscoba},
                         {"escoba_tutorial_count", DrawCount}});
  // The table can come to hold more than twenty cards, so it takes some room from the hands.
  table.hands[kHuman]->anchor_max.y = 0.295f;
  // Starts 0.02 above the top of the human's hand, set to 0.295 just before. If one of the two
  // borders moves, the other has to move with it, or the hand and the table cards overlap.
  AddHollow(table.middle.Span({0, 0.315}, {1, 0.795}));
  // The members of Parts are initialised in the order written, so the views are created in that
  // order and all exist before Escoba is constructed. The count hangs directly from the root
  // because its Arrange takes the parent's size for that of the canvas.
  root.Add<Escoba>(
      table,
      Escoba::Parts{
          .lManos = {&table.hands[kHuman]->Add<Ctrl_ManoEscoba>(false, kHumanHandOfThree),
                     &table.hands[kComputer]->Add<Ctrl_ManoEscoba>(true, kComputerHand)},
          .gridCentro =
              table.middle.Child("TableCards").Stretch(Insets::All(7)).Add<CardSpread>(kTableCards),
          .goBarajaMesa = AddStock(table),
          .conteo = root.Child("Count").Add<Ctrl_ContetoEscoba>(),
          .goEscobaHecha = AddBanner(table.overlay, "EscobaBanner", "escoba_made", "escoba/broom"),
          .victory = AddBanner(table.overlay, "Victory", "kit_you_win", "kit/crown"),
          .defeat = AddBanner(table.overlay, "Defeat", "kit_you_lose", "kit/sad_face")});
}

}  // namespace merivalo::spanish_cards::escoba
