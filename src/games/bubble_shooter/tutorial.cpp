/*
 * Draws the four help pages of the game with the bubbles, dead line and sprites of the real field.
 * Each page function places a honeycomb written as text rows, then a gun, and on some pages a
 * path, a hand or an aid. The graphics own copies of their bubbles and points, so nothing here
 * depends on a running game.
 */
#include "games/bubble_shooter/tutorial.h"

#include <utility>

#include "engine/render/graphic.h"
#include "engine/render/painter.h"
#include "engine/render/shape.h"
#include "games/bubble_shooter/views.h"
#include "shell/frame/tutorial_page.h"

namespace merivalo::bubble_shooter {
namespace {

constexpr float kScale = 0.7f;
// Neighbours in a row are 34 * 0.7 = 23.8 apart, so the scaled bubbles just touch.
constexpr float kPitch = kDiameter * kScale;
// The top row lies along the picture's top edge, as the honeycomb hangs from the well's.
constexpr float kTop = TutorialPage::kPictureSize.y / 2 - kPitch / 2;

// Bubbles at places of the picture; one character a bubble: b y p r g w for the colours, upper
// case for a star and '*' before the letter for a bomb, a space for none.
class Bubbles : public Graphic {
 public:
  explicit Bubbles(std::vector<std::pair<Vec2, Bubble>> bubbles) : bubbles_(std::move(bubbles)) {}

  void Draw(Painter& painter) const override {
    for (const auto& [at, bubble] : bubbles_) DrawBubble(painter, at, bubble, kScale);
  }

 private:
  std::vector<std::pair<Vec2, Bubble>> bubbles_;
};

// Rows of the honeycomb from `top`; a row that starts with '.' is a narrow one.
void AddHoneycomb(Object& picture, float top, std::initializer_list<std::string_view> rows) {
  std::vector<std::pair<Vec2, Bubble>> bubbles;
  float y = top;
  for (std::string_view row : rows) {
    // The dot marks the row and takes no cell, so it is cut off before the letters are counted.
    const bool narrow = !row.empty() && row.front() == '.';
    if (narrow) row.remove_prefix(1);
    // Ten bubbles centred on x = 0 start 4.5 pitches to the left, at -107.1; a narrow row starts
    // at -95.2.
    float x = -kPitch * 4.5f + (narrow ? kPitch / 2 : 0);
    for (size_t i = 0; i < row.size(); ++i) {
      char letter = row[i];
      Special special = Special::None;
      if (letter == '*' && i + 1 < row.size()) {
        special = Special::Bomb;
        // Steps over the letter as well, so that a bomb's two characters fill one cell: in
        // ".ybR*ggyp" the bomb is the fourth bubble, at x = -23.8.
        letter = row[++i];
      } else if (letter >= 'A' && letter <= 'Z') {
        special = Special::Star;
        letter = static_cast<char>(letter - 'A' + 'a');
      }
      // A space adds no bubble but still moves x on, which keeps the gap open.
      if (letter != ' ') bubbles.push_back({{x, y}, {BubbleColorOf(letter), special}});
      x += kPitch;
    }
    y -= kPitch * kRowHeight;
  }
  picture.Child("Honeycomb").Add<Bubbles>(std::move(bubbles));
}

class GunPicture : public Graphic {
 public:
  GunPicture(float degrees, Bubble loaded) : degrees_(degrees), loaded_(loaded) {}

  void Draw(Painter& painter) const override {
    // Only the gun turns; the loaded bubble is painted over it upright. Negative degrees lean
    // right: the aim page pairs -40 with a path that first goes 60 right and 70 up.
    painter.DrawSprite("bubble_shooter/gun", object().LocalRect(), {.rotation = degrees_});
    DrawBubble(painter, {0, 0}, loaded_, kScale);
  }

 private:
  float degrees_;
  Bubble loaded_;
};

void AddGun(Object& picture, Vec2 at, float degrees, Bubble loaded) {
  picture.Child("Gun").At(at).Sized(60, 60).Add<GunPicture>(degrees, loaded);
}

void AddPath(Object& picture, std::vector<Vec2> points) {
  picture.Child("Path").Add<Line>(kWhite.WithAlpha(0.45f), 3.f, std::move(points));
}

void DrawAim(Object& picture) {
  AddHoneycomb(picture, kTop, {"rrbbyyggpp", ".rbbyy gp", "pp y  g", ".  y"});
  AddPath(picture, {{0, -62}, {60, 8}, {26, 30}});
  AddGun(picture, {0, -66}, -40, {BubbleColors::yellow});
  AddTutorialHand(picture, {62, -14});
}

void DrawMatch(Object& picture) {
  AddHoneycomb(picture, kTop, {"ggbbyyrrpp", ".gbbyyrrp", " w rrr", ".  p  b"});
  AddPath(picture, {{0, -62}, {-6, -8}});
  AddGun(picture, {0, -66}, 5, {BubbleColors::red});
}

void DrawSpecials(Object& picture) {
  AddHoneycomb(picture, kTop, {"bbyyrrggpp", ".ybR*ggyp", "  pp bb"});
  AddGun(picture, {20, -66}, 0, {BubbleColors::green});
  // The places in the list are relative to this child, so the one bubble at {0, 0} sits at (-30,
  // -76).
  picture.Child("Waiting").At(-30, -76).Add<Bubbles>(
      std::vector<std::pair<Vec2, Bubble>>{{{0, 0}, {BubbleColors::purple}}});
  AddTutorialAid(picture, {96, -56}, "bubble_shooter/swap");
}

// This honeycomb begins with a narrow row, as the real one may once a row has been added above a
// wide one.
void DrawRows(Object& picture) {
  AddHoneycomb(picture, kTop, {".yrbgpyrb", "ggbbyyrrpp", ".gbbyrrpy", "pbby rrgw", ".p  y  g"});
  picture.Child("Line").At(0, -34).Sized(230, 0).Add<DeadLine>();
  AddGun(picture, {0, -66}, 10, {BubbleColors::blue});
  AddTutorialAid(picture, {96, -56}, "bubble_shooter/clean");
}

}  // namespace

std::vector<TutorialPage> Tutorial() {
  // The pages are in reading order, each a text key with the function that draws its picture.
  return {{"bubble_tutorial_aim", DrawAim},
          {"bubble_tutorial_match", DrawMatch},
          {"bubble_tutorial_specials", DrawSpecials},
          {"bubble_tutorial_rows", DrawRows}};
}

}  // namespace merivalo::bubble_shooter
