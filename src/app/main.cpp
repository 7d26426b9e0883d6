/*
 * Reads the command line, takes the lock on the data folder, creates the engine and opens the
 * window, then runs the app until the window's loop returns. A refused lock ends in an alert and a
 * failing exit code before any service starts.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/app.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/resources/data_folder.h"
#include "engine/resources/folder_lock.h"
#include "engine/window/window.h"
#include "shell/texts/language.h"
#include "shell/texts/texts.h"

int main(int argc, char** argv) {
  using namespace merivalo;
  constexpr int kMinSide = 180, kMaxSide = 8192;

  std::string data_dir = DataFolder::DefaultPath();
  std::vector<int> sides;
  CLI::App command("Classic card, board, puzzle and arcade games.", "merivalo");
  command.set_version_flag("--version", "Merivalo " + Device::AppVersion());
  command.add_option("--data-dir", data_dir, "Where progress and settings are kept")
      ->option_text("DIR [" + data_dir + "]");
  // An argument of 640x480 is split at the x into 640 and 480, and each side must lie within the
  // range.
  command.add_option("--size", sides, "The window's size; by default it fits the display")
      ->option_text("WIDTHxHEIGHT")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(kMinSide, kMaxSide));
  command.add_flag_callback(
      "--debug-log", [] { ShowDebugLog(true); }, "Also write the debug lines of the log to stderr");
  CLI11_PARSE(command, argc, argv);

  FolderLock::Refusal refusal{};
  // Declared before the engine, so it is destroyed after it and the folder stays locked for the
  // engine's whole life.
  const std::optional<FolderLock> lock = FolderLock::Take(data_dir, &refusal);
  std::random_device entropy;
  // The first draw is widened to 64 bits before the shift, as shifting a 32-bit value by 32 is
  // undefined.
  Engine engine({.data_dir = data_dir,
                 .seed = std::uint64_t{entropy()} << 32 | entropy(),
                 .headless = false});
  if (!lock) {
    // The stored language is the other copy's to read: the store stays closed here.
    const auto text = [](std::string_view code) {
      return Texts::AppTexts().GetText(Texts::GetSystemLanguage(), code);
    };
    // Gives the text codes already_open_title and already_open_text, or the folder_unusable pair.
    const std::string name =
        refusal == FolderLock::Refusal::kHeld ? "already_open" : "folder_unusable";
    Device::ShowAlert(text(name + "_title"), text(name + "_text"));
    return EXIT_FAILURE;
  }
  std::optional<Vec2> size;
  if (!sides.empty()) size.emplace(sides[0], sides[1]);
  std::optional<Window> window = Window::Open("Merivalo", "app/icon", size);
  if (!window) return EXIT_FAILURE;
  StartApp();
  window->Run();
}
