#include "games/common/cards/card_picture.h"

#include "engine/render/image.h"
#include "engine/render/painter.h"
#include "games/common/cards/card_art.h"

namespace merivalo {
namespace {

// What a card casts on the table. Only its rim is drawn: the card covers the rest.
class CardShadow : public Graphic {
 public:
  void Draw(Painter& painter) const override {
    painter.StrokeRect(object().LocalRect().Inset(-1.5f).Moved({0, -2.5f}),
                       kCardCornerRadius + 1.5f, 6, kBlack.WithAlpha(0.22f));
  }
};

}  // namespace

Image& AddCardPicture(Object& parent, Sprite picture) {
  Object& card = parent.Child("Picture").Sized(kCardSize);
  card.Add<CardShadow>();
  return card.Add<Image>(picture);
}

}  // namespace merivalo
