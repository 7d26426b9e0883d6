#include "games/spanish_cards/chinchon/card_view.h"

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

}  // namespace merivalo::spanish_cards::chinchon
