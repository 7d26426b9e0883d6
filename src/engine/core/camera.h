#pragma once

#include "engine/core/math.h"

// How the canvas lies in the window. There are three spaces, all with y up:
//   world     dp, from the centre of the canvas
//   screen    pixels, from the bottom left corner of the window
//   viewport  0 to 1 across the canvas
namespace merivalo::Camera {

inline constexpr float kCanvasWidth = 360;
inline constexpr float kMinCanvasHeight = 480;  // 4:3
inline constexpr float kMaxCanvasHeight = 800;  // 20:9

// A window of another shape than the canvas can take gets bands around it.
void SetScreenSize(Vec2 pixels);
Vec2 ScreenSize();
Vec2 CanvasSize();
Rect CanvasRect();
float PixelsPerDp();

Vec2 WorldToScreen(Vec2 world);
Vec2 ScreenToWorld(Vec2 screen);
Vec2 WorldToViewport(Vec2 world);
Vec2 ViewportToWorld(Vec2 viewport);

}  // namespace merivalo::Camera
