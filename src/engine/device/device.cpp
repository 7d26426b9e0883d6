/*
 * Answers questions about the machine from the engine's options, the environment and SDL, and
 * passes the app's wishes back to SDL. Language and Country cut their answers out of one locale
 * string. A headless engine takes fixed answers before SDL or the environment is asked, while the
 * frame rate target and the low memory event live in a subsystem of the engine.
 */
#include "engine/device/device.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace merivalo::Device {
namespace {

constexpr float kDpiAtOnePixelPerDp = 160;
constexpr int kUsualRefreshRate = 60;
constexpr int kHeadlessMegabytes = 8192;

constexpr std::pair<std::string_view, std::string_view> kLanguageNames[] = {
    {"ar", "Arabic"},  {"ca", "Catalan"},    {"de", "German"},     {"en", "English"},
    {"es", "Spanish"}, {"fr", "French"},     {"hi", "Hindi"},      {"id", "Indonesian"},
    {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},     {"nl", "Dutch"},
    {"pl", "Polish"},  {"pt", "Portuguese"}, {"ru", "Russian"},    {"sv", "Swedish"},
    {"tr", "Turkish"}, {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

// What the app has asked of the device.
struct Requests : Subsystem {
  // Zero or less means no target, and TargetFrameRate then gives the refresh rate.
  int target_frame_rate = 0;
  Event<> low_memory;
};

bool Headless() { return Engine::Current().Options().headless; }

// Such as "pt_BR.UTF-8".
std::string_view Locale() {
  const std::string& chosen = Engine::Current().Options().locale;
  if (!chosen.empty()) return chosen;
  if (Headless()) return "en_US";
  // In the order of POSIX precedence. A variable that is set but empty counts as unset, so the
  // next one is tried.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
  }
  return {};
}

std::string_view UpToSeparator(std::string_view text) {
  // Without a separator the search gives npos, and the whole text is returned.
  return text.substr(0, text.find_first_of("_-.@"));
}

}  // namespace

std::string Language() {
  const std::string_view wanted = UpToSeparator(Locale());
  for (const auto& [code, name] : kLanguageNames) {
    if (code == wanted) return std::string(name);
  }
  return "Unknown";
}

// From "pt_BR.UTF-8" the language is cut off, "_BR.UTF-8" remains, and the code is "BR". "de@euro"
// has no country because its rest starts with '@', and "zh-Hans-CN" gives none either, since only
// the part after the first separator is looked at and "Hans" has four letters.
std::string Country() {
  std::string_view rest = Locale();
  rest.remove_prefix(UpToSeparator(rest).size());
  if (!rest.starts_with('_') && !rest.starts_with('-')) return {};
  const std::string_view code = UpToSeparator(rest.substr(1));
  const auto is_capital = [](char letter) { return letter >= 'A' && letter <= 'Z'; };
  return code.size() == 2 && std::ranges::all_of(code, is_capital) ? std::string(code) : "";
}

int MemoryMegabytes() { return Headless() ? kHeadlessMegabytes : SDL_GetSystemRAM(); }

std::string Model() {
  if (Headless()) return "Headless";
  std::string model;
  // If the file cannot be read, the string stays empty and the platform's name stands in.
  std::getline(std::ifstream("/sys/devices/virtual/dmi/id/product_name"), model);
  return model.empty() ? SDL_GetPlatform() : model;
}

std::string AppVersion() { return MERIVALO_APP_VERSION; }

float Dpi() { return kDpiAtOnePixelPerDp * Camera::PixelsPerDp(); }

Rect SafeArea() {
  const Rect canvas = Camera::CanvasRect();
  return {Camera::WorldToScreen(canvas.min), Camera::WorldToScreen(canvas.max)};
}

void SetKeepAwake(bool keep_awake) {
  if (Headless()) return;
  if (keep_awake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

int RefreshRate() {
  SDL_DisplayMode mode{};
  // SDL reports a refresh rate of 0 when it does not know it, which counts as a failure here.
  const bool known = !Headless() && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.refresh_rate;
  return known ? mode.refresh_rate : kUsualRefreshRate;
}

void SetTargetFrameRate(int rate) { Engine::Get<Requests>().target_frame_rate = rate; }

int TargetFrameRate() {
  const int rate = Engine::Get<Requests>().target_frame_rate;
  return rate > 0 ? rate : RefreshRate();
}

Event<>& LowMemory() { return Engine::Get<Requests>().low_memory; }

bool IsWebLink(std::string_view url) {
  // The byte is taken as unsigned: where char is signed, bytes from 0x80 up would be negative and
  // pass for blanks.
  const auto is_blank = [](unsigned char byte) { return byte <= ' ' || byte == 0x7F; };
  if (std::ranges::any_of(url, is_blank)) return false;
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (url.size() > scheme.size() &&
        SDL_strncasecmp(url.data(), scheme.data(), scheme.size()) == 0) {
      return url[scheme.size()] != '/';
    }
  }
  return false;
}

bool OpenLink(std::string_view url) {
  if (!IsWebLink(url)) {
    LogWarning("Refusing to open \"{}\": it is no http or https address", AddressForLog(url));
    return false;
  }
  Log("Opening link {}", AddressForLog(url));
  // SDL hands the address to the desktop's opener as one argument.
  if (Headless() || SDL_OpenURL(std::string(url).c_str()) == 0) return true;
  LogError("Cannot open the browser: {}", SDL_GetError());
  return false;
}

void ShowAlert(std::string_view title, std::string_view text) {
  LogWarning("{}: {}", title, text);
  if (Headless()) return;
  // SDL wants terminated strings, which a view does not promise. The box blocks the thread until
  // it is dismissed.
  const std::string title_text(title), body(text);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title_text.c_str(), body.c_str(), nullptr);
}

}  // namespace merivalo::Device
