#pragma once

#include "engine/core/object.h"

namespace merivalo {

class PopUpWindow;
class Settings;

// Answers the back key in the menu: it closes the panel that is open or, with none, asks whether to
// leave the app.
class PopUpExit : public Component {
 public:
  explicit PopUpExit(Settings& settings) : _settings(settings) {}

  void Show();
  void Hide();
  void Cancel() { Hide(); }
  void Exit();

  // It is open, and neither opening nor closing.
  bool Shown() const { return _shown && !_mid; }

 private:
  void OnCreate() override;
  void Update() override;

  Routine FadeTo(bool shown);

  Settings& _settings;
  PopUpWindow* _window = nullptr;
  bool _shown = false;
  // It is opening or closing.
  bool _mid = false;
};

}  // namespace merivalo
