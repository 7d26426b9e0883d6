#pragma once

#include <optional>

#include "engine/audio/clip.h"
#include "engine/core/component.h"
#include "engine/render/graphic.h"
#include "shell/kit/theme.h"

namespace merivalo {

class PointerArea;

// The face of a die: a rounded square with its pips.
class DieFace : public Graphic {
 public:
  explicit DieFace(Color body = theme::kCream, Color pips = theme::kInk) : body(body), pips(pips) {}

  Color body;
  Color pips;
  // 1 to 6; 0 shows a blank face.
  int face = 1;

  void Draw(Painter& painter) const override;
};

// A drawn die that tumbles through faces when it rolls and settles on the one thrown. It takes taps
// while it is `tappable`; a game that lets the die be dragged adds a Draggable to its object.
class DieView : public Component {
 public:
  static constexpr float kRollSeconds = 0.6f;

  explicit DieView(Color body = theme::kCream, Color pips = theme::kInk)
      : body_(body), pips_(pips) {}

  int Face() const;
  // Shows `face` at once.
  void SetFace(int face);
  // Tumbles for `seconds` and settles on `face`; it stands still while the match is held.
  void Roll(int face, float seconds = kRollSeconds);
  bool Rolling() const { return rolling_; }
  void SetTappable(bool tappable);
  // Blends its body and pips to these colours in `seconds`.
  void SetColors(Color body, Color pips, float seconds = 0);

  // Heard as the die flips, on every `flips_per_sound`th face; none when empty.
  Clip flip_sound;
  int flips_per_sound = 1;

  // A die that slows as it rolls: it changes face `flips` times, the last time to the face thrown,
  // waiting `first` seconds before the first change and before each later one its previous wait
  // times that wait plus one. Without it a roll changes face evenly for the time it is given.
  struct Slowing {
    int flips = 15;
    float first = 0.05f;
    // The length of such a roll.
    float Seconds() const;
  };
  std::optional<Slowing> slowing;

  Event<> OnTapped;

 protected:
  void OnCreate() override;

 private:
  Routine Tumble(int face, float seconds);
  Routine Slow(int face, Slowing pace);
  // A face other than the one shown and than `also_not`, tilted as it tumbles.
  void ShowTumbling(int also_not);
  void Settle(int face);

  Color body_;
  Color pips_;
  DieFace* face_ = nullptr;
  PointerArea* area_ = nullptr;
  RoutineHandle tumble_;
  bool rolling_ = false;
};

}  // namespace merivalo
