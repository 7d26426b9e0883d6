#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "games/klondike/windows.h"

namespace merivalo::klondike {

class TableView;

// The backs of the cards and the cloths of the table that the settings offer, and the chosen ones,
// which are kept in the preferences.
class CardShirtManager : public Component {
 public:
  static constexpr char CURRENT_SHIRT[] = "CurrentShirt";
  static constexpr char CURRENT_BG[] = "CurrentBackGround";

  static const std::vector<BackChoice>& Shirts();
  static const std::vector<TableChoice>& BackGrounds();

  CardShirtManager(TableView& table, ChoiceRow& shirts, ChoiceRow& backgrounds)
      : table_(table), shirts_(shirts), backgrounds_(backgrounds) {}

  static inline Ref<CardShirtManager> Instance;

  std::string ShirtName;
  std::string BackGroundName;

  // A name that no entry carries changes nothing.
  void SetShirtForCards(const std::string& name);
  void SetBackGround(const std::string& name);
  // Marks the chosen entries, for the settings window.
  void SetSettings();

 protected:
  void OnCreate() override;

 private:
  void Start() override;
  void LateUpdate() override;
  void GetSettings();
  static void ActionWithAnimationForObjects(ChoiceRow& list, const std::string& name);

  TableView& table_;
  ChoiceRow& shirts_;
  ChoiceRow& backgrounds_;
};

}  // namespace merivalo::klondike
