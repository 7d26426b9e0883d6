#pragma once

#include <string>

#include "engine/core/object.h"

// Components for trying out a scene while it is being designed.
namespace merivalo {

// Lets a button load any scene.
class TestButtonGoToScene : public Component {
 public:
  void GoToScene() const;

  std::string m_sceneToGo = "MainMenu";
};

// Moves its object up and down between the edges of its parent.
class Internaltest : public Component {
 public:
  // Seconds from one edge to the other.
  float phaseTime = 5;

 private:
  void Start() override;
  void Update() override;

  float start_time_ = 0;
  // From the parent's middle to either turning point.
  float reach_ = 0;
};

// Keeps its object's rectangle where a debugger can see it.
class ShowRectInEditor : public Component {
 public:
  float width = 0;
  float height = 0;
  Vec2 anchored_position;

 private:
  void Update() override;
};

// Likewise for its object's place in the world.
class ShowWorldPositionInEditor : public Component {
 public:
  Vec2 world_position;

 private:
  void Update() override { world_position = object().WorldPosition(); }
};

}  // namespace merivalo
