#pragma once

#include <vector>

#include "engine/core/object.h"

namespace merivalo {

class CrownGoal;
class Label;
class PopUpWindow;
class ScrollView;

// The crown road: every goal with its threshold. It opens by itself when there is one to celebrate,
// and after a completed challenge.
class CrownPopUp : public Component {
 public:
  static inline Ref<CrownPopUp> Instance;
  // The delay of a road that stays open.
  static constexpr float kStayOpenDelay = 0.5f;

  // The road fills over `delay`. From a delay of 1 on, it closes by itself afterwards.
  void Show(float delay = kStayOpenDelay);
  void Hide();
  bool Shown() const;
  // Opens it when the crowns held reach a goal that was never celebrated, such as crowns won in the
  // menu itself. Returns whether it did.
  bool ShowNews();
  // Counts the label up over the last `n` crowns.
  void AnadirNumCoronas(int n);

 private:
  void OnCreate() override;
  void Start() override;

  void BuildHeader(Object& card);
  void BuildRoad(Object& card);
  CrownGoal& AddRow();
  bool HasNews() const;
  void ScrollToProgress();
  void GrowBars();
  void Celebrate();
  Routine Fill(float delay);

  PopUpWindow* _window = nullptr;
  ScrollView* scroll_ = nullptr;
  Label* _crownText = nullptr;
  Object* track_ = nullptr;
  Object* _bgFill = nullptr;
  Object* _crownFill = nullptr;
  Object* CrownGoalSpawnPoint = nullptr;
  float _fillMaxValue = 0;

  int _crowns = 0;
  std::vector<CrownGoal*> _goals;
  RoutineHandle filling_;
};

}  // namespace merivalo
