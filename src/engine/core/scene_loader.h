#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scenes.h"

namespace merivalo {

// The state behind scenes.h.
class SceneLoader : public Subsystem {
 public:
  struct Request {
    std::string name;
    int frames_to_wait = 0;
  };

  // Resolves an alias; empty for an unknown name.
  std::string Resolve(std::string_view name) const;
  void Ask(std::string_view name, int frames_to_wait);
  void LoadIfDue();
  double SecondsUntilDue() const override { return request ? 0 : Engine::kNeverDue; }
  void EndFrame() override;

  std::map<std::string, Scenes::Builder, std::less<>> builders;
  std::map<std::string, std::string, std::less<>> aliases;
  std::optional<Request> request;
  std::string active;
  Event<const std::string&> on_loaded;
  // The last scene's objects were freed in this frame.
  bool replaced = false;
};

}  // namespace merivalo
