/*
 * Shows the melds on the table after a close and lets further cards join them. MeldBoard creates
 * one view per group, keeps pointers to the views in the order added, and finds the one that fits
 * a card or lies at a point. Each view owns its cards and redraws the whole row when they change.
 */
#include "games/spanish_cards/chinchon/meld_view.h"

#include "engine/anim/tween.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "games/spanish_cards/chinchon/melds.h"
#include "games/spanish_cards/chinchon/rules.h"
#include "games/spanish_cards/common/card_view.h"

namespace merivalo::spanish_cards::chinchon {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kGap = 3;

}  // namespace

void Ctrl_GrupoHechoChinchon::OnCreate() {
  object().Add<Shape>(kBlack.WithAlpha(0.18f), 12.f);
  row_ = &object()
              .Child("Cards")
              .Stretch(Insets::All(5))
              .Add<CardSpread>(SpreadOptions{.max_scale = 0.62f, .gap = 2});
}

void Ctrl_GrupoHechoChinchon::IniciarConCartas(Cards cards) {
  lCartas = std::move(cards);
  row_->object().DestroyChildren();
  // One picture per card in the order of lCartas, which lets AddCarta use a card's index to find
  // its picture.
  for (const Carta carta : lCartas) AddCardPicture(row_->object(), carta.ObtSpriteCarta());
  row_->SettleAll();
}

bool Ctrl_GrupoHechoChinchon::PuedoMeterCarta(Carta carta) const {
  return open_ && FitsMeld(lCartas, carta);
}

void Ctrl_GrupoHechoChinchon::AddCarta(Carta carta, Vec2 from) {
  lCartas.push_back(carta);
  // The rebuild settles every picture in its place, so the new one can be moved to its starting
  // point only afterwards. A 3 laid on 4-5-6 is sorted to index 0, and the first picture is the
  // one moved.
  IniciarConCartas(UtilidadesChinchon::ObtCartasOrdenadas(lCartas));
  const auto place = std::ranges::find(lCartas, carta) - lCartas.begin();
  row_->object().Children()[place]->SetWorldPosition(from);
}

Ctrl_GrupoHechoChinchon* MeldBoard::MeldFor(Carta carta) const {
  const auto found =
      std::ranges::find_if(melds_, [&](const auto* meld) { return meld->PuedoMeterCarta(carta); });
  return found == melds_.end() ? nullptr : *found;
}

Ctrl_GrupoHechoChinchon* MeldBoard::MeldAt(Vec2 world) const {
  const auto found = std::ranges::find_if(
      melds_, [&](const auto* meld) { return meld->object().WorldRect().Contains(world); });
  return found == melds_.end() ? nullptr : *found;
}

void MeldBoard::Clear() {
  // The pointers go together with the objects they point into, so none is left dangling.
  melds_.clear();
  object().DestroyChildren();
}

void MeldBoard::AddMelds(int player, const std::vector<Cards>& groups, bool open) {
  const float bottom = player == kHuman ? 0 : 0.5f;
  // Splits the width evenly: three groups span 0 to 1/3, 1/3 to 2/3 and 2/3 to 1. With no groups
  // the loop does not run, so nothing is divided by zero.
  const auto share = [&](size_t index) { return static_cast<float>(index) / groups.size(); };
  for (size_t i = 0; i < groups.size(); ++i) {
    Object& place = object().Child("Meld").Span({share(i), bottom}, {share(i + 1), bottom + 0.5f},
                                                Insets::All(kGap));
    melds_.push_back(&place.Add<Ctrl_GrupoHechoChinchon>(open));
    melds_.back()->IniciarConCartas(groups[i]);
    tween::Scale(place.Scaled(0.6f), 1, kPopSeconds).Eased(Ease::OutBack);
  }
}

}  // namespace merivalo::spanish_cards::chinchon
