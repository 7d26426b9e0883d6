#pragma once

#include "engine/core/object.h"

// Components that place their object by fractions of its parent, so that it suits any screen.
namespace merivalo {

// The strip that is kept free for the banner.
class BannerArea : public Component {
 public:
  // `design_aid` marks the strip for a designer; players never see it.
  explicit BannerArea(Object* design_aid = nullptr) : debugObject(design_aid) {}

 private:
  void Start() override;

  Object* debugObject;
};

// Spans the screen between the banner strip and the top of the safe area, in three bands.
class GameAreaResizer : public Component {
 public:
  struct Parts {
    Object& safeAreaRT;
    Object& bannerAreaRT;
    Object& header;
    Object& body;
    Object& footer;
    float headerSize;
    float footerSize;
  };
  explicit GameAreaResizer(Parts parts) : parts_(parts) {}

  void Resize();
  // The middle of the body, as a fraction of the screen's height.
  float GetBodyNormalizedPosY() const;

 private:
  void Start() override { Resize(); }

  Parts parts_;
};

// A band of the full width across the middle.
class BlackBandResizer : public Component {
 public:
  explicit BlackBandResizer(float height) : vertOccupation(height) {}

  void Resize();

  float vertOccupation;

 private:
  void Start() override { Resize(); }
  void Update() override { Resize(); }
};

// Fills its parent but for the same share of it on every side.
class BoardContainerResizer : public Component {
 public:
  explicit BoardContainerResizer(float margin) : offset(margin) {}

  void Resize();

  float offset;

 private:
  void Start() override { Resize(); }
  void Update() override { Resize(); }
};

// A band of the full width along the top or the bottom.
class VerticalSizeUI : public Component {
 public:
  enum class CanvasPostition { TOP, BOT };

  VerticalSizeUI(CanvasPostition edge, float height) : canvasPosition(edge), occupation(height) {}

  void Resize();

  CanvasPostition canvasPosition;
  float occupation;

 private:
  void Start() override { Resize(); }
};

}  // namespace merivalo
