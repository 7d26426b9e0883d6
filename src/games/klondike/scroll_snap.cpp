/*
 * Turns a plain horizontal scroll view into pages that come to rest one at a time. The drag
 * handlers note where and when a drag started and, at its end, choose a page; that only sets a
 * target, and LateUpdate then glides the offset toward it frame by frame. A change of width is
 * also noticed in LateUpdate, which lays the pages out again.
 */
#include "games/klondike/scroll_snap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/scroll_view.h"

namespace merivalo::klondike {
namespace {

// Within half a unit it snaps.
constexpr float kSnapDistance = 0.5f;

}  // namespace

void ScrollSnapRect::OnCreate() {
  _scrollRectComponent = &object().Add<ScrollView>(Axis::Horizontal);
  // The view must not coast by itself, or it would pull against the glide to a page.
  _scrollRectComponent->inertia = false;
  _scrollRectComponent->OnDragBegin.Add(this, [this](const PointerEvent&) {
    // A new touch stops a glide in progress, so the finger has the view to itself.
    _lerp = false;
    _dragging = false;
  });
  _scrollRectComponent->OnDrag.Add(this, [this](const PointerEvent&) {
    // Only the first drag event after a begin records the start; later ones would shorten both the
    // time and the distance.
    if (_dragging) return;
    _dragging = true;
    _timeStamp = Time::RealNow();
    _startPosition = _scrollRectComponent->Offset();
  });
  _scrollRectComponent->OnDragEnd.Add(this, [this](const PointerEvent&) {
    const float distance = _scrollRectComponent->Offset() - _startPosition;
    const bool quick = Time::RealNow() - _timeStamp < fastSwipeThresholdTime;
    _dragging = false;
    // With pages 400 wide, 150 units in 0.2 seconds turn the page, though the nearest one is still
    // the old one. A slow drag of 150 slides back.
    if (quick && std::abs(distance) > static_cast<float>(fastSwipeThresholdDistance) &&
        std::abs(distance) < PageWidth()) {
      distance > 0 ? NextScreen() : PreviousScreen();
    } else {
      LerpToPage(NearestPage());
    }
  });
}

Object& ScrollSnapRect::AddPage() {
  Object& page = _scrollRectComponent->Content().Child("Page");
  pages_.push_back(&page);
  // No real width equals -1, so the next LateUpdate lays out the new page too.
  laid_out_width_ = -1;
  return page;
}

void ScrollSnapRect::Start() {
  LayOut();
  SetPage(startingPage);
}

float ScrollSnapRect::PageWidth() const { return object().Size().x; }

void ScrollSnapRect::LayOut() {
  const float width = PageWidth();
  laid_out_width_ = width;
  Object& content = _scrollRectComponent->Content();
  content.size.x = width * static_cast<float>(pages_.size());
  for (size_t i = 0; i < pages_.size(); ++i) {
    pages_[i]->Anchor(anchor::kTopLeft).pivot = anchor::kTopLeft;
    pages_[i]->At(width * static_cast<float>(i), 0).Sized(width, object().Size().y);
  }
}

void ScrollSnapRect::SetPage(int page) {
  // Without pages PageCount() - 1 is -1, and std::clamp needs an upper bound that is not below the
  // lower one.
  _currentPage = std::clamp(page, 0, std::max(0, PageCount() - 1));
  _lerp = false;
  _scrollRectComponent->SetOffset(PageWidth() * static_cast<float>(_currentPage));
  ShowArrow();
}

void ScrollSnapRect::LerpToPage(int page) {
  // The target counts as the current page at once, so the arrow changes before the glide arrives.
  _currentPage = std::clamp(page, 0, std::max(0, PageCount() - 1));
  _lerpTo = PageWidth() * static_cast<float>(_currentPage);
  _lerp = true;
  ShowArrow();
}

void ScrollSnapRect::NextScreen() {
  if (_currentPage < PageCount() - 1) LerpToPage(_currentPage + 1);
}

void ScrollSnapRect::PreviousScreen() {
  if (_currentPage > 0) LerpToPage(_currentPage - 1);
}

// The page whose place is nearest; of two as near, the first.
int ScrollSnapRect::NearestPage() const {
  const float width = PageWidth();
  if (width <= 0) return 0;
  const float offset = _scrollRectComponent->Offset();
  int nearest = 0;
  for (int page = 1; page < PageCount(); ++page) {
    if (std::abs(width * page - offset) < std::abs(width * nearest - offset)) nearest = page;
  }
  return nearest;
}

void ScrollSnapRect::ShowArrow() {
  if (RightArrow) RightArrow->SetActive(_currentPage < PageCount() - 1);
}

void ScrollSnapRect::LateUpdate() {
  if (PageWidth() != laid_out_width_) {
    LayOut();
    if (!_lerp) SetPage(_currentPage);
  }
  if (!_lerp) return;
  const float offset = _scrollRectComponent->Offset();
  const float rest = _lerpTo - offset;
  // Easing alone only comes ever closer, so the last half unit is set exactly.
  if (rest * rest < kSnapDistance * kSnapDistance) {
    _scrollRectComponent->SetOffset(_lerpTo);
    _scrollRectComponent->velocity = 0;
    _lerp = false;
    return;
  }
  // At rate 10 a frame of 0.02 seconds covers a fifth of the rest: 300 units left become 240. The
  // limit of 1 keeps a frame longer than 0.1 seconds from overshooting.
  _scrollRectComponent->SetOffset(offset +
                                  rest * std::min(decelerationRate * Time::RealDelta(), 1.f));
}

}  // namespace merivalo::klondike
