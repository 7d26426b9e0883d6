#pragma once

#include <array>

#include "engine/anim/tween.h"
#include "engine/core/object.h"
#include "games/bottles/rules.h"
#include "shell/kit/theme.h"

namespace merivalo {
class Image;
class PointerArea;
class Shape;
}  // namespace merivalo

namespace merivalo::bottles {

// The colour of each colour index: the app's accents.
inline constexpr std::array<Color, kColours> _colors{theme::kCoral, theme::kSky,    theme::kGold,
                                                     theme::kGreen, theme::kViolet, theme::kOrange};

// A glass bottle on the board: its four layers, the stream it pours and how it moves. The model
// changes at once; what is seen follows in tweens.
class Bottle : public Component {
 public:
  static constexpr Vec2 kSize{54, 150};
  static constexpr float kRaise = 24;

  Bottle(int idx, int size) : model_(idx, size) {}

  const BottleModel& Model() const { return model_; }
  int Idx() const { return model_.Idx(); }
  int TopColor() const { return model_.TopColor(); }
  bool HasContent() const { return model_.HasContent(); }
  bool HasRoom() const { return model_.HasRoom(); }
  bool IsCompleted() const { return model_.IsCompleted(); }
  bool SelectedState() const { return _selectedState; }

  // Tapped while it responds.
  Event<Bottle&> OnTapped;

  void Reset();
  void PourOutInmediatly();
  void PourInInmediatly(int color);
  void CheckCompleted(bool first, bool particles);

  void Select();
  void Deselect(bool shake);
  // Flies over `target`, on the side away from this bottle; returns the seconds it takes.
  float MoveToTarget(const Bottle& target);
  void ResetPos(int backOrder);
  void SetCanvasOrder(int order);
  // Tilts and drains the top layer; `inverse` tilts the other way.
  void PourOut(bool inverse);
  void StreamEffect(int color, bool exit, bool inverse);
  void PourIn(int color);
  // Shows its layers as the model holds them.
  void SetLiquids();

 protected:
  void OnCreate() override;

 private:
  void ShowLayer(int slot, float fill);
  void SetColour(int slot, Color color);

  BottleModel model_;
  Object* _liquidsParent = nullptr;
  std::array<Shape*, kLayers> _liquidsRend{};
  Shape* _rightStream = nullptr;
  Shape* _leftStream = nullptr;
  Vec2 _deselected;
  bool _selectedState = false;
  bool placed_ = false;
  Tween move_;
};

}  // namespace merivalo::bottles
