#pragma once

#include "shell/kit/slab_button.h"

namespace merivalo {

class CanvasGroup;
class Label;

// The button of an undo, a hint or another aid. Its corner shows that it costs an advertisement,
// or how many uses are left.
class AidButton : public SlabButton {
 public:
  AidButton(Sprite icon, Action on_click, Color face = theme::kSky)
      : SlabButton({.face = face, .icon = icon}, std::move(on_click)) {}

  // A hidden button keeps its place in a row.
  void SetShown(bool shown);
  bool Shown() const;
  CanvasGroup& Group() const { return *group_; }

  // Frames the button of an aid that is chosen but not yet used.
  void SetSelected(bool selected) { frame_->SetActive(selected); }

  void ShowAdMark(bool shown) { ad_mark_->SetActive(shown); }
  Object& AdMark() const { return *ad_mark_; }
  // A count of 0 or less hides it.
  void ShowCount(int count);

 protected:
  void OnCreate() override;

 private:
  CanvasGroup* group_ = nullptr;
  Object* frame_ = nullptr;
  Object* ad_mark_ = nullptr;
  Label* count_ = nullptr;
};

// The round "watch an advertisement" mark, on the top right corner of `button`.
Object& AddAdMark(Object& button);

}  // namespace merivalo
