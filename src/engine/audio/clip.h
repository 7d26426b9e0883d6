#pragma once

#include <string>
#include <string_view>

namespace merivalo {

// Names a sound: "shell/click" is the recipe `click` of assets/sounds/shell.sounds. It needs no
// engine, so it can be a constant.
//
//   const Clip kMark = "tic_tac_toe/mark";
class Clip {
 public:
  Clip() = default;
  Clip(std::string name) : name_(std::move(name)) {}
  Clip(std::string_view name) : name_(name) {}
  Clip(const char* name) : name_(name) {}

  explicit operator bool() const { return !name_.empty(); }
  bool operator==(const Clip&) const = default;

  const std::string& Name() const { return name_; }
  // These two need the engine.
  bool Exists() const;
  // In seconds; 0 when it does not exist.
  float Length() const;

 private:
  std::string name_;
};

}  // namespace merivalo
