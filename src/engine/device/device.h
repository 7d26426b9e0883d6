#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/math.h"

// Facts about the machine and requests to it. A headless engine reports the same made-up device
// everywhere (en_US, 8 GB, 60 Hz), so that a run can be repeated. Main thread only.
namespace merivalo::Device {

// Both follow EngineOptions::locale when that is set.
// The language's English name, such as "Portuguese"; "Unknown" when there is none.
std::string Language();
// Two capital letters, such as "BR"; empty when the locale names no country.
std::string Country();

int MemoryMegabytes();
std::string Model();
std::string AppVersion();

// Virtual: at 160 dpi one dp of the canvas is one pixel.
float Dpi();
// The part of the screen that shows the canvas, in screen pixels.
Rect SafeArea();

// Keeps the display from going to sleep.
void SetKeepAwake(bool keep_awake);

// In frames per second. The window paces itself by the target, which starts as the refresh rate.
int RefreshRate();
void SetTargetFrameRate(int rate);
int TargetFrameRate();

// The window raises it when the system runs short of memory.
Event<>& LowMemory();

// Opens an http or https address in the browser; a headless engine only logs it. Anything else is
// logged and refused.
bool OpenLink(std::string_view url);
// Whether OpenLink would take it.
bool IsWebLink(std::string_view url);

// Tells the player something when there is no canvas to do it on, in a dialog of the system. A
// headless engine, or a machine without a display, only logs it.
void ShowAlert(std::string_view title, std::string_view text);

}  // namespace merivalo::Device
