#pragma once

// The clock of the running engine. All times are in seconds. For dates see calendar.h.
namespace merivalo::Time {

inline constexpr float kFixedStep = 1.f / 50;

// Game time: it follows the time scale.
float Now();
float Delta();

// Real time: it ignores the time scale. Like game time it stands still while the app is paused or
// a modal screen is up; RealDelta() alone goes on, for the modal screen's own use.
float RealNow();
float RealDelta();

float Scale();
void SetScale(float scale);

// What easing "by `fraction` of the way each frame" comes to in this frame, at any frame rate.
float FrameFraction(float fraction);

}  // namespace merivalo::Time
