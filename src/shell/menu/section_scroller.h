#pragma once

#include <vector>

#include "engine/core/object.h"

namespace merivalo {

class ScrollView;

// Makes a horizontal scroll view come to rest with one of its sections in the middle, at first the
// second one.
class Ctrl_ScrollHorizontal : public Component {
 public:
  // The sections are children of the scroll view's content.
  Ctrl_ScrollHorizontal(ScrollView& view, std::vector<Object*> sections)
      : scroll(view), lSecciones(std::move(sections)) {}

  void OnDragEnd();
  // The section nearest the middle of the screen; null when there are none.
  Object* CalcularJuegoCentro() const;
  // Replaces a snap that is under way.
  void SnapTo(const Object& section);

 private:
  void OnCreate() override;
  void Start() override;

  Routine GlideTo(Vec2 goal);

  ScrollView& scroll;
  std::vector<Object*> lSecciones;
  RoutineHandle snap_;
};

}  // namespace merivalo
