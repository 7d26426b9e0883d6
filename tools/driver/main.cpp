/*
 * Turns the command line into one run of the driver: it parses the options and a subcommand,
 * settles and locks the data folder, then runs the chosen command on a Driver. Parsing only fills
 * local variables; the commands run after it. Results go to stdout as one JSON object a line, and
 * the exit code is 1 if a line said "ok":false or the folder could not be locked.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <map>

#include "driver/commands/commands.h"
#include "engine/core/log.h"
#include "engine/resources/folder_lock.h"
#include "temp_folder/temp_folder.h"

namespace merivalo {
namespace {

const std::map<std::string, std::string> kLocales = {
    {"EN", "en_US"}, {"ES", "es_ES"}, {"FR", "fr_FR"}, {"PT", "pt_BR"},
    {"RU", "ru_RU"}, {"DE", "de_DE"}, {"IT", "it_IT"}, {"ID", "id_ID"}};

// The options write straight into `options`, so it must outlive the parsing. A value in brackets
// in a help text is only words and sets nothing: an option left out keeps what SessionOptions
// holds.
void AddSessionOptions(CLI::App& app, SessionOptions& options) {
  EngineOptions& engine = options.engine;
  app.add_option("--data-dir", engine.data_dir, "The data folder (a fresh temporary one)");
  app.add_option("--seed", engine.seed, "What all chance derives from (1)");
  // 720x1280 is split at the x into 720 and 1280, and each of them must lie within 1 to 8192.
  app.add_option_function<std::pair<int, int>>(
         "--size",
         [&](std::pair<int, int> size) { engine.screen_size = {size.first, size.second}; },
         "The screen in pixels (540x1080)")
      ->delimiter('x')
      ->check(CLI::Range(1, 8192))
      ->option_text("WIDTHxHEIGHT");
  // The transform swaps what was typed for the matching key before the callback runs: "de" becomes
  // "DE", so at() finds de_DE and cannot throw.
  app.add_option_function<std::string>(
         "--lang", [&](const std::string& code) { engine.locale = kLocales.at(code); },
         "The device's language (EN); a stored choice wins")
      ->transform(CLI::IsMember(kLocales, CLI::ignore_case));
  app.add_option_function<std::string>(
      "--now",
      [&](const std::string& text) {
        // The error thrown here passes through the parser, so a bad date ends the run with a usage
        // message before the app starts.
        const std::optional<DateTime> now = ParseDateTime(text);
        if (!now) throw CLI::ValidationError("--now", "not a date and time");
        options.now = *now;
      },
      "Where the calendar starts (2026-03-05T10:00)");
  app.add_flag_callback(
      "--debug-log", [] { ShowDebugLog(true); },
      "Also write the debug lines of the app's log to stderr");
  app.add_flag("--window", options.window, "Draw into a window on the display, as the app does");
}

void Print(const ResultLine& line) {
  // The -1 keeps the object on one line. Invalid UTF-8 is replaced, where dump would otherwise
  // throw, and endl flushes, so that a reader of the pipe gets each result at once.
  std::cout << line.dump(-1, ' ', false, ResultLine::error_handler_t::replace) << std::endl;
}

// A command that is run on one scene or on all.
CLI::App* AddSceneCommand(CLI::App& app, const char* name, const char* help,
                          const std::vector<std::string>& all, std::vector<std::string>& scenes) {
  std::vector<std::string> choices = all;
  choices.emplace_back("all");

  CLI::App* command = app.add_subcommand(name, help);
  // The callback runs during the parse, when this function has returned and a temporary list
  // passed as `all` is gone, so it keeps a copy of its own. `scenes` is held by reference and must
  // live until then. "all" means this command's list: for play that leaves out the menu.
  command
      ->add_option_function<std::string>("SCENE",
                                         [&scenes, all](const std::string& scene) {
                                           scenes = scene == "all" ? all : std::vector{scene};
                                         })
      ->required()
      ->check(CLI::IsMember(choices));
  return command;
}

int Main(int argc, char** argv) {
  CLI::App app("Plays Merivalo on a virtual clock, without a display. Results are JSON lines.");
  // Exactly one subcommand, so one at most of the tests after the parse holds, and commands can
  // share variables such as `path` and `seconds`.
  app.require_subcommand(1);
  // Lets the app's own options follow the subcommand, as in "play all --seed 7".
  app.fallthrough();
  SessionOptions options;
  AddSessionOptions(app, options);

  std::vector<std::string> scenes;
  std::string path;
  int matches = 1;
  float seconds = 30;
  float idle_seconds = 10;
  const std::vector<std::string> every = MenuAndGameSceneNames();
  auto* list = app.add_subcommand("scenes", "List the game scenes");
  auto* play = AddSceneCommand(app, "play", "Let the bot play", GameSceneNames(), scenes);
  play->add_option("--matches", matches, "How many (1)")->check(CLI::PositiveNumber);
  auto* monkey = AddSceneCommand(app, "monkey", "Tap at random, then play", every, scenes);
  auto* rush = app.add_subcommand("rush", "Play a whole crown rush");
  auto* shots = AddSceneCommand(app, "shots", "Draw every screen", every, scenes);
  shots->add_option("DIR", path, "Where the pictures go")->required();
  auto* audit = AddSceneCommand(app, "audit", "Check every screen", every, scenes);
  auto* bench = AddSceneCommand(app, "bench", "Measure the frames", every, scenes);
  for (CLI::App* timed : {monkey, bench}) {
    timed->add_option("--seconds", seconds, "For how long (30)")->check(CLI::PositiveNumber);
  }
  bench->add_option("--idle", idle_seconds, "How long each screen is left alone (10)")
      ->check(CLI::PositiveNumber);
  int tours = 3;
  auto* memory =
      AddSceneCommand(app, "memory", "Tour again and again, in one process", every, scenes);
  memory->add_option("--tours", tours, "How many (3)")->check(CLI::PositiveNumber);
  auto* script = app.add_subcommand("script", "Run one step a line");
  script->add_option("FILE", path, "- is stdin")
      ->required()
      ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
  CLI11_PARSE(app, argc, argv);

  // Declared before the lock and the driver, so it is destroyed after both. It stays empty when a
  // data folder was given.
  std::optional<TempFolder> fresh;
  if (options.engine.data_dir.empty()) options.engine.data_dir = fresh.emplace().Path();
  // As the app does: a run beside it on its folder would write over what the player wins.
  FolderLock::Refusal refusal{};
  const std::optional<FolderLock> lock = FolderLock::Take(options.engine.data_dir, &refusal);
  if (!lock) {
    Print({{"ok", false},
           {"error", refusal == FolderLock::Refusal::kHeld
                         ? "another copy of the app is using the data folder"
                         : "the data folder cannot be kept for this run alone"}});
    return 1;
  }
  Driver driver(options, Print);

  // Empty for the commands that take no scene, so the loop does nothing for them. Memory takes the
  // whole list in one call further down, since its tours repeat over all of it.
  for (const std::string& scene : scenes) {
    if (*play) commands::Play(driver, scene, matches);
    if (*monkey) commands::Monkey(driver, scene, seconds);
    if (*shots) commands::Shots(driver, scene, path);
    if (*audit) commands::Audit(driver, scene);
    if (*bench) commands::Bench(driver, scene, seconds, idle_seconds);
  }
  if (*list) {
    for (const std::string& name : GameSceneNames()) driver.Report({{"scene", name}});
  }
  if (*rush) commands::Rush(driver);
  if (*memory) commands::Memory(driver, scenes, tours);
  if (*script) {
    std::ifstream file(path);
    commands::Script(driver, path == "-" ? std::cin : file);
  }
  return driver.AllOk() ? 0 : 1;
}

}  // namespace
}  // namespace merivalo

int main(int argc, char** argv) { return merivalo::Main(argc, argv); }
