/*
 * Draws the stock and the discard pile and owns the deck behind them. Taps on a pile go out as
 * events; the cards move only when the methods here are called. Those that change the deck end the
 * change with Refresh, which derives the pictures from the deck. The invitation frames, ripples
 * and closed card are children that are switched on and off over the piles and do not touch the
 * deck.
 */
#include "games/spanish_cards/chinchon/piles_view.h"

#include "engine/input/pointer_area.h"
#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "games/common/cards/card_art.h"
#include "games/spanish_cards/chinchon/card_view.h"
#include "games/spanish_cards/chinchon/rules.h"
#include "games/spanish_cards/common/card_table.h"
#include "shell/kit/icon_disc.h"

namespace merivalo::spanish_cards::chinchon {
namespace {

constexpr float kPileOffset = 66;
constexpr float kSlideSeconds = 0.2f;
constexpr float kRippleSeconds = 0.4f;
constexpr float kPulseSeconds = 0.7f;
// Above the table's cards, below those in a hand that is dragged.
constexpr int kInvitationLayer = 1;
constexpr float kStampSeconds = 0.3f;

// A gold frame that spreads and fades each time that its object is activated.
class Ripple : public Shape {
 public:
  Ripple() : Shape(theme::kGold, kCardCornerRadius) { stroke = 5; }

 private:
  void OnEnable() override {
    // A ripple still running would go on writing the same scale and alpha as the new one. At the
    // end alpha is 0, so the object may stay active unseen.
    motion_.Kill();
    motion_ = tween::Progress(*this, kRippleSeconds, [this](float t) {
      object().Scaled(Lerp(1.f, 1.3f, t));
      color.a = 1 - t;
    });
  }

  Tween motion_;
};

}  // namespace

void Ctrl_BarajaChinchon::OnCreate() {
  stock_place_ = &AddPile("Stock", -kPileOffset, OnStockTapped);
  stock_ = &stock_place_->Child("Cards").At(0, 4).Sized(kCardSize).Add<StockView>();

  discards_place_ = &AddPile("Discards", kPileOffset, OnDiscardsTapped);
  // Added before the last discard so as to lie beneath it. It shows the card below while the top
  // one is being taken or is still sliding in.
  second_discard_ = &AddCardPicture(*discards_place_, {});
  second_discard_->object().Rotated(-3).Inactive();
  imgCartaUltima = &AddCardPicture(*discards_place_, {});
  imgCartaUltima->object().Inactive();

  goCartaCerrar = &discards_place_->Child("Closed").Rotated(-14).Inactive();
  AddCardPicture(*goCartaCerrar, CardBack());
  Object& seal = goCartaCerrar->Child("Seal").Sized(64, 64);
  AddIconDisc(seal, theme::kGold, "icons/lock", 38, theme::kInk);
}

Object& Ctrl_BarajaChinchon::AddPile(const char* name, float x, const Event<>& on_tap) {
  constexpr float kRim = 8;
  Object& pile = object().Child(name).At(x, 0).Sized(kCardSize);
  auto& area = pile.Add<PointerArea>();
  area.padding = kRim;
  // The event is captured by reference, so it has to outlive the pile. Both callers pass members
  // of this component.
  area.OnTap.Add(this, [&on_tap](const PointerEvent&) { on_tap(); });

  const Insets around = Insets::All(-kRim);
  pile.Child("Hollow").Stretch(around).Add<Shape>(kBlack.WithAlpha(0.18f),
                                                  kCardCornerRadius + kRim);
  // It lies round the cards and over the rest of the table: as it pulses, only its rim is drawn.
  Object& invitation = pile.Child("Invitation").Stretch(around).Inactive();
  invitation.draw_order = kInvitationLayer;
  auto& frame = invitation.Add<Shape>(theme::kGold, kCardCornerRadius + kRim);
  frame.stroke = 4;
  // The pulse is set up once and repeats for good; Invite merely shows or hides the frame.
  tween::Fade(frame, 0.35f, kPulseSeconds).Eased(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
  pile.Child("Effect").Stretch().Inactive().Add<Ripple>();
  return pile;
}

void Ctrl_BarajaChinchon::Iniciar() {
  baraja = NewDeck(Random());
  Refresh();
}

Carta Ctrl_BarajaChinchon::ObtCartaAleatoria() {
  const Carta carta = DrawFromStock(baraja, Random());
  Refresh();
  return carta;
}

Carta Ctrl_BarajaChinchon::TakeTopDiscard() {
  // There must be a discard to take. The card is copied out before pop_back removes it.
  const Carta carta = baraja.lCartasDescarte.back();
  baraja.lCartasDescarte.pop_back();
  Refresh();
  return carta;
}

void Ctrl_BarajaChinchon::Discard(Carta carta, const Object& from) {
  baraja.AddCartaDescarte(carta);
  // Refresh must come before the placing below: it finishes any earlier slide, which would
  // otherwise still be moving this picture, and gives it the new face.
  Refresh();
  Object& top = imgCartaUltima->object();
  // Makes the picture start as large as the card it comes from, whatever the scale of the two
  // parents. A world scale of 1.2 there and 0.8 here gives a local scale of 1.5, which then
  // shrinks to 1 during the slide.
  top.Scaled(from.ToWorld().Scale().x / object().ToWorld().Scale().x)
      .SetWorldPosition(from.WorldPosition());
  slide_ = tween::Sequence(*this)
               .Append(tween::Move(top, {}, kSlideSeconds))
               .Join(tween::Scale(top, 1, kSlideSeconds));
}

void Ctrl_BarajaChinchon::Refresh() {
  // Brings a slide under way to its end first, so that the top picture lies on the pile before its
  // face changes.
  slide_.Complete();
  stock_->cards = static_cast<int>(baraja.lCartasRestantes.size());
  // An empty stock is still drawn from, so it never quite vanishes.
  stock_->color.a = stock_->cards > 0 ? 1 : 0.35f;

  const Cards& discards = baraja.lCartasDescarte;
  // Depth counts from the top, starting at 1. With five discards, depth 1 is index 4 and depth 2
  // is index 3; with one, only the top picture shows, and with none both are hidden.
  const auto show = [&](Image& picture, size_t depth) {
    picture.object().SetActive(depth <= discards.size());
    if (depth <= discards.size()) picture.sprite = FrenchFaceOf(discards[discards.size() - depth]);
  };
  show(*imgCartaUltima, 1);
  show(*second_discard_, 2);
}

void Ctrl_BarajaChinchon::ReplayEffect(const Object& pile) const {
  Object& effect = *pile.Find("Effect");
  // The ripple starts when its object is enabled, so one that is already active has to be switched
  // off first.
  effect.SetActive(false);
  effect.SetActive(true);
}

void Ctrl_BarajaChinchon::Invite(bool draw) const {
  for (const Object* pile : {stock_place_, discards_place_}) {
    pile->Find("Invitation")->SetActive(draw);
  }
}

void Ctrl_BarajaChinchon::ShowClosed(bool closed) const {
  goCartaCerrar->SetActive(closed);
  // Opening only hides the closed card. The rest is for closing: ripples stop, and the card is
  // stamped down from 1.5 times its size.
  if (!closed) return;
  for (const Object* pile : {stock_place_, discards_place_}) pile->Find("Effect")->SetActive(false);
  tween::Scale(goCartaCerrar->Scaled(1.5f), 1, kStampSeconds).Eased(Ease::OutBounce);
}

}  // namespace merivalo::spanish_cards::chinchon
