#pragma once

#include <array>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "games/spanish_cards/escoba/rules.h"

namespace merivalo {
class Label;
class SlabButton;
}  // namespace merivalo

namespace merivalo::spanish_cards::escoba {

// The count of a hand. It lies below the end-of-game pop-up and is not dimmed by it; on a short
// canvas it drops its captions to fit there. Its object must be a child of the scene's root.
class Ctrl_ContetoEscoba : public Component {
 public:
  // By player.
  using Labels = std::array<Label*, 2>;

  Labels lTxtEscobas{}, lTxtGuindis{}, lTxt7s{}, lTxtCoins{}, lTxtCards{}, lTxtTotal{};

  void Show(const HandScore& score);
  SlabButton& NextHand() const { return *next_hand_; }

 private:
  // A heading and a value for each player, one below the other.
  struct Column {
    Object* icon;
    Object* caption;
    Object* values;
  };

  void OnCreate() override;
  void Update() override { Arrange(); }

  Labels AddColumn(Sprite icon, const char* caption);
  void Arrange();

  std::vector<Column> columns_;
  Object* players_ = nullptr;
  SlabButton* next_hand_ = nullptr;
};

}  // namespace merivalo::spanish_cards::escoba
