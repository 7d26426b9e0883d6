#include "games/common/cards/card_picture.h"

#include "engine/render/image.h"
#include "engine/render/painter.h"
#include "games/common/cards/card_art.h"

namespace merivalo {
namespace {

// What a card casts on the table. It is filled, though the card covers most of it: a rim alone
// would take seven times the triangles.
class CardShadow : public Graphic {
 public:
  void Draw(Painter& painter) const override {
    painter.FillRect(object().LocalRect().Inset(-1.5f).Moved({0, -2.5f}), kCardCornerRadius + 1.5f,
                     kBlack.WithAlpha(0.22f));
  }
};

}  // namespace

Image& AddCardPicture(Object& parent, Sprite picture) {
  Object& card = parent.Child("Picture").Sized(kCardSize);
  card.Add<CardShadow>();
  return card.Add<Image>(picture);
}

}  // namespace merivalo
