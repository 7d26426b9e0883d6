/*
 * Builds the whole window once, in the constructor, and keeps plain pointers to the parts that the
 * pager drives. The parts belong to the object tree under the root, so the panel must not be used
 * after that tree is gone. All pages occupy the same place in the card, and it is up to the pager
 * to leave one active.
 */
#include "shell/frame/tutorial_panel.h"

#include "engine/render/shape.h"
#include "shell/kit/page_dots.h"
#include "shell/kit/pop_up_window.h"
#include "shell/kit/slab_button.h"
#include "shell/kit/text.h"

namespace merivalo {
namespace {

constexpr float kPadding = PopUpWindow::kPadding;
constexpr float kArrowWidth = 56;
constexpr float kTextHeight = 84;
constexpr float kMarksHeight = 8;
constexpr float kCountHeight = 22;
constexpr float kMarksBottom = 79;

// A page in the top of the card: its picture on a dark plate, and its text below.
Object& AddPage(Object& card, const TutorialPage& page) {
  constexpr Vec2 kPicture = TutorialPage::kPictureSize;
  Object& root = card.Child("Page").DockTop(kPicture.y + kTextHeight,
                                            {PopUpWindow::kTitleHeight - 4, 16, 0, 16});
  // Half the picture's height, 88 units, down from the page's top, so that their top edges meet.
  Object& picture = root.Child("Picture").Pin(anchor::kTop).At(0, -kPicture.y / 2);
  picture.Sized(kPicture).Add<Shape>(theme::kNight, 18.f);
  // Runs once for each page, while the window is being built and after the picture has its size.
  // It must be set, since calling an empty std::function throws.
  page.draw(picture);
  // The text takes 78 of its 84 units, with 2 left below it and 4 between it and the picture.
  AddText(root.Child("Text").DockBottom(kTextHeight - 6, {.bottom = 2}), page.text,
          theme::Paragraph(15));
  return root;
}

}  // namespace

TutorialPanel::TutorialPanel(Object& root, const std::vector<TutorialPage>& contents,
                             PageMarks marks) {
  const auto& window =
      root.Add<PopUpWindow>(WindowLook{.size = {theme::kWindowWidth, theme::kMaxWindowHeight},
                                       .title = "frame_how_to_play",
                                       .face = theme::kPanel,
                                       .layer = theme::layer::kTutorial});
  group = &window.Group();
  Object& card = window.Card();
  // The order of the contents is kept, because the pager uses one index for both lists.
  for (const TutorialPage& page : contents) pages.push_back(&AddPage(card, page));
  if (marks == PageMarks::kDots) {
    // Needs the pages built already, as their number decides how many dots there are.
    dots = &card.Child("Dots")
                .DockBottom(kMarksHeight, {.bottom = kMarksBottom})
                .Add<PageDots>(static_cast<int>(pages.size()));
  } else {
    // Centres the taller count on the line of the dots: 79 - (22 - 8) / 2 = 72, so it spans 72 to
    // 94 and the dots 79 to 87, both with their middle at 83.
    const float bottom = kMarksBottom - (kCountHeight - kMarksHeight) / 2;
    count = &card.Child("Count")
                 .DockBottom(kCountHeight, {.bottom = bottom})
                 .Add<Label>("", theme::Bold(16, theme::kMist));
  }

  Object& row = card.Child("Buttons").DockBottom(50, {0, kPadding, kPadding, kPadding});
  // Silent buttons leave the click to the pager, which plays it only if its rules ask for it;
  // otherwise one press could sound twice.
  const auto add_arrow = [&](const char* name, Sprite icon, Vec2 side) {
    return &row.Child(name)
                .Anchor(side)
                .Sized(kArrowWidth, row.Size().y)
                .Add<SlabButton>(ButtonLook{.face = theme::kViolet, .icon = icon, .silent = true});
  };
  previous = add_arrow("Previous", "icons/left", anchor::kLeft);
  next = add_arrow("Next", "icons/right", anchor::kRight);
  // Keeps an arrow's width and a gap free on both sides, so Play fills what remains between the
  // arrows.
  close = &row.Child("Close")
               .Stretch(Insets::Sides(kArrowWidth + theme::kGap))
               .Add<SlabButton>(ButtonLook{.text = "kit_play", .silent = true});
}

}  // namespace merivalo
