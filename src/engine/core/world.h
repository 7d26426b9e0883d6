#pragma once

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace merivalo {

// Owns the tree of objects and takes its components through their life cycle.
class World : public Subsystem {
 public:
  World();

  Object& Canvas() { return *canvas_; }
  Object& SceneRoot() { return *scene_root_; }
  Object& PersistentRoot() { return *persistent_root_; }
  // Destroys the scene's objects and gives an empty root.
  Object& ReplaceSceneRoot();

  void QueueStart(Component& component) { to_start_.emplace_back(component); }
  void DestroyLater(Object& object) { doomed_objects_.emplace_back(object); }
  void DestroyLater(Component& component) { doomed_components_.emplace_back(component); }
  // Takes over an ended object, to free it when no code can be running in it.
  void Bury(Object* object) { graveyard_.emplace_back(object); }

  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void DestroyDoomed();

  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  // Tells the components that the app quits, and destroys them.
  void Shutdown();

 private:
  using List = std::vector<Ref<Component>>;

  template <class Notify>
  void Broadcast(Notify notify);
  static void Run(List& list, void (Component::*step)(), bool Component::* wanted);

  std::unique_ptr<Object> canvas_;
  Object* scene_root_;
  Object* persistent_root_;
  List to_start_;
  // Started components, in the order of their starts.
  List fixed_updates_, updates_, late_updates_;
  std::vector<Ref<Object>> doomed_objects_;
  List doomed_components_;
  std::vector<std::unique_ptr<Object>> graveyard_;
};

}  // namespace merivalo
