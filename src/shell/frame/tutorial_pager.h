#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/tween.h"
#include "shell/frame/tutorial_panel.h"

namespace merivalo {

// How a tutorial's pages turn and how it comes and goes. Every game's tutorial is one of these.
struct PagerRules {
  // The pages go round, so previous and next always answer.
  bool ring = false;
  // Play answers only on the last page.
  bool close_on_last_page = false;
  // It fades in and out in real time, since crown rush opens games with the time scale at 0;
  // otherwise it shows and hides at once.
  bool fades = false;
  // Turning a page and closing click.
  bool clicks = false;
  PageMarks marks = PageMarks::kDots;
  // The alpha of a button that does not answer.
  float dimmed = 0.5f;
  // The stored flag that is set to 1 each time that it closes; none when empty.
  std::string closed_key;
};

// The pager of every tutorial: it builds the tutorial's window on its object, shows one page at a
// time and keeps the buttons in step with it. It begins hidden; Open or activating its object
// shows the first page.
//
//   root.Child("TutorialPanel").Add<TutorialPager>(Tutorial(), PagerRules{.fades = true});
class TutorialPager : public Component {
 public:
  TutorialPager(std::vector<TutorialPage> pages, PagerRules rules)
      : contents_(std::move(pages)), rules_(std::move(rules)) {}

  void Open();
  // Opens it unless the stored flag `seen_key` is set, sets that, and tells whether it did.
  bool ShowOnce(std::string_view seen_key);
  void Close();
  // Forward for a positive `pages`, back for a negative one, going round or stopping at the ends.
  void Turn(int pages);
  // Ignored outside the pages.
  void ShowPage(int page);

  int Page() const { return page_; }
  int PageCount() const { return static_cast<int>(contents_.size()); }
  // From the start of opening, or the object's activation, to the start of closing.
  bool Shown() const { return shown_; }

  // Once it has gone, after whatever closing runs.
  Event<> OnTutorialClosed;

 protected:
  // What a tutorial does besides, as it begins to open and to close.
  virtual void Opening() {}
  virtual void Closing() {}

  void OnCreate() override;
  void OnEnable() override {
    shown_ = true;
    ShowPage(0);
  }
  void OnDisable() override { shown_ = false; }

  bool shown_ = false;

 private:
  void Refresh();
  void SetAvailable(SlabButton& button, bool available) const;
  void FadeTo(float alpha, Action on_complete);
  void Hidden();

  std::vector<TutorialPage> contents_;
  PagerRules rules_;
  std::optional<TutorialPanel> panel_;
  int page_ = 0;
  Tween fade_;
};

}  // namespace merivalo
