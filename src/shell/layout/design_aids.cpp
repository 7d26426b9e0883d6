/*
 * Loads a scene on request, slides an object up and down, and copies an object's size and position
 * into fields each frame.
 */
#include "shell/layout/design_aids.h"

#include "engine/core/scenes.h"
#include "engine/core/time.h"

namespace merivalo {

void TestButtonGoToScene::GoToScene() const { Scenes::Load(m_sceneToGo); }

void Internaltest::Start() {
  start_time_ = Time::Now();
  reach_ = (object().Parent()->Size().y - object().Size().y) / 2;
}

void Internaltest::Update() {
  // Runs from 0 to 2, and the second half is mirrored: 1.5 gives 0.5, on the way down.
  const float phase = std::fmod((Time::Now() - start_time_) / phaseTime, 2.f);
  const float height = Lerp(-reach_, reach_, phase <= 1 ? phase : 2 - phase);
  object().SetLocalPosition({object().LocalPosition().x, height});
}

void ShowRectInEditor::Update() {
  width = object().Size().x;
  height = object().Size().y;
  anchored_position = object().position;
}

}  // namespace merivalo
