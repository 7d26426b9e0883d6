#include "games/spanish_cards/chinchon/hand_view.h"

#include "engine/input/pointer_area.h"
#include "engine/render/image.h"
#include "games/common/cards/card_art.h"
#include "shell/kit/theme.h"

namespace merivalo::spanish_cards::chinchon {
namespace {

constexpr float kRaise = 18;
constexpr float kSlideSeconds = 0.18f;

// By Carta::ePalo.
constexpr FrenchSuit kFrenchSuits[] = {FrenchSuit::Clubs, FrenchSuit::Diamonds, FrenchSuit::Hearts,
                                       FrenchSuit::Spades};

}  // namespace

Sprite FrenchFaceOf(Carta carta) {
  const int past_sota = carta.Rank() - static_cast<int>(Carta::eNumero::sota);
  return FrenchCardFace(kFrenchSuits[static_cast<int>(carta.palo)],
                        past_sota < 0 ? carta.FaceValue() : kJack + past_sota);
}

void Ctrl_CartaPoker::OnCreate() {
  Ctrl_Carta::OnCreate();
  PointerArea& area = *object().Get<PointerArea>();
  area.OnDrag.Add(this, &Ctrl_CartaPoker::Drag);
  area.OnDragEnd.Add(this, [this](const PointerEvent& event) {
    if (!ver) return;
    SlideHome();
    if (GameRuns()) on_dropped(event.position);
  });
}

void Ctrl_CartaPoker::SetCarta(Carta card, bool face_up) {
  carta = card;
  ver = face_up;
  imgCarta->sprite = ver ? FrenchFaceOf(carta) : CardBack();
}

void Ctrl_CartaPoker::MostrarCarta() { imgCarta->sprite = FrenchFaceOf(carta); }

void Ctrl_CartaPoker::MoverCentro(Vec2 vPosObj, float seconds) {
  Content().draw_order = theme::layer::kDragged;
  tween::MoveInWorld(Content(), vPosObj, seconds).Eased(Ease::InQuad);
}

void Ctrl_CartaPoker::SetRaised(bool raised) {
  if (std::exchange(raised_, raised) != raised) SlideHome();
}

void Ctrl_CartaPoker::Drag(const PointerEvent& event) {
  if (!ver) return;
  slide_.Kill();
  Content().draw_order = theme::layer::kDragged;
  Content().SetWorldPosition(object().WorldPosition() + event.position - event.press_position);
}

void Ctrl_CartaPoker::SlideFrom(Vec2 world) {
  Content().SetWorldPosition(world);
  SlideHome();
}

void Ctrl_CartaPoker::SlideHome() {
  Content().draw_order.reset();
  slide_.Kill();
  slide_ = tween::Move(Content(), {0, raised_ ? kRaise : 0}, kSlideSeconds);
}

Ctrl_CartaPoker& Ctrl_ManoChinchon::NewView(Object& card) {
  auto& view = card.Add<Ctrl_CartaPoker>();
  view.on_tapped = {this, [this, &view] { OnCardTapped(view); }};
  view.on_dropped = {this, [this, &view](Vec2 world) { OnCardDropped(view, world); }};
  return view;
}

Ctrl_CartaPoker& Ctrl_ManoChinchon::AddCarta(Carta carta, bool mostrada) {
  Ctrl_CartaPoker& view = Hand::AddCarta(carta);
  view.cartaMostrada = mostrada;
  view.on_arriving = {this, [this, &view] { OnCardArriving(view); }};
  return view;
}

void Ctrl_ManoChinchon::QuitarCarta(Carta carta) {
  Ctrl_CartaPoker* view = ObtCartaCtrl(carta);
  Hand::QuitarCarta(carta);
  if (view) view->object().DestroyAtOnce();
}

void Ctrl_ManoChinchon::CambiarCartas(const Cards& cards, bool inicial) {
  if (inicial) {
    Hand::CambiarCartas(cards);
    // These come from nowhere, so there is no flight to wait for.
    for (const Ctrl_CartaPoker* view : lCartas) view->Content().SetActive(true);
  } else {
    const Cards before = ObtListaCartas();
    for (size_t i = 0; i < cards.size(); ++i) {
      const auto old_place = std::ranges::find(before, cards[i]) - before.begin();
      lCartas[i]->SetCarta(cards[i], true);
      lCartas[i]->SlideFrom(lCartas[old_place]->object().WorldPosition());
    }
  }
}

void Ctrl_ManoChinchon::IntercambiarCartas(Ctrl_CartaPoker& a, Ctrl_CartaPoker& b) {
  const Carta first = a.carta;
  a.SetCarta(b.carta, true);
  b.SetCarta(first, true);
  b.SlideFrom(a.Content().WorldPosition());
  a.SlideFrom(b.object().WorldPosition());
}

Ctrl_CartaPoker* Ctrl_ManoChinchon::CardAt(Vec2 world) const {
  for (auto view = lCartas.rbegin(); view != lCartas.rend(); ++view) {
    const Object& card = (*view)->object();
    if (card.LocalRect().Contains(card.WorldToLocal(world))) return *view;
  }
  return nullptr;
}

}  // namespace merivalo::spanish_cards::chinchon
