#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

// One scene is loaded at a time. Its root and the root of the persistent objects cover the canvas.
namespace merivalo::Scenes {

using Builder = std::function<void(Object& root)>;

void Register(std::string name, Builder builder);
void RegisterAlias(std::string alias, std::string name);
bool Exists(std::string_view name);

// The scene changes between this frame and the next; of several requests the last wins. An unknown
// name is logged and ignored.
void Load(std::string_view name);
// Likewise, but the current scene runs for one more frame.
void LoadInBackground(std::string_view name);
void Reload();
bool Loading();

const std::string& ActiveName();
// Raised when a scene has been built, before any of its components has started.
Event<const std::string&>& OnLoaded();

Object& Root();
Object& PersistentRoot();
// The parent of those two.
Object& Canvas();

// The first active object of that name.
Object* Find(std::string_view name);

// The first component of that type on an active object. It walks the tree: not for every frame.
template <class T>
T* FindComponent() {
  for (T* component : Canvas().GetAllInChildren<T>()) {
    if (component->object().Active()) return component;
  }
  return nullptr;
}

}  // namespace merivalo::Scenes
