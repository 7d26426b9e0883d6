#pragma once

#include "games/spanish_cards/common/card_table.h"

namespace merivalo {
class Image;
class SlabButton;
}  // namespace merivalo

namespace merivalo::spanish_cards {

// The table of Brisca and Tute. In its middle lie the stock, with the trump card under it, and the
// trick.
struct TrickTable : CardTable {
  TrickTable(Object& root, std::string title, Felt felt, std::vector<TutorialPage> tutorial);

  // The stock together with the trump card.
  Object* goBaraja;
  StockView* stock;
  Image* imgPaloPinta;
  // The sign of the trump suit, which comes to light when the stock has gone.
  Image* trump_sign;
  Object* hBazaAct;
  // It lies where the trick does, since there is no swap once a card is played.
  SlabButton* swap;
};

}  // namespace merivalo::spanish_cards
