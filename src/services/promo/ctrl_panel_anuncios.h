#pragma once

#include <utility>
#include <vector>

#include "engine/input/pointer_area.h"

namespace merivalo {

// A carousel that shows one panel at a time and flips on a sideways drag or by its arrows.
class Ctrl_PanelAnuncios : public PointerArea {
 public:
  // The panels are its own descendants, and only the first starts active.
  explicit Ctrl_PanelAnuncios(std::vector<Object*> panels) : lGoAnuncios(std::move(panels)) {}

  // `iDir` is +1 or -1.
  void CambiarAnuncioClick(int iDir);

  // An upright drag belongs to the list that it lies in.
  bool TakesDrag(Vec2 direction) const override;

 private:
  void OnCreate() override;
  void Drag(const PointerEvent& drag);
  Routine Flip(Object* from, Object* to);

  std::vector<Object*> lGoAnuncios;
  int iAnuncioAct = 0;
  // A drag is under way and has not flipped yet.
  bool draggingValido = false;
};

}  // namespace merivalo
