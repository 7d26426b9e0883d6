#pragma once

#include <string>

#include "engine/core/component.h"

namespace merivalo {
class Label;
}  // namespace merivalo

namespace merivalo::tile_match {

// Switches a window of the game's own between its help and its result, for a scene that does not
// leave those to the shell.
class ON_PopUp : public Component {
 public:
  struct Parts {
    Object& WinElements;
    Label& timeText;
    Object& newRecordGO;
    Object& HelpElements;
  };

  explicit ON_PopUp(Parts parts) : parts_(parts) {}

  // Does nothing without a group on its object.
  void EnableControls(bool enable);
  void SetWinWindow(std::string time, bool isNewRecord);

 private:
  Parts parts_;
};

}  // namespace merivalo::tile_match
