/*
 * Builds a card table from children that stretch with it: a gradient of cloth, then a rim and a
 * faint seam as stroked outlines above it.
 */
#include "games/common/cards/felt.h"

#include "engine/render/shape.h"

namespace merivalo {
namespace {

constexpr float kRadius = 26;
constexpr float kRim = 5;

void AddOutline(Object& table, std::string name, float inset, float width, Color color) {
  Object& outline = table.Child(std::move(name)).Stretch({inset, inset, inset, inset});
  // The radius shrinks with the inset, which keeps the rounded corners concentric: the seam lies
  // 13 inside and so has a radius of 13.
  outline.Add<Shape>(color, kRadius - inset).stroke = width;
}

}  // namespace

Object& AddFeltTable(Object& parent, BackdropColors cloth) {
  Object& table = parent.Child("FeltTable").Stretch();
  table.Child("Felt").Stretch({1, 1, 1, 1}).Add<Gradient>(cloth.top, cloth.bottom, kRadius);
  AddOutline(table, "Rim", 0, kRim, Color::Hex(0xA8683C));
  AddOutline(table, "Seam", kRim + 8, 1, kWhite.WithAlpha(0.1f));
  return table;
}

}  // namespace merivalo
