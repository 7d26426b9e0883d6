#pragma once

#include <string>
#include <utility>

#include "engine/core/component.h"

namespace merivalo {

// Records the answer to the data-protection screen and moves on to the next scene.
class LOPDmanager : public Component {
 public:
  explicit LOPDmanager(std::string sceneToGo) : scene_to_go_(std::move(sceneToGo)) {}

  void ClickLOPDallow() { Answer(true); }
  void ClickLOPDrefuse() { Answer(false); }
  void OpenPrivacyPolicy();

 private:
  void Answer(bool allowed);

  std::string scene_to_go_;
};

}  // namespace merivalo
