#pragma once

#include "engine/core/component.h"
#include "games/snake/rules.h"

namespace merivalo {
class ProgressBar;
}

namespace merivalo::snake {

enum class ItemKind { Apple, Pizza, Crown };

// Something to eat. A pizza has a bar that shows how long it will last.
class Ctrl_ManzanaSnake : public Component {
 public:
  Ctrl_ManzanaSnake(ItemKind kind, Cell pos) : kind(kind), pos(pos) {}

  const ItemKind kind;
  const Cell pos;

  // Only a pizza ages.
  void Age(float seconds);
  bool Expired() const { return tiempoRestante <= 0; }
  float SecondsLeft() const { return tiempoRestante; }
  Color CrumbColor() const;

 private:
  void OnCreate() override;

  float tiempoRestante = tiempoTotal;
  ProgressBar* imgBarraTiempo = nullptr;
};

}  // namespace merivalo::snake
