/*
 * Turns fractions of the parent's height into bands by setting the anchors of each object's span.
 * GameAreaResizer reads the anchors of the banner strip and the safe area as it resizes, so both
 * must be in place first.
 */
#include "shell/layout/resizers.h"

namespace merivalo {
namespace {

void SpanBand(Object& band, float bottom, float top) { band.Span({0, bottom}, {1, top}); }

}  // namespace

void BannerArea::Start() {
  if (debugObject) debugObject->SetActive(false);
}

void GameAreaResizer::Resize() {
  SpanBand(object(), parts_.bannerAreaRT.anchor_max.y, parts_.safeAreaRT.anchor_max.y);
  SpanBand(parts_.header, 1 - parts_.headerSize, 1);
  SpanBand(parts_.body, parts_.footerSize, 1 - parts_.headerSize);
  SpanBand(parts_.footer, 0, parts_.footerSize);
}

float GameAreaResizer::GetBodyNormalizedPosY() const {
  // A footer of 0.2 and a header of 0.1 put the middle at 0.55 of the game area; between 0.1 and
  // 0.9 of the screen that becomes 0.54.
  const float middle = Lerp(parts_.footerSize, 1 - parts_.headerSize, 0.5f);
  return Lerp(parts_.bannerAreaRT.anchor_max.y, parts_.safeAreaRT.anchor_max.y, middle);
}

void BlackBandResizer::Resize() {
  const float margin = (1 - vertOccupation) / 2;
  SpanBand(object(), margin, 1 - margin);
}

void BoardContainerResizer::Resize() { object().Span({offset, offset}, {1 - offset, 1 - offset}); }

void VerticalSizeUI::Resize() {
  const float bottom = canvasPosition == CanvasPostition::TOP ? 1 - occupation : 0;
  SpanBand(object(), bottom, bottom + occupation);
}

}  // namespace merivalo
