#pragma once

#include <array>
#include <vector>

#include "engine/core/object.h"

namespace merivalo {

class Animator;
class Button;
class Label;
class PopUpWindow;

// A choice of three chests, of which the one that is opened pays its crowns. Its object starts
// inactive.
class Ctrl_DailyCompleto : public Component {
 public:
  static constexpr int kChests = 3;

  // The chests hold `numCopas`, and 3 and 6 more, in some order.
  void Iniciar(int numCopas);
  void OpenChest(int i);
  void ClickSeguirJugando();
  void ClickRanking();

  std::array<int, kChests> rewards{};

 private:
  void OnCreate() override;

  void BuildChest(int i);

  PopUpWindow* window_ = nullptr;
  std::array<Label*, kChests> txtNumCoronas{};
  std::array<Animator*, kChests> anims{};
  std::array<Button*, kChests> buttons{};
};

// A day's square, which shows one of its crowns.
class Ctrl_CuadradoDiaReto : public Component {
 public:
  explicit Ctrl_CuadradoDiaReto(std::vector<Object*> crowns) : lCoronas(std::move(crowns)) {}

  void SetCorona(int iCorona);

 private:
  std::vector<Object*> lCoronas;
};

}  // namespace merivalo
