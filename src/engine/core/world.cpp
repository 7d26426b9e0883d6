/*
 * Keeps a scene root and a persistent root under one canvas and takes their components from queued
 * start through the update steps to destruction. A start enters a component in all three update
 * lists, and each step prunes the list it has walked. Destruction is put off: requests gather
 * until DestroyDoomed, which empties the graveyard of ended objects last.
 */
#include "engine/core/world.h"

namespace merivalo {
namespace {

// While a modal object is set, components outside its subtree neither start nor step. With none
// set, nothing is held.
bool HeldByModal(const Component& component) {
  const Object* modal = Engine::Current().Modal();
  return modal && !component.object().IsWithin(*modal);
}

}  // namespace

World::World()
    : canvas_(new Object("Canvas", nullptr)),
      scene_root_(&canvas_->Child("Scene").Stretch()),
      persistent_root_(&canvas_->Child("Persistent").Stretch()) {
  persistent_root_->draw_order = kPersistentLayer;
}

Object& World::ReplaceSceneRoot() {
  scene_root_->DestroyAtOnce();
  scene_root_ = &canvas_->Child("Scene").Stretch();
  scene_root_->SetSiblingIndex(0);
  return *scene_root_;
}

void World::RunStarts() {
  List held;
  // By index: a Start may create more components, and they start in this same pass.
  for (size_t i = 0; i < to_start_.size(); ++i) {
    Component* component = to_start_[i].Get();
    if (!component || !component->running_ || component->started_) continue;
    if (HeldByModal(*component)) {
      held.emplace_back(component);
      continue;
    }
    // Set before Start runs, so that a second queue entry for the same component is skipped.
    component->started_ = true;
    for (List* list : {&fixed_updates_, &updates_, &late_updates_}) list->emplace_back(component);
    component->Start();
  }
  // Only held components stay queued. One that was not running is dropped and must be queued again
  // to start.
  to_start_ = std::move(held);
}

void World::Run(List& list, void (Component::*step)(), bool Component::* wanted) {
  for (const Ref<Component>& entry : list) {
    Component* component = entry.Get();
    if (component && component->running_ && !HeldByModal(*component)) (component->*step)();
  }
  // The flag alone decides: a component that is held or not running keeps its place as long as it
  // wants the step.
  std::erase_if(list, [wanted](const auto& entry) { return !entry || !((*entry).*wanted); });
}

void World::RunFixedUpdate() {
  Run(fixed_updates_, &Component::FixedUpdate, &Component::wants_fixed_update_);
}
void World::RunUpdate() { Run(updates_, &Component::Update, &Component::wants_update_); }
void World::RunLateUpdate() {
  Run(late_updates_, &Component::LateUpdate, &Component::wants_late_update_);
}

void World::DestroyDoomed() {
  while (!doomed_objects_.empty() || !doomed_components_.empty()) {
    // The list is swapped out before the walk, since destroying can doom more; the outer loop goes
    // on until both lists stay empty.
    for (const Ref<Object>& object : std::exchange(doomed_objects_, {})) {
      if (object) object->DestroyAtOnce();
    }
    for (const Ref<Component>& doomed : std::exchange(doomed_components_, {})) {
      Component* component = doomed.Get();
      if (!component) continue;
      component->End();
      std::erase(component->object_->components_, component);
      delete component;
    }
  }
  graveyard_.clear();
}

template <class Notify>
void World::Broadcast(Notify notify) {
  for (Component* component : canvas_->GetAllInChildren<Component>()) {
    if (component->running_) notify(*component);
  }
}

void World::NotifyPause(bool paused) {
  Broadcast([paused](Component& component) { component.OnAppPause(paused); });
}

void World::NotifyFocus(bool focused) {
  Broadcast([focused](Component& component) { component.OnAppFocus(focused); });
}

void World::Shutdown() {
  Broadcast([](Component& component) { component.OnAppQuit(); });
  // The scene goes first, while the persistent objects still exist.
  ReplaceSceneRoot();
  canvas_->End();
  canvas_->ExpireAll();
  // Destructors may still need subsystems that are younger than this one.
  graveyard_.clear();
  canvas_.reset();
}

}  // namespace merivalo
