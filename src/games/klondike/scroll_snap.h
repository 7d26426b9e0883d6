#pragma once

#include <vector>

#include "engine/core/component.h"

namespace merivalo {
class ScrollView;
}

namespace merivalo::klondike {

// A sideways scroll view of pages, one view wide each, that comes to rest on a page: a quick swipe
// turns one page, a slower drag settles on the nearest.
class ScrollSnapRect : public Component {
 public:
  int startingPage = 0;
  float fastSwipeThresholdTime = 0.3f;
  int fastSwipeThresholdDistance = 100;
  float decelerationRate = 10;
  // Shown while a further page exists.
  Object* RightArrow = nullptr;

  // A new last page, laid out at the next layout.
  Object& AddPage();
  int PageCount() const { return static_cast<int>(pages_.size()); }
  int CurrentPage() const { return _currentPage; }

  // At once, or gliding.
  void SetPage(int page);
  void LerpToPage(int page);
  void NextScreen();
  void PreviousScreen();

 protected:
  void OnCreate() override;

 private:
  void Start() override;
  void LateUpdate() override;

  float PageWidth() const;
  void LayOut();
  int NearestPage() const;
  void ShowArrow();

  ScrollView* _scrollRectComponent = nullptr;
  std::vector<Object*> pages_;
  int _currentPage = 0;
  bool _lerp = false;
  float _lerpTo = 0;
  float laid_out_width_ = -1;
  float _timeStamp = 0;
  float _startPosition = 0;
  bool _dragging = false;
};

}  // namespace merivalo::klondike
