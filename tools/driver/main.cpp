#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <map>

#include "driver/commands/commands.h"
#include "temp_folder/temp_folder.h"

namespace merivalo {
namespace {

const std::map<std::string, std::string> kLocales = {
    {"EN", "en_US"}, {"ES", "es_ES"}, {"FR", "fr_FR"}, {"PT", "pt_BR"},
    {"RU", "ru_RU"}, {"DE", "de_DE"}, {"IT", "it_IT"}, {"ID", "id_ID"}};

void AddSessionOptions(CLI::App& app, SessionOptions& options) {
  EngineOptions& engine = options.engine;
  app.add_option("--data-dir", engine.data_dir, "The data folder (a fresh temporary one)");
  app.add_option("--seed", engine.seed, "What all chance derives from (1)");
  app.add_option_function<std::pair<int, int>>(
         "--size",
         [&](std::pair<int, int> size) { engine.screen_size = {size.first, size.second}; },
         "The screen in pixels (540x1080)")
      ->delimiter('x')
      ->check(CLI::Range(1, 8192))
      ->option_text("WIDTHxHEIGHT");
  app.add_option_function<std::string>(
         "--lang", [&](const std::string& code) { engine.locale = kLocales.at(code); },
         "The device's language (EN); a stored choice wins")
      ->transform(CLI::IsMember(kLocales, CLI::ignore_case));
  app.add_option_function<std::string>(
      "--now",
      [&](const std::string& text) {
        const std::optional<DateTime> now = ParseDateTime(text);
        if (!now) throw CLI::ValidationError("--now", "not a date and time");
        options.now = *now;
      },
      "Where the calendar starts (2026-03-05T10:00)");
}

void Print(const ResultLine& line) {
  std::cout << line.dump(-1, ' ', false, ResultLine::error_handler_t::replace) << std::endl;
}

int Main(int argc, char** argv) {
  CLI::App app("Plays Merivalo on a virtual clock, without a display. Results are JSON lines.");
  app.require_subcommand(1);
  app.fallthrough();
  SessionOptions options;
  AddSessionOptions(app, options);

  std::string path;
  auto* scenes = app.add_subcommand("scenes", "List the game scenes");
  auto* script = app.add_subcommand("script", "Run one step a line");
  script->add_option("FILE", path, "- is stdin")
      ->required()
      ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
  CLI11_PARSE(app, argc, argv);

  std::optional<TempFolder> fresh;
  if (options.engine.data_dir.empty()) options.engine.data_dir = fresh.emplace().Path();
  Driver driver(options, Print);

  if (*scenes) {
    for (const std::string& name : GameSceneNames()) driver.Report({{"scene", name}});
  } else if (*script) {
    std::ifstream file(path);
    commands::Script(driver, path == "-" ? std::cin : file);
  }
  return driver.AllOk() ? 0 : 1;
}

}  // namespace
}  // namespace merivalo

int main(int argc, char** argv) { return merivalo::Main(argc, argv); }
