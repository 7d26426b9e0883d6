#pragma once

#include "engine/core/math.h"
#include "engine/render/text_style.h"

// The look that all screens share. Lengths are in dp.
namespace merivalo::theme {

inline constexpr Color kNight = Color::Hex(0x1E1B4B);
inline constexpr Color kDusk = Color::Hex(0x3B2F8F);
inline constexpr Color kMidnight = Color::Hex(0x14123A);
inline constexpr Color kPanel = Color::Hex(0x2C2768);
inline constexpr Color kCream = Color::Hex(0xFFF8EC);
inline constexpr Color kInk = Color::Hex(0x2A2350);

inline constexpr Color kGold = Color::Hex(0xFFC53D);
inline constexpr Color kGreen = Color::Hex(0x2FCB7E);
inline constexpr Color kCoral = Color::Hex(0xFF6B6B);
inline constexpr Color kSky = Color::Hex(0x45B4FF);
inline constexpr Color kViolet = Color::Hex(0x9B7BFF);
inline constexpr Color kOrange = Color::Hex(0xFF9F43);

// On cream: a quiet button, a quiet box, and secondary text.
inline constexpr Color kLilac = Color::Hex(0xDCD4F7);
inline constexpr Color kPaleLilac = Color::Hex(0xEFE8FF);
inline constexpr Color kIndigo = Color::Hex(0x5546C8);
// On dark: secondary text.
inline constexpr Color kMist = Color::Hex(0xC9C2F2);
// What dims the screen behind a window.
inline constexpr Color kScrim = Color::Hex(0x0E0B2B, 0.8f);

inline constexpr float kMargin = 12;
inline constexpr float kGap = 8;
inline constexpr float kButtonHeight = 52;
inline constexpr float kSmallButton = 44;
inline constexpr float kButtonRadius = 16;
inline constexpr float kCardRadius = 26;
inline constexpr float kLip = 4;
inline constexpr float kHeaderHeight = 58;
inline constexpr float kBannerHeight = 50;
inline constexpr float kWindowWidth = 308;
// The tallest window that fits above the banner on the shortest canvas.
inline constexpr float kMaxWindowHeight = 412;

// Values for Object::draw_order.
namespace layer {
inline constexpr int kDragged = 50;
inline constexpr int kWindow = 100;
inline constexpr int kTutorial = 200;
inline constexpr int kEndPopUp = 300;
inline constexpr int kPersistentWindow = 1100;
inline constexpr int kTransition = 2000;
inline constexpr int kBanner = 3000;
inline constexpr int kFullScreenAd = 4000;
}  // namespace layer

// Ink on a light face, white on a dark one.
constexpr Color InkOn(Color face) {
  return 0.3f * face.r + 0.59f * face.g + 0.11f * face.b > 0.48f ? kInk : kWhite;
}

constexpr TextStyle Bold(float size, Color color = kWhite, Align align = Align::Center) {
  return {.size = size, .color = color, .align = align};
}

// For a text that lies on a picture.
constexpr TextStyle Outlined(float size, Color color, Color outline_color, float outline = 3) {
  return {.size = size, .color = color, .outline = outline, .outline_color = outline_color};
}
constexpr TextStyle Plain(float size, Color color = kWhite, Align align = Align::Center) {
  return {.size = size, .color = color, .font = Font::SemiBold, .align = align};
}

constexpr TextStyle Paragraph(float size, Color color = kWhite, Align align = Align::Center) {
  return {.size = size, .color = color, .font = Font::SemiBold, .align = align, .wrap = true};
}

}  // namespace merivalo::theme
