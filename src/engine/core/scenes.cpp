/*
 * Changes scenes in two steps, so that the objects of the running scene are not replaced in the
 * middle of a call to Load. Ask only stores a request; LoadIfDue later replaces the scene root,
 * runs the builder on it and raises the event. EndFrame then gives freed memory back to the
 * system. The functions in Scenes forward to the one SceneLoader or to the World.
 */
#include "engine/core/scenes.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/log.h"
#include "engine/core/scene_loader.h"
#include "engine/core/world.h"

namespace merivalo {
namespace {

SceneLoader& Loader() { return Engine::Get<SceneLoader>(); }

// Depth first: a child's whole subtree is searched before its next sibling. An inactive object
// hides everything below it.
Object* FindActive(const Object& parent, std::string_view name) {
  for (Object* child : parent.Children()) {
    if (!child->Active()) continue;
    if (child->name == name) return child;
    if (Object* found = FindActive(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

std::string SceneLoader::Resolve(std::string_view name) const {
  // One step only: the alias of an alias is not followed. An alias wins over a scene registered
  // under the same name.
  if (const auto alias = aliases.find(name); alias != aliases.end()) name = alias->second;
  return builders.contains(name) ? std::string(name) : std::string();
}

void SceneLoader::Ask(std::string_view name, int frames_to_wait) {
  std::string resolved = Resolve(name);
  if (resolved.empty()) {
    LogError("There is no scene \"{}\"", name);
    return;
  }
  request = Request{std::move(resolved), frames_to_wait};
}

void SceneLoader::LoadIfDue() {
  // The count is tested before it drops: 0 loads on this call, 1 lets this call pass and loads on
  // the next.
  if (!request || request->frames_to_wait-- > 0) return;
  // Emptied before the build, so that a request made by the builder or a listener survives for a
  // later call.
  const std::string name = std::exchange(request, std::nullopt)->name;
  Object& root = Engine::Get<World>().ReplaceSceneRoot();
  active = name;
  Log("Scene: {}", name);
  builders.at(name)(root);
  on_loaded(name);
  replaced = true;
}

// The allocator keeps what is freed for the next request, but the holes that a scene leaves are
// seldom the sizes that the next one asks for: without this, every game visited would add some.
void SceneLoader::EndFrame() {
  if (!std::exchange(replaced, false)) return;
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void Scenes::Register(std::string name, Builder builder) {
  Loader().builders[std::move(name)] = std::move(builder);
}

void Scenes::RegisterAlias(std::string alias, std::string name) {
  Loader().aliases[std::move(alias)] = std::move(name);
}

bool Scenes::Exists(std::string_view name) { return !Loader().Resolve(name).empty(); }
void Scenes::Load(std::string_view name) { Loader().Ask(name, 0); }
void Scenes::LoadInBackground(std::string_view name) { Loader().Ask(name, 1); }
void Scenes::Reload() { Load(ActiveName()); }
bool Scenes::Loading() { return Loader().request.has_value(); }
const std::string& Scenes::ActiveName() { return Loader().active; }
Event<const std::string&>& Scenes::OnLoaded() { return Loader().on_loaded; }
Object& Scenes::Root() { return Engine::Get<World>().SceneRoot(); }
Object& Scenes::PersistentRoot() { return Engine::Get<World>().PersistentRoot(); }
Object& Scenes::Canvas() { return Engine::Get<World>().Canvas(); }
Object* Scenes::Find(std::string_view name) { return FindActive(Canvas(), name); }

}  // namespace merivalo
